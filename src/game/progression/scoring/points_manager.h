#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "game/flow/scene_singleton.h"
#include "game/progression/fwd.h"

namespace game {

/// Scores a run of the 3D car, announces each score and pays it into the run's reward.
/// In the live-ops mode only hits score.
class PointsManager : public Utils::SceneSingleton<PointsManager> {
 public:
  enum class PointsType {
    barrelRolls,
    frontFlips,
    backFlips,
    drift,
    jumpSpeed,
    landingDistance,
    totalDistance,
    hit,
    none
  };

  /// One value for each type.
  template <class T>
  struct PerType {
    T& operator[](PointsType type) { return values.at(static_cast<size_t>(type)); }
    const T& operator[](PointsType type) const { return values.at(static_cast<size_t>(type)); }
    std::array<T, static_cast<size_t>(PointsType::none)> values{};
  };

  /// Binds the car whose rotation is scored.
  void ChangeTargetTrans(engine::Rigidbody3D* rigid);
  /// From the launch to the end of the run; does nothing without a bound car.
  void StartCheckingPoints();

  // The car calls one of these two every frame.
  void AddDriftPoints();
  void CancelDrift();

  void AddJumpSpeedPoints(float kilometresPerHour) { ScoreMeasure(PointsType::jumpSpeed, kilometresPerHour); }
  void AddDistancePoints(float metres) { ScoreMeasure(PointsType::landingDistance, metres); }
  void AddTotalDistancePoints(float metres) { ScoreMeasure(PointsType::totalDistance, metres); }
  void ShowHitNotification(engine::Vec3 worldPosition);

  /// Queues an announcement; it is paid when its banner goes.
  void ShowPointsNotification(PointsType pointsType, int value);
  /// Hurries the banners. With `skipNotifications` the queued ones are paid without being shown.
  void SetSpeedUp(bool state, bool skipNotifications);
  void HideDriftNotification();

  static std::string PointLabelString(PointsType pointsType, bool upperCase);
  int GetCurrentTotalDistance() const { return currentPoints[PointsType::totalDistance]; }

  /// True until every queued announcement is paid.
  bool pointsNotificationCorutineRunning = false;

  /// Coins for each trick or hit, for each km/h or metre, or for each drift point.
  PerType<float> pointsToCoinsFactor;
  PerType<bool> enabledPointsType{{true, true, true, true, true, true, true, true}};
  std::vector<PointsType> notSkippablePointsTypes{PointsType::totalDistance};
  float driftPointsThreshold = 10;   ///< A drift pays only above this.
  float driftPointsMultiuplier = 4;  ///< Points for each real second.

  engine::Ref<engine::ui::Text> notificationTxtLabel, notificationTxtValue;
  engine::Ref<GuiRectAnim> notificationAnim;
  engine::Ref<engine::ui::Text> driftNotificationTxtLabel, driftNotificationTxtValue;
  engine::Ref<GuiRectAnim> driftNotificationAnim;
  /// Used in turn.
  std::vector<engine::Ref<HitPointAnim>> hitNotificationAnimBuffer;

 private:
  struct PointsNotification {
    PointsType pointsType;
    int txtVal;
  };
  /// Degrees turned about one axis, each sense on its own.
  struct TurnSum {
    void Add(float degrees) { (degrees < 0 ? negative : positive) += std::abs(degrees); }
    float positive = 0, negative = 0;
  };

  void OnStart() override;
  /// The component is enabled from the launch to the end of the run.
  void OnFrame() override;

  void HandleGameplayStop();
  void ScoreRotations();
  bool ScoreTrick(PointsType trick, int count);
  void ScoreMeasure(PointsType pointsType, float measure);
  void AdvanceDrift();
  float DriftValue() const { return currentDriftPoints * pointsToCoinsFactor[PointsType::drift]; }

  engine::Routine AnnounceQueue();
  void ShowBanner(PointsType pointsType, int value, int combo);
  bool IsNextInQueue(PointsType pointsType) const;

  engine::Ref<engine::Rigidbody3D> targetRigid;
  PerType<int> currentPoints;
  TurnSum roll, pitch;

  bool drifting = false;
  float currentDriftPoints = 0;
  engine::RoutineHandle pendingDriftHide;

  std::deque<PointsNotification> pointsNotificationQueue;
  float notificationAnimSpeed = 0;  ///< The banner's own speed.
  bool speedUp = false;
  bool allowSkipNotifications = false;
  size_t nextHitPopup = 0;
};

}  // namespace game
