/*
 * Measures the time between a stored moment and now, turns it into coins and offers them on a
 * board. Leaving the game stores the moment; coming back, or reaching a start board, begins a
 * check that waits for the video and then shows the board. The board's opening fixes the amount in
 * the reward, and a payment stores a new moment so that the same time is not counted again. While
 * a video is pending, showAfterVideoWatched keeps both the moment and the amount as they are.
 */
#include "game/progression/wallet/offline_earnings_manager.h"

#include "game/flow/board_manager.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/shell/application_pause_helper.h"
#include "game/progression/feedback.h"
#include "game/progression/stored_time.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "game/progression/wallet/coin_math.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/rate_me_controller.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* TimeStartKey = "oets";
constexpr const char* TryShowOfflineEarningsCorName = "TryShowOfflineEarningsCor";
constexpr int LeastSecondsAway = 900;
constexpr int CapPerMultiplier = 2000;  // Coins before the bonus.
constexpr int VideoChecks = 10;         // One each real second.
constexpr float CloseDelayAfterGet = 0.1f, CloseDelayAfterVideo = 2;

void RecordLeaveTime() { OfflineEarningsManager::SetOfflineEarningsTimeStart(GameManager::GetNowSeconds()); }

// Negative if the clock has been set back; then no board is offered, and CoinsForTimeAway clamps
// the earnings to 0.
int64_t SecondsAway() { return GameManager::GetNowSeconds() - OfflineEarningsManager::OfflineEarningsTimeStart(); }

}  // namespace

int64_t OfflineEarningsManager::OfflineEarningsTimeStart() { return StoredTime(TimeStartKey); }

void OfflineEarningsManager::SetOfflineEarningsTimeStart(int64_t seconds) { Settings::SetInt(TimeStartKey, seconds); }

void OfflineEarningsManager::OnCreate() {
  SceneSingleton::OnCreate();
  BoardManager::Instance()->OnBoardShow.Add(this, &OfflineEarningsManager::HandleBoardShow);
  BoardManager::Instance()->OnBoardHide.Add(this, &OfflineEarningsManager::HandleBoardHide);
  GameManager::Instance()->OnGameInited.Add(this, &OfflineEarningsManager::GameInited);
}

void OfflineEarningsManager::GameInited() {
  // Pauses before the game is initialised are not listened to.
  Utils::ApplicationPauseHelper::ApplicationPausedEvent.Add(this, &OfflineEarningsManager::ApplicationPaused);
}

void OfflineEarningsManager::OnApplicationQuit() { RecordLeaveTime(); }

void OfflineEarningsManager::ApplicationPaused(bool pause) {
  if (!pause) {
    TryShowOfflineEarnings(false);
  } else if (!showAfterVideoWatched && !BoardManager::Instance()->CurrentBoardIs(Board::offlineEarnings)) {
    RecordLeaveTime();
  }
}

// The wait must be longer than 900 seconds: 900 is refused and 901 accepted. A start of 0 is
// refused first, as it would count as decades away.
bool OfflineEarningsManager::CanShowOfflineEarnings() const {
  return !RateMeController::showRateMeAtSceneReload && OfflineEarningsTimeStart() != 0 &&
         CanShowOnBoard(BoardManager::Instance()->CurrentBoard()) &&
         DebugController::GetDebugValue(DebugValueType::HUD_ENABLED) &&
         !DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD) && SecondsAway() > LeastSecondsAway;
}

bool OfflineEarningsManager::CanStartCheckingVideo() const {
  return !checkedFromStartInThisSession &&
         std::ranges::count(boardsToCheckingVideo, BoardManager::Instance()->CurrentBoard()) > 0;
}

bool OfflineEarningsManager::CanShowOnBoard(Board board) const {
  return std::ranges::count(ignoreOnBoards, board) == 0;
}

void OfflineEarningsManager::TryShowOfflineEarnings(bool itsFromStart) {
  // Whether or not this one shows the board, the time from now on is spent in the game.
  checkedFromStartInThisSession |= itsFromStart;
  if (!CanShowOfflineEarnings()) return;
  // A newer request replaces a check that is still polling, so two checks cannot both open the
  // board.
  StopRoutine(TryShowOfflineEarningsCorName);
  StartRoutine(TryShowOfflineEarningsCor(), TryShowOfflineEarningsCorName);
}

