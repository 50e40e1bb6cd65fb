#pragma once

#include <string>
#include <vector>

#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"
#include "game/progression/wallet/reward_offer.h"

namespace game {

class FinishTrigger;
class ResultPageParticleController;

/// Collects a run's reward and runs the results board. Nothing reaches the wallet before the player takes it.
class ResultScreenManager : public Utils::SceneSingleton<ResultScreenManager> {
 public:
  /// Adds the absolute value.
  void AddTotalReward(int val);
  /// Pays `totalDistance` in three tiers: 3, 2 and 1 coins a metre.
  void AddDistanceToTotalReward();
  void SetTotalDistance(int metres) { totalDistance = metres; }
  /// Starts or stops the confetti.
  void SetResultPageParticles(bool state);

  /// The best distance in metres.
  static int BestScore();
  static void SetBestScore(int metres);
  static engine::Vec3 HiscoreMarkerPos();
  static void SetHiscoreMarkerPos(engine::Vec3 position);
  static bool HiscoreMarkerRampFlag();
  static void SetHiscoreMarkerRampFlag(bool value);

  void ButtonGet();
  void ButtonContinue();
  void ButtonNextLevel();
  void ButtonVideoAd();
  // The bridge reports the video's outcome here.
  void AddVideoReward();
  void VideoAdCancelOrFail();

  /// The player left with Get or Continue.
  static inline engine::Event<> OnResultPageClosedEvent;
  static inline engine::Event<> OnResultPageAnimationEndedEvent;

  int totalReward = 0;
  int totalDistance = 0;  ///< Metres; the cars write it.
  int totalBonus = 0;

  int firstTotalRewardFloor = 100;   ///< Metres in the first tier.
  int secondTotalRewardFloor = 100;  ///< Metres in the second.
  // The longest that each row counts, in seconds at 60 frames a second.
  float distanceAnimDuration = 0.75f;
  float rewardAnimDuration = 0.33f;
  float bonusAnimDuration = 0.33f;
  std::string goLabelKey = "go";
  std::string comingSoonLabelKey = "coming_soon";

  engine::Ref<GuiRectAnim> distanceAnim, rewardAnim, bonusAnim, hiscoreAnim;
  engine::Ref<engine::ui::Text> distanceTxt, rewardTxt, bonusTxt, hiscoreTxt;
  std::vector<engine::Ref<AnimatedObject>> starsAnims;
  std::vector<engine::Ref<engine::SceneObject>> starsReachedObjects;
  engine::Ref<engine::SceneObject> winObject;  ///< Optional; shown for a finished level.

  RewardOffer reward;
  engine::Ref<GuiRectAnim> getButtonAnim, continueButtonAnim;
  /// Stands in for Get when the run unlocked the next level.
  engine::Ref<GuiRectAnim> nextLevelAnim;
  engine::Ref<engine::ui::Image> nextLevelImage;
  engine::Ref<engine::ui::Text> nextLevelTxt;
  /// Optional; stands beside Get when a level is finished again.
  engine::Ref<GuiRectAnim> nextLevel2Anim;
  engine::Ref<GuiRectAnim> multiplierContentAnim, videoButtonAnim, videoAdRewardAnim;
  engine::Ref<ResultPageParticleController> resultPageParticleController;  ///< Optional.

 private:
  /// What the count-up carries from row to row.
  struct CountUp {
    void WatchForSkip();
    void Tick(float pitch);

    bool waitsForRelease = false;  ///< The touch of the run itself must not skip.
    bool skip = false;
    bool tickMark = false;
  };
  using ShowValue = void (*)(engine::ui::Text*, int);

  void OnCreate() override;
  void OnStart() override;

  void LevelLoaded(const std::string& levelName, bool success, const std::vector<engine::SceneObject*>& roots);
  void HandleBoardShow(Board board);
  void HandleBoardHide(Board board);

  void OpenBoard();
  void ShowBestDistance();
  void UnlockNextLevel();
  void ReturnFromVideo();
  void ShowExitButtons();
  void UpdateNextLevelButton();
  void ShowStars();
  void ButtonVideoAdAction();
  void AddResultCoins();

  engine::Routine BoardAnimation();
  engine::Routine CountRows();
  engine::Routine CountRow(engine::Ref<engine::ui::Text> label, ShowValue show, int total, int step);
  engine::Routine PauseBetweenRows();
  engine::Routine PayOnTouchWithoutHud();

  engine::Ref<FinishTrigger> finish;
  CountUp countUp;
  bool showBoardAnimOnlyOnce = true;
  bool finishedLevel = false;
  bool firstTimeLevelUnlocked = false;
  bool videoAdWasUsed = false;
};

}  // namespace game
