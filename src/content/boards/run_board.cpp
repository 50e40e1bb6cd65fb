/*
 * Builds what the player sees during a run and connects it to the components that keep it up to
 * date. BuildRunBoard calls one function for each group of readouts; these lay out labels, bars
 * and animations and store them in the fields of managers for distance, coins, speed, boost and
 * points. What pops up goes on the dynamic canvas, the rest on the run board. Parts that suit only
 * one car hang under a RigSwitch group. HoldHint and SeenWithText need no manager and set their
 * own transparency as frames pass.
 */
#include "content/boards/run_board.h"

#include "content/boards/shell.h"
#include "content/rigs/rig_switch.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "engine/ui/transparency_group.h"
#include "game/driving/car3d/boost_bar.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/readouts/distance_manager.h"
#include "game/driving/readouts/speedometer.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/animation/hit_point_anim.h"
#include "game/flow/game_manager.h"
#include "game/progression/scoring/points_manager.h"
#include "game/progression/wallet/coins_manager.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr float TopSpeed = 400;   ///< km/h at the dial's end.
constexpr float DialSweep = 120;  ///< Degrees to each side.
constexpr int HitPopups = 6;

/// Shows its object while the finger is up, until the car has launched.
class HoldHint : public Component {
  static constexpr float FadeRate = 5;

  void OnCreate() override { group = Object().Add<ui::TransparencyGroup>(); }
  // Starts from transparent whenever the object is switched on, so the hint fades in instead of
  // appearing at once.
  void OnEnable() override { group->alpha = 0; }
  void OnFrame() override {
    // The distance is compared with exactly 0, so the first bit of measured distance ends the hint
    // even with the finger up.
    const bool needed = !Input::PointerHeld() && DistanceManager::Instance()->CurrentDistance() == 0;
    // At a rate of 5 a full fade takes 0.2 s, in real time, so a change of game speed does not
    // stretch it.
    group->alpha = MoveTowards(group->alpha, needed ? 1 : 0, FadeRate * Time::RealDeltaTime());
  }

  Ref<ui::TransparencyGroup> group;
};

/// Keeps its object transparent while a text under it is empty.
class SeenWithText : public Component {
 public:
  Ref<ui::Text> text;

 private:
  // Alpha is used instead of switching the object off, because this component sits on that object
  // and would then stop getting the frames in which it could show it again.
  void OnLateFrame() override { Object().GetOrAdd<ui::TransparencyGroup>().alpha = text->String().empty() ? 0 : 1; }
};

/// A group that is there only on one car's levels.
SceneObject& OnlyWith(Rig rig, SceneObject& parent) {
  SceneObject& group = Group(parent, "Rig");
  group.Add<RigSwitch>(rig);
  return group;
}

void AddDistance(Shell& shell) {
  auto& distance = shell.managers.AddChild("Distance").Add<DistanceManager>();
  SceneObject& top = shell.run.Part(Top(0, 190, 1080, 380), From::up).Object();

  Label& counter = Number(top, "", Top(0, 250, 700, 170), 140);
  counter.SetText("distance_counter", "0");
  distance.counterTxt = counter;

  // The track is for the 2D car only, while the counter above serves both cars.
  SceneObject& track = Group(OnlyWith(Rig::Car2D, top), "Track", Top(-10, 110, 620, 48));
  distance.barImage = Bar(track, Fill(), tones::Yellow);
  Icon(track, "flag", Right(-30, 26, 100, 100));
  // The two markers have no size and lie 20 units inside either end of the track. The car icon
  // below starts at the same 20 units.
  distance.startTrans = Group(track, "From", Left(20, 0, 0, 0)).Trans();
  distance.endTrans = Group(track, "To", Right(20, 0, 0, 0)).Trans();
  distance.middleObjects.push_back(Icon(track, "car", Left(20, 14, 100, 100)).Trans());
}