Routine OfflineEarningsManager::TryShowOfflineEarningsCor() {
  co_await EndOfFrame{};
  // Looks ten times with nine waits between, so it gives up after about nine seconds without a
  // video.
  for (int check = 1; !QFPluginsBinding::Instance()->IsVideoAvailable(BonusType::offline_earnings_multiplier);) {
    if (++check > VideoChecks) co_return;
    co_await RealSeconds{1};
  }
  co_await EndOfFrame{};
  // The player may have moved to another board during the wait, so the conditions are tested
  // again.
  if (!CanShowOfflineEarnings()) co_return;
  BoardManager::Instance()->ShowBoard(Board::offlineEarnings);
}

void OfflineEarningsManager::HandleBoardShow(Board board) {
  if (board == Board::gamePlay) {
    // A check that is still waiting must not open the board over a run.
    StopRoutine(TryShowOfflineEarningsCorName);
  } else if (board == Board::offlineEarnings) {
    ShowBoard();
  } else if (CanStartCheckingVideo()) {
    TryShowOfflineEarnings(true);
  }
}

void OfflineEarningsManager::HandleBoardHide(Board board) {
  // Remembers where HideBoard should return to. The earnings board itself and waitForPM are passed
  // over, or closing could lead back to them.
  if (board != Board::offlineEarnings && board != Board::waitForPM) boardToBack = board;
}

void OfflineEarningsManager::ShowBoard() {
  // When the board returns after a video, the offer already open must stay. Opening it again would
  // compute a new amount and allow another payment.
  if (std::exchange(showAfterVideoWatched, false)) return;
  if (GameManager::inGameplay) Time::SetTimeScale(0);
  reward.Open(CoinsForTimeAway());
  PlaySlide();
}

// The cap grows with the multiplier too. At 1.5 it is 3000: one hour earns 1000 plus a bonus of
// 1500, 2500 in all, while ten hours are cut from 10000 to 3000 and pay 7500.
int OfflineEarningsManager::CoinsForTimeAway() const {
  const float multiplier = Car2DParameters::Instance()->GetCurrentCoinMultiplier();
  const int earned = RoundToInt(coinsForEachSecond * static_cast<float>(SecondsAway()));
  const int offlineEarningCoinsValue = Clamp(earned, 0, BonusOn(CapPerMultiplier, multiplier));
  const int offlineEarningBonusCoinsValue = BonusOn(offlineEarningCoinsValue, multiplier);
  return SaturatedSum(offlineEarningCoinsValue, offlineEarningBonusCoinsValue);
}

void OfflineEarningsManager::ButtonGet() {
  PlayClick();
  reward.AddResultCoins(EventManager::EventType::OFFLINE_EARNINGS_GET, true);
  // The time just paid for ends here; the next reward counts from now.
  RecordLeaveTime();
  StartRoutine(HideBoardCor(CloseDelayAfterGet));
}

void OfflineEarningsManager::ButtonWatchAd() {
  PlayClick();
  // Set before the video is requested, so that a pause during the video does not store a new leave
  // time.
  showAfterVideoWatched = true;
  QFPluginsBinding::Instance()->ShowVideo(BonusType::offline_earnings_multiplier);
}

void OfflineEarningsManager::AddVideoReward() {
  earnedVideoRewardAnim->Show();
  reward.AddCoinsForVideo(EventManager::EventType::OFFLINE_EARNINGS_MULTIPLIER, true);
  RecordLeaveTime();
  StartRoutine(HideBoardCor(CloseDelayAfterVideo));
}

Routine OfflineEarningsManager::HideBoardCor(float delay) {
  BoardManager::Instance()->HideControlsImmediately();
  // Real time is needed because ShowBoard may have set the time scale to 0, and HideBoard restores
  // it only after this delay.
  co_await RealSeconds{delay};
  HideBoard();
}

void OfflineEarningsManager::HideBoard() {
  // The rating board is not reopened; the play menu takes its place.
  if (boardToBack == Board::rateMe) boardToBack = Board::playMenu;
  earnedVideoRewardAnim->Hide();
  BoardManager::Instance()->ShowBoard(boardToBack);
  if (GameManager::inGameplay) Time::SetTimeScale(1);
}

}  // namespace game
