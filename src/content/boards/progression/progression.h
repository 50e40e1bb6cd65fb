#pragma once

namespace content {

struct Shell;

/// Adds the managers of the progression and all their boards: the functions below, in order.
void BuildProgression(Shell& shell);

/// The level list, the level board, and the play menu's title and Levels button.
void BuildLevelBoard(Shell& shell);
/// The roster, the car board, the play menu's Cars button with its countdown, and the toast.
void BuildCarBoard(Shell& shell);
void BuildWallet(Shell& shell);
/// Both upgrade boards of the play menu; the loaded level's kind decides which one shows.
void BuildUpgradePanels(Shell& shell);
void BuildResultsBoard(Shell& shell);
void BuildOfflineEarningsBoard(Shell& shell);
/// The missions, the play menu's button with its cool-down, the live-ops menu's readouts and the live-ops results.
void BuildLiveOpsBoards(Shell& shell);

}  // namespace content