/// A coin and a number that pop in under the distance while the 2D car flies.
void AddAirCoins(Shell& shell) {
  auto& coins = shell.managers.GetOrAdd<CoinsManager>();
  SceneObject& counter = Group(shell.dynamic, "AirCoins", Top(0, 410, 560, 120));
  auto& entrance = counter.Add<AnimatedObject>();
  entrance.useScale = entrance.useIndependentTime = true;
  entrance.scaleCurve = Curve::Smooth({{0, 0}, {0.2f, 1.2f}, {0.3f, 1}});
  // Taken from the curve, so a change to its points cannot leave the animation cut short or
  // waiting.
  entrance.animDuration = entrance.scaleCurve.EndTime();
  coins.airCoinsInAnim = entrance;

  // The pop has an object of its own inside the counter. On one object the two animations would
  // both write the same scale; nested, their scales multiply.
  SceneObject& amount = Group(counter, "Pop");
  auto& pop = amount.Add<AnimatedObject>();
  pop.useScale = pop.useIndependentTime = true;
  pop.scaleCurve = Curve::Smooth({{0, 1}, {0.05f, 1.14f}, {0.16f, 1}});
  pop.animDuration = pop.scaleCurve.EndTime();
  coins.airCoinsAddAnim = pop;
  coins.airCoinsTxt = CoinAmount(amount, Fill(), 90, Gold);
}

/// One of the jump's figures, on a plate that appears when the car reports it.
Label& JumpFigure(SceneObject& parent, int row, std::string_view icon, Color color) {
  // Rows go downwards from 202 in steps of 84, so they lie at 202, 118 and 34, with 18 units
  // between plates 66 high.
  SceneObject& plate = Pill(parent, BottomLeft(535, 202 - 84.f * row, 290, 66)).Object();
  Icon(plate, icon, Left(20, 2, 76, 76));
  Label& figure = Number(plate, "", Fill(64, 2, 18, 0), 46, color);
  plate.Add<SeenWithText>().text = figure;
  return figure;
}

void AddInstruments(Shell& shell) {
  SceneObject& corner = shell.run.Part(BottomLeft(400, BannerStripHeight + 220, 760, 400), From::down).Object();
  SceneObject& instruments = OnlyWith(Rig::Car3D, corner);

  auto& speedometer = shell.managers.Add<Speedometer>();
  SceneObject& dial = Icon(instruments, "dial", BottomLeft(180, 240, 320, 320)).Object();
  speedometer.speedometerTxt = Number(Pill(dial, Bottom(0, 44, 240, 68), Ink).Object(), "", Fill(16, 2, 16, 0), 46);
  // The pivot lies a sixth of the way up, 24 of the needle's 144 units, so it turns about a point
  // near its lower end.
  speedometer.indicatorParent = Icon(dial, "needle", Sized(48, 144).WithPivot({0.5f, 1.f / 6})).Trans();
  // The angle falls as speed rises: 120 degrees at 0 km/h, 0 at 200 and -120 at 400.
  speedometer.speedometerCurve = Curve::Linear(0, DialSweep, TopSpeed, -DialSweep);
  speedometer.speedometerJumpTxt = JumpFigure(instruments, 0, "speed", Gold);
  speedometer.speedometerDistanceTxt = JumpFigure(instruments, 1, "target", White);
  speedometer.speedometerFinalDistanceTxt = JumpFigure(instruments, 2, "flag", Mint);

  SceneObject& boost = Group(instruments, "Boost", BottomLeft(200, 34, 280, 48));
  shell.managers.Add<BoostBar>().barImage = Bar(boost, Fill(), tones::Orange);
  Icon(boost, "boost", Left(0, 8, 88, 88));
}

// The parts of a banner that the points manager needs. It holds references only and is gone once
// they have been handed over.
struct Banner {
  GuiRectAnim& slide;
  Label& name;
  Label& value;
};

