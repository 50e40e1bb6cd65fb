/*
 * Runs the board that follows a won mission. Showing the board starts SlideIn, whose first pass
 * also works out the reward and the preview of the next one; later passes only bring the parts
 * back. The flag videoAdWasUsed decides which buttons appear, and the video's outcome returns
 * through AddVideoReward or VideoAdCancelOrFail. The get and continue buttons both end in Leave.
 */
#include "game/progression/live_ops/live_ops_result_screen_controller.h"

#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/utility/objects.h"
#include "game/progression/feedback.h"
#include "game/progression/labels.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/upgrades/car_parameter_manager.h"
#include "game/progression/wallet/coin_math.h"
#include "publishing/bridge/qf_plugins_binding.h"

using namespace engine;

namespace game {
namespace {

// Real seconds. The first showing leaves time to watch the target shatter.
constexpr float FirstShowDelay = 1.5f, LaterShowDelay = 0.25f;

// The bonus comes from the multiplier at the time of the call, and the sum is capped instead of
// overflowing.
int RewardWithBonus(const LiveOpsManager::LiveOpsParameters& mission) {
  const float multiplier = CarParameterManager::Instance()->GetCurrentCoinMultiplier();
  return SaturatedSum(mission.rewardValue, BonusOn(mission.rewardValue, multiplier));
}

}  // namespace

void LiveOpsResultScreenController::OnStart() {
  BoardManager::Instance()->OnBoardShow.Add(this, &LiveOpsResultScreenController::HandleBoardShow);
  BoardManager::Instance()->OnBoardHide.Add(this, &LiveOpsResultScreenController::HandleBoardHide);
  for (const auto& part : {getButtonAnim, videoButtonAnim, videoAdRewardAnim, continueButtonAnim, boardAnim}) {
    part->HideImmediately();
  }
}

void LiveOpsResultScreenController::HandleBoardShow(Board board) {
  if (board != Board::liveOps_resultPage) return;
  // An earlier slide-in may still be waiting out its delay; two of them would move the same parts.
  showing.Stop();
  showing = StartRoutine(SlideIn());
}

void LiveOpsResultScreenController::HandleBoardHide(Board board) {
  if (board == Board::liveOps_resultPage) HideResultPage();
}

Routine LiveOpsResultScreenController::SlideIn() {
  // Reads the flag before the exchange below clears it, so the first wait is 1.5 seconds and later
  // ones 0.25.
  co_await RealSeconds{showBoardAnimOnlyOnce ? FirstShowDelay : LaterShowDelay};
  boardAnim->Show();
  // The reward is opened once only; showing the board again after a video must not offer it anew.
  if (std::exchange(showBoardAnimOnlyOnce, false)) ShowResultPage();
  PlaySlide();
  // Before a video the get and video buttons slide in; after one, the continue button and the
  // video reward do.
  Slide(getButtonAnim, !videoAdWasUsed);
  Slide(videoButtonAnim, !videoAdWasUsed);
  Slide(continueButtonAnim, videoAdWasUsed);
  Slide(videoAdRewardAnim, videoAdWasUsed);
}

void LiveOpsResultScreenController::ShowResultPage() {
  PlayClip(SfxManager::ClipType::resultPageShow);
  const LiveOpsManager& missions = *LiveOpsManager::Instance();
  reward.Open(RewardWithBonus(missions.currentParameters));

  // Uses the current index, not the stored one, which moved on at the win. With three entries,
  // winning index 0 previews entry 1, and winning index 2 shows the completed object instead.
  const int nextMission = missions.currentMissionIndex + 1;
  const bool hasNext = nextMission < std::ssize(missions.missionsParameters);
  SetActive(nextRewardObject, hasNext);
  SetActive(missionsCompletedObject, !hasNext);
  if (hasNext) ShowNumber(nextRewardTxt, RewardWithBonus(missions.missionsParameters[nextMission]));
}

void LiveOpsResultScreenController::HideResultPage() {
  for (const auto& part : {videoButtonAnim, getButtonAnim, videoAdRewardAnim, continueButtonAnim}) part->Hide();
}

void LiveOpsResultScreenController::ButtonGet() {
  PlayClick();
  reward.AddResultCoins(EventManager::EventType::LIVE_OPS_RESULT_GET, false);
  GameManager::Instance()->PrepareRateMeOrInterstitial();
  Leave();
}

void LiveOpsResultScreenController::ButtonContinue() {
  PlayClick();
  // AddVideoReward handles the coins after a video, so this button adds none, and it clears the
  // interstitial flag before leaving.
  QFPluginsBinding::showInterstitialAd = false;
  Leave();
}

void LiveOpsResultScreenController::Leave() {
  LiveOpsManager& missions = *LiveOpsManager::Instance();
  // The win has already stored the next mission, so no index has to be passed on here.
  missions.allMissionsDone ? missions.DisableLiveOps() : GameManager::Instance()->RestartLevel();
}

void LiveOpsResultScreenController::ButtonVideoAd() {
  PlayClick();
  // Set before the request, so that a failure reported from within ShowVideo can still reset it.
  videoAdWasUsed = true;
  QFPluginsBinding::Instance()->ShowVideo(BonusType::live_ops_result_multiplier);
}

void LiveOpsResultScreenController::AddVideoReward() {
  videoButtonAnim->Hide();
  reward.AddCoinsForVideo(EventManager::EventType::LIVE_OPS_RESULT_MULTIPLIER, true);
}

void LiveOpsResultScreenController::VideoAdCancelOrFail() {
  // If another board is current, the button is left alone; the next SlideIn brings it back, since
  // the flag is false by then.
  if (BoardManager::Instance()->CurrentBoardIs(Board::liveOps_resultPage)) videoButtonAnim->Show();
  videoAdWasUsed = false;
}

}  // namespace game
