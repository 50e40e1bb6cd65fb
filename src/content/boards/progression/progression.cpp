#include "content/boards/progression/progression.h"

#include "content/boards/shell.h"
#include "content/tuning/economy.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/live_ops/live_ops_timer.h"

namespace content {

void BuildProgression(Shell& shell) {
  SetMissions(shell.managers.GetOrAdd<game::LiveOpsManager>());
  shell.managers.GetOrAdd<game::LiveOpsTimer>();
  BuildLevelBoard(shell);
  BuildCarBoard(shell);
  BuildWallet(shell);
  BuildUpgradePanels(shell);
  BuildResultsBoard(shell);
  BuildOfflineEarningsBoard(shell);
}

}  // namespace content