Banner TrickBanner(SceneObject& parent, float y, From side, const Tone& tone) {
  GuiRectAnim& slide = Slide(parent, Top(0, y, 960, 140), side);
  // A banner that comes in from the right leaves on the left, and the other way round.
  slide.useOppositeExitDirection = true;
  SceneObject& face = RaisedSlab(slide.Object(), Fill(), tone, 44).face->Object();
  face.Parent()->Trans().SetLocalEulerAngles({0, 0, 2});
  // The name stops 300 units from the right edge. The value's plate covers 15 to 285 units from
  // that edge, which leaves a gap of 15.
  Label& name = Number(face, "", Fill(34, 8, 300, 8), 64);
  name.SetUseLanguageFontForNonLocalized(true);
  name.alignment.x = 0;
  Pill(face, Right(150, 0, 270, 88));
  return {slide, name, CoinAmount(face, Right(150, 0, 250, 88), 60, Gold)};
}

void AddScoring(Shell& shell) {
  using enum PointsManager::PointsType;
  auto& points = shell.managers.Add<PointsManager>();
  // The first entry names std::pair with a float, which fixes the type of the list and lets the
  // others be plain braces.
  for (const auto& [type, coins] : {std::pair{barrelRolls, 150.f},
                                    {frontFlips, 100},
                                    {backFlips, 100},
                                    {drift, 2},
                                    {jumpSpeed, 0.5f},
                                    {landingDistance, 0.5f},
                                    {totalDistance, 0.5f},
                                    {hit, 20}}) {
    points.pointsToCoinsFactor[type] = coins;
  }

  const Banner trick = TrickBanner(shell.dynamic, 440, From::right, tones::Orange);
  points.notificationAnim = trick.slide;
  points.notificationTxtLabel = trick.name;
  points.notificationTxtValue = trick.value;

  // This banner lies 160 units below the first and each is 140 high, so both can be on screen
  // together.
  const Banner skid = TrickBanner(shell.dynamic, 600, From::left, tones::Blue);
  points.driftNotificationAnim = skid.slide;
  points.driftNotificationTxtLabel = skid.name;
  points.driftNotificationTxtValue = skid.value;

  for (int i = 0; i < HitPopups; ++i)
    points.hitNotificationAnimBuffer.push_back(FloatingValue(shell.dynamic, 68, true));
}

void AddHoldHint(Shell& shell) {
  SceneObject& hint = shell.run.Switched("HoldHint", Bottom(0, 560, 900, 400));
  hint.Add<HoldHint>();
  Caption(hint, "hold_to_drive", Top(0, 50, 900, 120), 92);
  Pulse(Icon(hint, "ring", Centre(0, 10, 130, 130), White.WithAlpha(0.85f)).Object(), 0.35f, 0.9f);
  Icon(hint, "hand", Centre(20, -100, 196, 224));
}

void AddSkip(Shell& shell) {
  SceneObject& corner = shell.run.Control(BottomRight(105, BannerStripHeight + 95, 140, 148), From::right).Object();
  AnswersBackKey(IconButton(corner, "Skip", "skip", Fill())).Clicked.Add(&shell.gameManager, [] {
    // Looked up at each click, since there may be no such car. The car takes the skip itself if it
    // is enabled and can reset softly or awaits its results; otherwise the game manager does.
    RearWheelDrive* car = RearWheelDrive::Instance();
    if (car && car->Enabled() && (car->CanUseSoftReset() || car->AwaitsResults())) return car->TrySoftResetGameplay();
    GameManager::Instance()->ButtonSoftResetGameplay();
  });
}

}  // namespace

void BuildRunBoard(Shell& shell) {
  AddDistance(shell);
  AddAirCoins(shell);
  AddInstruments(shell);
  AddScoring(shell);
  // Asked once, while the board is being built. From then on HoldHint alone decides when the hint
  // is seen.
  if (GameManager::AttemptsCounter() == 0) AddHoldHint(shell);
  AddSkip(shell);
}

}  // namespace content
