/*
 * Builds the results page: the stars, the tally of distance, reward and bonus, the heading, the
 * video offer with its dial, and the ways out. The helpers put widgets on one page object and
 * store their slides and labels in ResultScreenManager, which the buttons call in turn. Its reward
 * is shared by the dial, the video button and the exits. Both managers are added before any helper
 * runs, and the confetti and the input blocker come after the page so that they lie over it.
 */
#include "content/boards/progression/confetti.h"
#include "content/boards/progression/multiplier_dial.h"
#include "content/boards/progression/progression.h"
#include "content/boards/progression/widgets.h"
#include "content/boards/shell.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/screenshot/screenshot_button.h"
#include "game/progression/results/multiplier_indicator.h"
#include "game/progression/results/result_page_particle_controller.h"
#include "game/progression/results/result_screen_manager.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

// A row leaves (900 - 810) / 2 = 45 of the panel free at either side.
constexpr float PanelWidth = 900, RowWidth = 810;
constexpr float StarStagger = 0.22f;  // Seconds from one star's landing to the next.

/// Starts the confetti when its object appears.
class Celebration : public Component {
  // Activating the object is the trigger, so whoever switches the win ribbon on need not start the
  // confetti as well. The manager must exist by then.
  void OnEnable() override { ResultScreenManager::Instance()->SetResultPageParticles(true); }
};

void AddStars(SceneObject& page, ResultScreenManager& results) {
  for (int star = 0; star < 3; ++star) {
    // Runs -1, 0, 1 from left to right. The middle star is larger, higher and upright, and the
    // outer two lean outwards by 14 degrees.
    const float side = star - 1;
    const float size = side == 0 ? 250 : 205;
    SceneObject& hollow = Icon(page, "star_empty", Centre(side * 225, side == 0 ? 722 : 678, size, size)).Object();
    hollow.Trans().SetLocalEulerAngles({0, 0, -side * 14});
    // The scaling is done on this inner group, so the hollow star keeps its size while the filled
    // one lands in it.
    SceneObject& holder = Group(hollow, "Landing");
    // Star 2 starts at 0.01 + 2 * 0.22 = 0.45 and is at rest by 0.85. The small 0.01 keeps star
    // 0's second key apart from its first, which is at time 0.
    const float start = 0.01f + star * StarStagger;
    results.starsAnims.push_back(widgets::ScaleAnim(
        holder, {{0, 0}, {start, 0}, {start + 0.16f, 1.45f}, {start + 0.3f, 0.94f}, {start + 0.4f, 1}}));
    results.starsReachedObjects.push_back(Icon(holder, "star").Object());
  }
}

/// A line of the tally, with its icon and caption. The number's place is at its right.
GuiRectAnim& TallyRow(SceneObject& panel, float fromTop, const char* icon, const char* key) {
  // The box belongs to the panel and stays put; only the icon, caption and number ride on the
  // slide, so an empty row is there before its content arrives.
  RoundBox(panel, Top(0, fromTop, RowWidth, 104), Frost, 32);
  GuiRectAnim& slide = Slide(panel, Top(0, fromTop, RowWidth, 104), From::left);
  slide.speed = 3;
  Icon(slide.Object(), icon, Left(64, 2, 100, 100));
  Caption(slide.Object(), key, Left(302, 0, 320, 80), 54).alignment.x = 0;
  return slide;
}

// The label is put on the row's slide so that it arrives with the row. Aligned to its right edge,
// a growing number spreads to the left and the rows' last digits stay in line.
Label& TallyNumber(const GuiRectAnim& row, Color color) {
  Label& number = Number(row.Object(), "", Right(190, 0, 320, 96), 78, color);
  number.alignment.x = 1;
  return number;
}

void AddTally(SceneObject& page, ResultScreenManager& results) {
  SceneObject& panel = Panel(page, Centre(0, 225, PanelWidth, 580));
  // Rows are 116 apart and 104 high, which leaves 12 between them.
  results.distanceAnim = TallyRow(panel, 160, "flag", "distance");
  results.rewardAnim = TallyRow(panel, 276, "coin", "reward");
  results.bonusAnim = TallyRow(panel, 392, "bonus", "bonus");
  Label& distance = TallyNumber(*results.distanceAnim, White);
  // Unlike the other two rows, the distance is a localized text with the number as its parameter,
  // so it needs a key and a first value here.
  distance.SetText("distance_counter", "0");
  results.distanceTxt = distance;
  results.rewardTxt = TallyNumber(*results.rewardAnim, Gold);
  results.bonusTxt = TallyNumber(*results.bonusAnim, Gold);

  const Placement bestPlace = Top(0, 498, 660, 72);
  // As with the rows, this backing stays while the plate slides in over the same place.
  Pill(panel, bestPlace, Frost);
  results.hiscoreAnim = Slide(panel, bestPlace, From::right);
  results.hiscoreAnim->speed = 3;
  SceneObject& plate = Pill(results.hiscoreAnim->Object(), Fill(), tones::Navy.bottom).Object();
  Icon(plate, "trophy", Left(30, 2, 92, 92));
  Label& best = Number(plate, "", Fill(84, 2, 30, 0), 46, Mint);
  best.SetUseLanguageFontForNonLocalized(true);
  results.hiscoreTxt = best;
}

