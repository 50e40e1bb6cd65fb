/*
 * Turns the 3D car's rotation, drifts, jumps, distances and hits into coins for the run's reward.
 * OnFrame sums the car's turning and advances an open drift; tricks and measures go through
 * ShowPointsNotification into a queue that a single AnnounceQueue routine shows and pays. Drifts
 * and hits bypass that queue: CancelDrift and ShowHitNotification pay directly and have displays
 * of their own. Frame scoring needs ChangeTargetTrans first, then StartCheckingPoints, and ends
 * with OnGameplayStop.
 */
#include "game/progression/scoring/points_manager.h"

#include "engine/math/random.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "engine/text/culture.h"
#include "framework/core/core.h"
#include "game/flow/animation/hit_point_anim.h"
#include "game/flow/game_manager.h"
#include "game/progression/feedback.h"
#include "game/progression/labels.h"
#include "game/progression/results/result_screen_manager.h"
#include "game/progression/wallet/coin_math.h"
#include "localization/i_localization_service.h"

using namespace engine;

namespace game {
namespace {

using Clip = SfxManager::ClipType;

// Indexed by PointsType, so the order has to follow the enum.
const PointsManager::PerType<const char*> pointTypeLabelsKeys{
    {"barrel_roll", "front_flip", "back_flip", "drift", "jump_speed", "landing_distance", "total_distance", ""}};

constexpr float value360f = 360;
constexpr int HitValueSpread = 5;
constexpr float HurriedBannerSpeed = 3.5f;
constexpr float DriftBannerLinger = 1;  // Game seconds.
// Real seconds.
constexpr float BannerTime = 2, HurriedBannerTime = 1;
constexpr float BannerTimeLostToEachWaiting = 0.66f;
constexpr float PauseBetweenBanners = 0.25f;

/// A turn counts once it is past halfway.
int Turns(float degrees) { return RoundToInt(degrees / value360f); }

void Pay(int coins) { ResultScreenManager::Instance()->AddTotalReward(coins); }

}  // namespace

void PointsManager::OnStart() {
  // Kept so that SetSpeedUp scales the banner's own speed: hurrying twice gives 3.5 times that
  // speed, not 12.25.
  notificationAnimSpeed = notificationAnim->speed;
  GameManager::Instance()->OnGameplayStop.Add(this, &PointsManager::HandleGameplayStop);
  SetEnabled(false);
}

void PointsManager::ChangeTargetTrans(Rigidbody3D* rigid) { targetRigid = rigid; }

void PointsManager::StartCheckingPoints() {
  if (targetRigid) SetEnabled(true);
}

void PointsManager::HandleGameplayStop() {
  SetEnabled(false);
  // A drift still under way at the end is paid now. The component is already disabled, so
  // AddDriftPoints can't open another.
  CancelDrift();
}

void PointsManager::OnFrame() {
  if (!targetRigid) return;
  // In the car's own axes z is roll and x is pitch, whichever way the car points in the world.
  const Vec3 spin = targetRigid->Trans().InverseTransformDirection(targetRigid->AngularVelocity());
  const Vec3 turn = spin * RadToDeg * Time::RealDeltaTime();
  roll.Add(turn.z);
  pitch.Add(turn.x);
  if (drifting) AdvanceDrift();
  if (!GameManager::liveOps) ScoreRotations();
}

// The counts are taken before a reset, so the three checks judge the same sums. The two roll
// directions are rounded separately: 200 degrees one way and 200 back make two rolls, while 170
// and 170 make none.
void PointsManager::ScoreRotations() {
  const int barrelRolls = Turns(roll.negative) + Turns(roll.positive);
  const int frontFlips = Turns(pitch.positive);
  const int backFlips = Turns(pitch.negative);
  if (ScoreTrick(PointsType::barrelRolls, barrelRolls)) pitch = {};
  if (ScoreTrick(PointsType::frontFlips, frontFlips)) roll = {};
  if (ScoreTrick(PointsType::backFlips, backFlips)) roll = {};
}

bool PointsManager::ScoreTrick(PointsType trick, int count) {
  // The exchange stores the new count and yields the old one, so an unchanged count is not
  // announced again in later frames. The coins queued are the flat factor, not multiplied by the
  // count.
  if (std::exchange(currentPoints[trick], count) == count) return false;
  ShowPointsNotification(trick, RoundToInt(pointsToCoinsFactor[trick]));
  return true;
}

void PointsManager::ScoreMeasure(PointsType pointsType, float measure) {
  if (GameManager::liveOps) return;
  // Stored even for a disabled type, whose payout ShowPointsNotification then drops. With a factor
  // of 2, a measure of 12.4 gives 25.
  currentPoints[pointsType] = RoundToInt(pointsToCoinsFactor[pointsType] * measure);
  ShowPointsNotification(pointsType, currentPoints[pointsType]);
}

void PointsManager::AddDriftPoints() {
  if (GameManager::liveOps || !Enabled() || drifting) return;
  drifting = true;
  // A new drift within the linger keeps the banner, which the earlier drift's hide would otherwise
  // close.
  pendingDriftHide.Stop();
}

void PointsManager::AdvanceDrift() {
  currentDriftPoints += Time::RealDeltaTime() * driftPointsMultiuplier;
  // At the default 4 points a second and threshold of 10, this is passed after about 2.5 real
  // seconds.
  if (currentDriftPoints <= driftPointsThreshold) return;
  if (!driftNotificationAnim->show && enabledPointsType[PointsType::drift]) {
    ShowText(driftNotificationTxtLabel, PointLabelString(PointsType::drift, true));
    driftNotificationAnim->Show();
    PlayClip(Clip::pointsShow);
  }
  ShowText(driftNotificationTxtValue, Grouped(DriftValue()));
}

// Only the call that ends a drift gets past the exchange, so calling this every frame pays once.
// With the defaults, 3 seconds make 12 points, or 24 coins at a factor of 2; 2 seconds make 8 and
// pay nothing.
void PointsManager::CancelDrift() {
  if (!std::exchange(drifting, false)) return;
  if (currentDriftPoints > driftPointsThreshold) Pay(RoundToInt(DriftValue()));
  currentDriftPoints = 0;
  pendingDriftHide.Stop();
  pendingDriftHide = InvokeAfter(DriftBannerLinger, [this] { HideDriftNotification(); });
}

void PointsManager::HideDriftNotification() {
  driftNotificationAnim->Hide();
  PlayClip(Clip::pointsHide);
}

void PointsManager::ShowHitNotification(Vec3 worldPosition) {
  if (!enabledPointsType[PointsType::hit]) return;
  const int value = RoundToInt(pointsToCoinsFactor[PointsType::hit]) + HitValueSpread * Random::Range(-1, 2);
  currentPoints[PointsType::hit] += value;
  Pay(value);
  // The modulo below needs a non-empty buffer; without popups the hit is still paid.
  if (!hitNotificationAnimBuffer.empty()) {
    HitPointAnim& popup = *hitNotificationAnimBuffer[nextHitPopup++ % hitNotificationAnimBuffer.size()];
    popup.Show(GameManager::Instance()->GetWorldToCanvasPosition(worldPosition), Grouped(value), false);
  }
  PlayClip(Clip::crashCoins);
}

void PointsManager::ShowPointsNotification(PointsType pointsType, int value) {
  const bool hasOwnDisplay = pointsType == PointsType::drift || pointsType == PointsType::hit;
  if (hasOwnDisplay || !enabledPointsType[pointsType]) return;
  pointsNotificationQueue.push_back({pointsType, value});
  // Only a call that finds no routine running starts one; the running loop picks up later entries.
  if (!std::exchange(pointsNotificationCorutineRunning, true)) StartRoutine(AnnounceQueue());
}

void PointsManager::SetSpeedUp(bool state, bool skipNotifications) {
  speedUp = state;
  if (state) allowSkipNotifications = skipNotifications;
  notificationAnim->speed = notificationAnimSpeed * (state ? HurriedBannerSpeed : 1);
}

// Entries of one type that follow each other while the banner is up form a combo: three of 10 show
// 10, 20 and 30, and 30 is paid.
Routine PointsManager::AnnounceQueue() {
  int currentPointsMultiplier = 1;
  while (!pointsNotificationQueue.empty()) {
    const PointsType type = pointsNotificationQueue.front().pointsType;
    const int value = SaturatedProduct(pointsNotificationQueue.front().txtVal, currentPointsMultiplier);
    pointsNotificationQueue.pop_front();
    if (allowSkipNotifications && std::ranges::count(notSkippablePointsTypes, type) == 0) {
      Pay(value);
      currentPointsMultiplier = 1;
      continue;
    }

    ShowBanner(type, value, currentPointsMultiplier);
    // Entries waiting behind the banner shorten it as they arrive: two of them cut 2 seconds to
    // 0.68. The loop still shows it for at least one frame.
    const float endTime = Time::RealNow() + (speedUp ? HurriedBannerTime : BannerTime);
    do {
      co_await NextFrame{};
    } while (!IsNextInQueue(type) &&
             Time::RealNow() < endTime - BannerTimeLostToEachWaiting * pointsNotificationQueue.size());
    // The same again replaces the banner, and only the last value of such a combo is paid.
    if (IsNextInQueue(type)) {
      ++currentPointsMultiplier;
      continue;
    }

    Pay(value);
    currentPointsMultiplier = 1;
    notificationAnim->Hide();
    PlayClip(Clip::pointsHide);
    co_await RealSeconds{PauseBetweenBanners};
  }
  // The routine doesn't suspend between finding the queue empty and this line, so no entry can be
  // left behind by a flag that is still set.
  pointsNotificationCorutineRunning = false;
}

void PointsManager::ShowBanner(PointsType pointsType, int value, int combo) {
  ShowText(notificationTxtLabel, PointLabelString(pointsType, true) + (combo > 1 ? " x" + std::to_string(combo) : ""));
  ShowText(notificationTxtValue, Grouped(value));
  notificationAnim->Show();
  PlayClip(Clip::pointsShow);
}

bool PointsManager::IsNextInQueue(PointsType pointsType) const {
  return !pointsNotificationQueue.empty() && pointsNotificationQueue.front().pointsType == pointsType;
}

std::string PointsManager::PointLabelString(PointsType pointsType, bool upperCase) {
  const std::string key = pointTypeLabelsKeys[pointsType];
  std::string label;
  // Without a translation the key serves as the label: barrel_roll becomes "barrel roll" before
  // any upper-casing.
  if (!Halvory::Core::Localization()->TryGetString(key, label)) {
    label = key;
    std::ranges::replace(label, '_', ' ');
  }
  return upperCase ? Culture::Current().ToUpper(label) : label;
}

}  // namespace game
