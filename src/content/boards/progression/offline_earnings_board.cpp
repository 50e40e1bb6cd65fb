/*
 * Builds the board that pays out offline earnings, either through a video or through the plain get
 * button, and connects both to OfflineEarningsManager. The manager's reward is passed to every
 * widget that shows an amount, so they all draw on one offer.
 */
#include "content/boards/progression/progression.h"
#include "content/boards/progression/widgets.h"
#include "content/boards/shell.h"
#include "game/progression/wallet/offline_earnings_manager.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

void BuildOfflineEarningsBoard(Shell& shell) {
  auto& earnings = shell.managers.Add<OfflineEarningsManager>();
  const BoardBuilder board = shell.NewBoard(Board::offlineEarnings);
  board.Dimmer(Dusk.WithAlpha(0.62f));

  SceneObject& panel = Panel(board.Part(Centre(0, 190, 880, 860), From::up).Object(), Fill(), tones::Navy);
  Sunburst(panel, Centre(0, 20, 800, 800));
  Ribbon(panel, "welcome_back", Top(0, 0, 980, 170));
  Caption(panel, "offline_earnings", Top(0, 150, 780, 80), 58);
  Pulse(Icon(panel, "coins", Centre(0, 10, 400, 400)).Object(), 0.05f, 1.6f);
  Icon(panel, "moon", Centre(-250, 120, 140, 140));
  Pulse(Icon(panel, "sparkle", Centre(240, 140, 90, 90)).Object(), 0.35f, 0.9f);
  SceneObject& plate = Pill(panel, Bottom(0, 120, 660, 160)).Object();
  earnings.reward.getButtonTxts.push_back(CoinAmount(plate, Fill(30, 4, 30, 0), 112, Gold));

  // Used twice: for the video button, and for the plate that takes its place once the video reward
  // is earned.
  const Placement videoPlace = Centre(0, -380, 640, 180);
  widgets::RewardVideoButton(board.Control(videoPlace, From::down).Object(), earnings.reward, true)
      .Clicked.Add(&earnings, &OfflineEarningsManager::ButtonWatchAd);
  widgets::GetButton(board.Control(Centre(0, -575, 640, 156), From::down).Object(), earnings.reward)
      .Clicked.Add(&earnings, &OfflineEarningsManager::ButtonGet);
  // The button comes in with the board as a control of it, but this plate must wait for the
  // reward. It is therefore a slide of its own, kept by the manager.
  earnings.earnedVideoRewardAnim = Slide(board.Root(), videoPlace, From::right);
  widgets::EarnedPlate(earnings.earnedVideoRewardAnim->Object(), earnings.reward);
}

}  // namespace content