void AddHeading(SceneObject& page, ResultScreenManager& results) {
  const Placement place = Centre(0, 505, 940, 170);
  SceneObject& rays = Sunburst(page, Centre(0, 640, 1150, 1150));
  // The rays are made after the tally and the stars, so they have to be moved to the front of the
  // sibling order to be drawn behind them.
  rays.SetSiblingIndex(0);
  SceneObject& plain = Ribbon(page, "results", place);
  SceneObject& win = Ribbon(page, "level_complete", place);
  win.Add<Celebration>();
  // The page starts as a plain result. The manager turns it into a win through winObject alone:
  // the rays, the plain ribbon and the confetti all follow this object's state.
  win.SetActive(false);
  results.winObject = win;
  // The name win is a reference to the scene object, so the condition can still use it after this
  // function has returned.
  widgets::ShowWhile(rays, [&win] { return win.ActiveSelf(); });
  // The two ribbons are alike, so that the winner's would hide the other whole; drawing both would cost for nothing.
  widgets::ShowWhile(plain, [&win] { return !win.ActiveSelf(); });
}

void AddVideoOffer(SceneObject& page, ResultScreenManager& results, MultiplierIndicator& needle) {
  const Placement dial = Centre(0, -262, MultiplierDialSize.x, MultiplierDialSize.y);
  results.multiplierContentAnim = Slide(page, dial, From::down);
  // The dial writes into the same offer as the video button below, so the button can show what the
  // needle's multiplier would pay.
  BuildMultiplierDial(results.multiplierContentAnim->Object(), needle, results.reward);

  const Placement place = Centre(0, -528, 640, 172);
  results.videoButtonAnim = Slide(page, place, From::down);
  widgets::RewardVideoButton(results.videoButtonAnim->Object(), results.reward, false)
      .Clicked.Add(&results, &ResultScreenManager::ButtonVideoAd);
  results.videoAdRewardAnim = Slide(page, place, From::right);
  widgets::EarnedPlate(results.videoAdRewardAnim->Object(), results.reward);
}

void AddExits(SceneObject& page, ResultScreenManager& results) {
  // Three slides share this place: get, continue and next level. The manager holds each one, and
  // only one should be in view at a time.
  const Placement place = Centre(0, -706, 640, 156);
  results.getButtonAnim = Slide(page, place, From::down);
  widgets::GetButton(results.getButtonAnim->Object(), results.reward)
      .Clicked.Add(&results, &ResultScreenManager::ButtonGet);

  results.continueButtonAnim = Slide(page, place, From::down);
  AnswersBackKey(TextButton(results.continueButtonAnim->Object(), "Continue", "continue", Fill()))
      .Clicked.Add(&results, &ResultScreenManager::ButtonContinue);

  results.nextLevelAnim = Slide(page, place, From::down);
  ui::Button& next = AnswersBackKey(PushButton(results.nextLevelAnim->Object(), "NextLevel", Fill(), tones::Green));
  next.Clicked.Add(&results, &ResultScreenManager::ButtonNextLevel);
  SceneObject& frame = RoundBox(FaceOf(next), Left(112, 0, 196, 112), Ink, 28).Object();
  results.nextLevelImage = Picture(frame, nullptr, Fill(RimWidth), 22);
  results.nextLevelTxt = Caption(FaceOf(next), "go", Left(300, 0, 160, 110), 72);
  // Adds this button's amount to the offer's list, next to whatever labels are there already.
  results.reward.getButtonTxts.push_back(CoinAmount(FaceOf(next), Right(132, 0, 224, 100), 56));

  // Stands beside the shared place and not in it: the wide buttons end at 320 and this one starts
  // at 420 - 78 = 342. It calls the same handler as the wide next button but does not answer the
  // back key.
  results.nextLevel2Anim = Slide(page, Centre(420, -706, 156, 156), From::right);
  IconButton(results.nextLevel2Anim->Object(), "NextLevel", "next", Fill(), tones::Yellow)
      .Clicked.Add(&results, &ResultScreenManager::ButtonNextLevel);
}

}  // namespace

void BuildResultsBoard(Shell& shell) {
  auto& results = shell.managers.Add<ResultScreenManager>();
  auto& needle = shell.managers.Add<MultiplierIndicator>();
  const BoardBuilder board = shell.NewBoard(Board::resultPage);
  board.Dimmer(Dusk.WithAlpha(0.62f));

  SceneObject& page = board.Part(Fill(), From::up).Object();
  AddTally(page, results);
  AddStars(page, results);
  AddHeading(page, results);
  AddVideoOffer(page, results, needle);
  AddExits(page, results);
  IconButton(page, "Screenshot", "camera", places::CornerButton()).Object().Add<ScreenshotButton>();
  // The confetti covers what the root holds at this moment, so a widget added to the root later
  // would not be under it.
  results.resultPageParticleController = BuildConfetti(board.Root());

  // Added last so that its hit area lies over the buttons. The needle gets it as an input blocker
  // and can hold back clicks with it.
  SceneObject& blocker = Group(board.Root(), "Input blocker");
  blocker.Add<ui::HitArea>();
  needle.inputBlockers = {blocker};
}

}  // namespace content
