/*
 * Adds the missions' manager and timer, then the widgets that show them: two play menu buttons,
 * the readouts of the live-ops menu and the results board. Each group of widgets is handed to one
 * component among the managers through its fields, and the buttons call back into that same
 * component. LiveOpsManager is added first because the briefing fills its fields. On the results
 * board several widgets share a place, so which of them is seen depends on the slides and objects
 * that the controller holds.
 */
#include "content/boards/progression/progression.h"
#include "content/boards/progression/widgets.h"
#include "content/boards/shell.h"
#include "content/tuning/economy.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "game/progression/live_ops/live_ops_result_screen_controller.h"
#include "game/progression/live_ops/live_ops_timer.h"
#include "game/progression/live_ops/live_ops_timer_text.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

using Results = LiveOpsResultScreenController;

void AddEntryButton(Shell& shell) {
  auto& entry = shell.managers.Add<LiveOpsTimerText>();
  SceneObject& side = shell.playMenu.Control(places::SideButton(2), From::right).Object();

  // This button and the video button below both fill the same side place. They go into separate
  // lists, normalContent and timerContent, so that one set can stand in for the other.
  ui::Button& enter = MenuButton(side, "LiveOps", "target", "missions", Fill(), tones::Green);
  enter.Clicked.Add(&entry, &LiveOpsTimerText::EnableLiveOps);
  entry.normalContent = {enter.Object()};

  ui::Button& video = MenuButton(side, "LiveOpsVideo", "video", "missions", Fill(), tones::Purple);
  video.Clicked.Add(&entry, &LiveOpsTimerText::TryUnlockForVideo);
  SceneObject& countdown = Pill(side, Bottom(0, -28, 200, 46), Ink).Object();
  Icon(countdown, "clock", Left(8, 2, 62, 62));
  entry.timerText = Number(countdown, "", Fill(42, 2, 12, 0), 34);
  // The countdown hangs on the side place, not on the video button, so switching the button alone
  // would leave it behind; hence both are listed.
  entry.timerContent = {video.Object(), countdown};
}

// Icon and text offsets scale with the icon, which keeps the text clear of it at either size. An
// icon of 160 is placed at 48 and the text starts at 136; one of 92 gives about 28 and 78.
Label& Readout(SceneObject& plate, std::string_view icon, float iconSize, int size, Color color) {
  Icon(plate, icon, Left(iconSize * 0.3f, 2, iconSize, iconSize));
  Label& label = Number(plate, "", Fill(iconSize * 0.85f, 4, 30, 2), size, color);
  label.SetUseLanguageFontForNonLocalized(true);
  return label;
}

void AddBriefing(const BoardBuilder& menu, LiveOpsManager& missions) {
  SceneObject& top = menu.Part(Top(0, 330, 900, 260), From::up).Object();
  missions.missionTxt =
      Readout(RaisedSlab(top, Top(0, 66, 600, 140), tones::Navy, 56).face->Object(), "target", 160, 76, White);
  missions.boostTxt = Readout(Pill(top, Top(0, 192, 360, 70)).Object(), "boost", 92, 44, Gold);
}

void AddSummary(SceneObject& page, Results& results) {
  SceneObject& panel = Panel(page, Centre(0, 170, 880, 860), tones::Navy);
  Sunburst(panel, Centre(0, 110, 680, 680));
  Ribbon(panel, "mission_complete", Top(0, 0, 980, 170));
  Pulse(Icon(panel, "target", Centre(0, 130, 350, 350)).Object(), 0.05f, 1.6f);
  widgets::SelectedMark(panel, Centre(140, 20, 130, 130));
  SceneObject& plate = Pill(panel, Bottom(0, 250, 660, 150)).Object();
  // The label is added to the offer's list and does not replace what is there, so other labels can
  // carry the same amount.
  results.reward.getButtonTxts.push_back(CoinAmount(plate, Fill(30, 4, 30, 0), 108, Gold));

  // Both groups below take this one place. The controller gets each as an object of its own, as
  // showing the two together would print one over the other.
  const Placement footer = Bottom(0, 92, 780, 100);
  SceneObject& next = Group(panel, "Next", footer);
  Caption(next, "next_reward", Fill(20, 10, 290, 10), 52);
  results.nextRewardTxt = CoinAmount(next, Right(150, 0, 260, 90), 62, Gold);
  results.nextRewardObject = next;

  SceneObject& completed = Group(panel, "Completed", footer);
  Icon(completed, "trophy", Left(60, 0, 110, 110));
  Caption(completed, "missions_completed", Fill(130, 10, 10, 10), 56, Mint);
  results.missionsCompletedObject = completed;
}

void AddResultsBoard(Shell& shell) {
  auto& results = shell.managers.Add<Results>();
  // Nothing here comes with the board itself: the controller first lets the player watch the target shatter.
  SceneObject& root = shell.NewBoard(Board::liveOps_resultPage).Root();
  GuiImageAnim& dimmer = Fade(root, Dusk.WithAlpha(0.62f));
  results.boardAnim = Slide(root, Fill(), From::up);
  // The dimmer is a separate object under the root and would not move or fade with the panel by
  // itself; this ties it to the panel's slide.
  results.boardAnim->relatedImageAnims = {dimmer};
  AddSummary(results.boardAnim->Object(), results);

  // Both places are given by their middles. The offer reaches down to -400 - 90 = -490 and the
  // exit starts at -595 + 78 = -517, which leaves a gap of 27. Changing a height or a middle
  // changes that gap.
  const Placement offer = Centre(0, -400, 640, 180), exit = Centre(0, -595, 640, 156);
  results.videoButtonAnim = Slide(root, offer, From::down);
  widgets::RewardVideoButton(results.videoButtonAnim->Object(), results.reward, true)
      .Clicked.Add(&results, &Results::ButtonVideoAd);
  // The earned plate takes the video button's place but comes from the right, so the two need to
  // be in view at different times.
  results.videoAdRewardAnim = Slide(root, offer, From::right);
  widgets::EarnedPlate(results.videoAdRewardAnim->Object(), results.reward);

  results.getButtonAnim = Slide(root, exit, From::down);
  widgets::GetButton(results.getButtonAnim->Object(), results.reward).Clicked.Add(&results, &Results::ButtonGet);
  // Shares the exit place with the get button above; each has its own slide, so that the
  // controller can bring them in separately.
  results.continueButtonAnim = Slide(root, exit, From::down);
  AnswersBackKey(TextButton(results.continueButtonAnim->Object(), "Continue", "continue", Fill()))
      .Clicked.Add(&results, &Results::ButtonContinue);
}

}  // namespace

void BuildLiveOpsBoards(Shell& shell) {
  auto& missions = shell.managers.Add<LiveOpsManager>();
  SetMissions(missions);
  shell.managers.Add<LiveOpsTimer>();
  AddEntryButton(shell);
  AddBriefing(shell.liveOpsMenu, missions);
  AddResultsBoard(shell);
}

}  // namespace content
