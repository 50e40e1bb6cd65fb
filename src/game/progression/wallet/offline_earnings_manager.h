#pragma once

#include <cstdint>
#include <vector>

#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"
#include "game/progression/wallet/reward_offer.h"

namespace game {

/// Pays for the time spent away from the game. Its board appears only when the multiplier video is available.
class OfflineEarningsManager : public Utils::SceneSingleton<OfflineEarningsManager> {
 public:
  /// Unix seconds at which the time away began; 0 when it never has.
  static int64_t OfflineEarningsTimeStart();
  static void SetOfflineEarningsTimeStart(int64_t seconds);

  bool CanShowOfflineEarnings() const;
  bool CanStartCheckingVideo() const;
  bool CanShowOnBoard(Board board) const;
  void TryShowOfflineEarnings(bool itsFromStart);

  void ButtonGet();
  void ButtonWatchAd();
  // The bridge reports the video's outcome here.
  void AddVideoReward();
  void VideoAdCancelOrFail() { showAfterVideoWatched = false; }

  float coinsForEachSecond = 0.27777776f;  ///< About 1,000 an hour.
  /// The first of these shown in this process starts a check. Later ones do not: that time is spent in the game.
  std::vector<Board> boardsToCheckingVideo{Board::playMenu, Board::liveOps_playMenu};
  std::vector<Board> ignoreOnBoards{Board::offlineEarnings, Board::waitForPM, Board::gamePlay, Board::rateMe};
  RewardOffer reward;
  engine::Ref<GuiRectAnim> earnedVideoRewardAnim;

 private:
  void OnCreate() override;
  void OnApplicationQuit() override;

  void GameInited();
  void ApplicationPaused(bool pause);
  void HandleBoardShow(Board board);
  void HandleBoardHide(Board board);
  void ShowBoard();
  void HideBoard();
  int CoinsForTimeAway() const;
  engine::Routine TryShowOfflineEarningsCor();
  engine::Routine HideBoardCor(float delay);

  /// The check after the start has been made, whether or not it showed the board.
  static inline bool checkedFromStartInThisSession = false;
  Board boardToBack = Board::playMenu;
  bool showAfterVideoWatched = false;  ///< A video was asked for and its outcome has not arrived.
};

}  // namespace game
