/*
 * Calls the builders of the progression one after another, all on the same shell.
 */
#include "content/boards/progression/progression.h"

namespace content {

void BuildProgression(Shell& shell) {
  BuildLevelBoard(shell);
  BuildCarBoard(shell);
  BuildWallet(shell);
  BuildUpgradePanels(shell);
  BuildResultsBoard(shell);
  BuildLiveOpsBoards(shell);
  BuildOfflineEarningsBoard(shell);
}

}  // namespace content
