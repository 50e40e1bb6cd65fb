#pragma once

namespace game {

/// The game's screens; a board's number is its place in `BoardManager::boards`. Known as BoardManager::Board.
enum class Board {
  none = -1,
  playMenu,
  gamePlay,
  resultPage,
  offlineEarnings,
  levelSelect,
  waitForPM,  ///< Shown while a rewarded video is prepared.
  rateMe,
  carSelect,
  languages,
  liveOps_playMenu,
  liveOps_resultPage,
};

inline constexpr int BoardCount = 11;

/// The member's name.
constexpr const char* NameOf(Board board) {
  constexpr const char* names[BoardCount + 1] = {
      "none",      "playMenu", "gamePlay",  "resultPage", "offlineEarnings",  "levelSelect",
      "waitForPM", "rateMe",   "carSelect", "languages",  "liveOps_playMenu", "liveOps_resultPage"};
  return names[static_cast<int>(board) + 1];
}

}  // namespace game
