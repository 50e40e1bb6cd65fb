/*
 * Builds the coin counter that drops in from above on five boards and hands its label, slide and
 * shake to the coins manager, which also gets a falling number for coins that are spent.
 */
#include "content/boards/progression/progression.h"
#include "content/boards/progression/widgets.h"
#include "content/boards/shell.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/animation/hit_point_anim.h"
#include "game/progression/wallet/coins_manager.h"

namespace content {

using namespace game;
using namespace theme;

void BuildWallet(Shell& shell) {
  // The run board's air coins ask for the same manager, so whichever builder comes first makes it
  // and the other fills in more of its fields.
  auto& wallet = shell.managers.GetOrAdd<CoinsManager>();
  GuiRectAnim& slide = SlideOnBoards(
      shell.common, places::Wallet(), From::up,
      {Board::playMenu, Board::resultPage, Board::offlineEarnings, Board::liveOps_playMenu, Board::liveOps_resultPage});

  SceneObject& purse = Pill(slide.Object(), Fill(), Ink).Object();
  Pill(purse, Fill(RimWidth), tones::Navy.bottom);
  Icon(purse, "coin", Left(32, 0, 124, 124));
  wallet.coinsTxts = {Number(purse, "0", Fill(96, 4, 26, 2), 62, Gold)};
  wallet.coinsTxtsAnims = {slide};
  wallet.dontEnoughCoinsAnim = widgets::Shake(purse);

  // Spent coins drop out of the purse.
  wallet.spendCoinsAnim = FloatingValue(shell.common, 60, false);
  wallet.spendCoinsAnim->translateSpeed = -4.5f;
}

}  // namespace content
