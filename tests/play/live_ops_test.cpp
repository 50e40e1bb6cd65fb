/*
 * Plays the live-ops missions through the game's interface: a finger traces a line, the line
 * becomes a ramp, and the car drives over it. Draw turns a list of slopes into a stroke, Drive
 * runs the car and tells how it ended, and Line and Ramp read both shapes back for comparison. A
 * test launches the game first, through Enter or directly, since the other steps act on the
 * running game.
 */
#include "content/tuning/ramp_tuning.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/ui/canvas.h"
#include "game/driving/ramp/drawed_ramp_controller.h"
#include "game/driving/ramp/line_creator.h"
#include "game/driving/ramp/line_part.h"
#include "game/progression/upgrades/car_parameter_manager.h"
#include "publishing/sdk/qfsdk.h"
#include "support/game_3d.h"
#include "support/player.h"

using namespace engine;
using namespace game;
namespace ramp = content::ramp;

namespace {

/// Each segment's direction in degrees; 0 is to the right and 90 up.
using Slopes = std::vector<float>;

/// Bends gently towards each leg's slope for its number of segments.
Slopes Curved(std::initializer_list<std::pair<float, int>> legs) {
  Slopes slopes;
  float slope = 0;
  for (const auto& [towards, segments] : legs) {
    // The slope carries over from leg to leg, so neighbouring segments differ by at most 15
    // degrees. {{-35, 4}, {30, 8}} gives -15, -30, -35, -35 and then -20, -5, 10, 25, 30, 30, 30,
    // 30.
    for (int i = 0; i < segments; ++i) slopes.push_back(slope = MoveTowards(slope, towards, 15));
  }
  return slopes;
}

const Slopes Tutorial(ramp::TutorialSlopes.begin(), ramp::TutorialSlopes.end());
// The row is the variant stored under lovi and the column is the mission, so Winners[1][0] wins
// the first mission of the second variant.
const Slopes Winners[3][3] = {{Tutorial, Curved({{-50, 8}, {0, 7}}), Curved({{0, 8}, {-35, 4}})},
                              {Curved({{-35, 4}, {30, 8}}), Curved({{-50, 10}, {10, 7}}), Curved({{0, 10}, {-35, 4}})},
                              {Curved({{-15, 4}, {10, 5}}), Curved({{-50, 7}, {10, 7}}), Curved({{0, 7}, {-35, 4}})}};

class LiveOps : public test::Game3D {
 protected:
  void Enter(Stored stored = {}) {
    Launch(std::move(stored));
    Tap("LiveOps");
  }

  /// Moves the finger through the segments in that many frames each.
  void Draw(const Slopes& slopes, int framesEach = 1, float length = ramp::SegmentLength + 2) {
    Vec2 finger = ramp::LineStart;
    // The finger counts canvas units from the middle of the screen with y upwards, while the
    // driver takes fractions of the window with y downwards. Hence the flipped y and the 0.5: a
    // finger at (0, 0) gives (0.5, 0.5).
    const auto place = [&] { return 0.5f + Vec2(finger.x, -finger.y) * ui::Canvas::Scale() / Vec2(Screen::Size()); };
    driver->Press(place());
    for (const float slope : slopes) {
      for (int frame = 0; frame < framesEach; ++frame) {
        finger += Vec2(std::cos(slope * DegToRad), std::sin(slope * DegToRad)) * (length / framesEach);
        driver->Move(place());
      }
    }
    driver->Frame();
    driver->Release();
    driver->Wait(0.7);
  }

  enum class Outcome { Won, Lost, Stuck };

  Outcome Drive(bool boost = true) {
    const Ref<RearWheelDrive> car = Car();
    driver->Tap("Start");
    Hold();
    // The reference turns false when the car is gone, which is how a loss shows; a win shows as
    // the result page.
    const auto over = [&] { return !car || CurrentBoard() == Board::liveOps_resultPage; };
    // With boost the finger stays down until the run is over, without it only until the car has
    // launched. Reaching the 20 seconds is no failure yet: the run gets 15 more before it counts
    // as Stuck.
    driver->Until([&] { return over() || (!boost && car->HasLaunched()); }, 20);
    driver->Release();
    if (!driver->Until(over, 15)) return Outcome::Stuck;
    const Outcome outcome = car ? Outcome::Won : Outcome::Lost;
    driver->Wait(car ? 2.5 : 1);
    return outcome;
  }

  /// Takes a win back, to play the first mission again.
  void Replay() {
    Settings::SetInt("lomi", 0);
    Reload();
  }

  static std::vector<LinePart*> Line() {
    std::vector<LinePart*> line = Scenes::FindAll<LinePart>();
    std::erase_if(line, [](const LinePart* part) { return !part->completed; });
    // Sorted along the line, so that index i means the same segment here and in Ramp.
    std::ranges::sort(line, {}, [](const LinePart* part) { return part->Object().SiblingIndex(); });
    return line;
  }

  /// Where each piece that is shown ends.
  static std::vector<Vec3> Ramp() {
    std::vector<Vec3> ends;
    const SceneObject* piece = &DrawedRampController::Instance()->Object();
    if (!piece->Get<Renderable>()->Enabled()) return ends;
    // Each piece is the first child of the one before, and the walk ends at an inactive one. The
    // step to the child comes before the size check, so even the last piece needs a child.
    for (; ends.size() < ramp::Pieces && piece->ActiveSelf(); piece = piece->Children().at(0)) {
      ends.push_back(piece->Trans().Position() + piece->Trans().Forward() * ramp::PieceLength);
    }
    return ends;
  }

  static void ExpectTheLineToLieOnTheRamp(size_t segments) {
    const auto line = Line();
    const auto ends = Ramp();
    ASSERT_EQ(line.size(), segments);
    ASSERT_EQ(ends.size(), segments);
    for (size_t i = 0; i < segments; ++i) {
      // The ramp's end is projected onto the screen and the distance in pixels divided by the
      // canvas scale, so the tolerance is one segment in every window size.
      const Vec2 seen = Camera::Main()->WorldToScreenPoint(ends[i]);
      EXPECT_LT(Distance(seen, Vec2(line[i]->GetEndWorldPos())) / ui::Canvas::Scale(), ramp::SegmentLength) << i;
    }
  }
};

class LiveOpsVariant : public LiveOps, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, LiveOpsVariant, testing::Values(0, 1, 2));

TEST_P(LiveOpsVariant, EachMissionNeedsItsOwnRampAndOnlyALostOneKeepsTheLine) {
  const auto& winners = Winners[GetParam()];
  Enter({{"lovi", GetParam()}});
  for (int mission = 0; mission < 3; ++mission) {
    SCOPED_TRACE(mission);
    ASSERT_TRUE(Shows("TARGET " + std::to_string(mission + 1) + "/3"));
    EXPECT_TRUE(Line().empty() && Ramp().empty() && !CanTap("Start"));
    EXPECT_EQ(Scenes::FindObject("TutorialRamp") != nullptr, GetParam() == 0 && mission == 0);

    const Slopes& poor = winners[(mission + 2) % 3];
    Draw(poor);
    ASSERT_EQ(Drive(), Outcome::Lost);
    ExpectTheLineToLieOnTheRamp(poor.size());

    // The lost line is still there and would be continued by the next stroke.
    Tap("Trash");
    Draw(winners[mission]);
    ASSERT_EQ(Drive(), Outcome::Won);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Shows("ALL MISSIONS COMPLETE!"), mission == 2);
    Tap("Get");
  }
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
  EXPECT_EQ(Coins(), 625 + 938 + 1500);
}

class LiveOpsCar : public LiveOps, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, LiveOpsCar, testing::Range(0, 8));

TEST_P(LiveOpsCar, TracingTheTutorialWinsAtAnyPaceWithOrWithoutTheBoost) {
  Enter({{"selectedCar", GetParam()}, {"cu" + std::to_string(GetParam()), 1}});
  for (const auto& [framesEach, boost] : {std::pair{12, true}, {12, false}, {3, true}, {3, false}}) {
    Draw(Tutorial, framesEach, ramp::SegmentLength + 0.5f);
    ASSERT_EQ(Drive(boost), Outcome::Won) << framesEach << " frames a segment, boost " << boost;
    // Without this the next pace would meet the second mission, for which the tutorial line is not
    // meant.
    Replay();
  }
}

TEST_F(LiveOps, TheFirstMissionBringsItsOwnUpgradesStraightFromThePlayMenu) {
  Open(Alpine, 150);
  const float ownTorque = CarParameterManager::Instance()->currentParameters.torque;
  Tap("LiveOps");
  const CarParameters entered = CarParameterManager::Instance()->currentParameters;
  EXPECT_LT(entered.torque, ownTorque / 5);
  EXPECT_TRUE(Shows("BOOST: 2"));
  Draw(Tutorial);
  EXPECT_EQ(Drive(), Outcome::Won);
  Replay();
  // The win and the reload must neither use up nor add to the mission's boost.
  EXPECT_EQ(CarParameterManager::Instance()->currentParameters.flyingBoost, entered.flyingBoost);

  driver->Back();
  driver->Wait(1);
  EXPECT_EQ(CarParameterManager::Instance()->currentParameters.torque, ownTorque);
  EXPECT_TRUE(Jump());
}

TEST_F(LiveOps, TheLineLiesOnTheRampInEveryShapeOfWindow) {
  Enter();
  Draw(Winners[0][1]);
  for (const IVec2& size : {IVec2(540, 1260), IVec2(720, 960), IVec2(540, 960)}) {
    Screen::SetWindowSize(size);
    driver->Wait(0.1);
    ExpectTheLineToLieOnTheRamp(Winners[0][1].size());
  }
}

TEST_F(LiveOps, TheDrawingToolsKeepLineAndRampInStep) {
  Enter();
  Draw({0}, 1, 10);
  EXPECT_FALSE(CanTap("Start") || CanTap("Undo")) << "a stub leaves nothing";
  Draw(Curved({{-30, 3}}));
  Draw({0, 0});
  ExpectTheLineToLieOnTheRamp(5);
  Tap("Undo");
  ExpectTheLineToLieOnTheRamp(4);
  // A touch that comes and goes within one frame begins no segment, so it takes none away either.
  LineCreator& drawing = *Scenes::Find<LineCreator>();
  drawing.PointerDown();
  drawing.PointerUp();
  ExpectTheLineToLieOnTheRamp(4);

  // Four segments are there already, so 26 of the 40 fit before the limit of 30.
  Draw(Slopes(40, 0));
  EXPECT_EQ(Ramp().size(), 30u);
  Tap("Start");
  Tap("Skip");
  Draw({0});
  EXPECT_EQ(Ramp().size(), 30u) << "a full line comes back, and takes no more";
  Tap("Undo");
  Draw({45});
  EXPECT_GT(Ramp().at(29).y, Ramp().at(28).y + 1);

  Tap("ClearLines");
  Tap("Start");
  Tap("Skip");
  EXPECT_TRUE(Line().empty() && Ramp().empty() && !CanTap("Start"));
  EXPECT_EQ(StoredInt("ClearLinesValue"), 1);
}

TEST_F(LiveOps, AnyScribbleGivesARunThatEnds) {
  Slopes loop, zigzag;
  for (int i = 0; i < 30; ++i) {
    // After five segments downhill it turns by 25 degrees a segment, from -25 over 0 up to 575,
    // which is more than one full loop.
    loop.push_back(i < 5 ? -40 : 25.f * (i - 6));
    zigzag.push_back(i % 2 ? 80 : -80);
  }
  // Each scribble has to start from an empty line, and with this setting the line is cleared after
  // a run.
  Enter({{"ClearLinesValue", 1}});
  for (const Slopes& scribble :
       {loop, zigzag, Slopes(12, 90), Slopes(30, -90), Slopes(3, 180), Slopes(1, 0), Slopes(30, 0), Slopes(30, -40)}) {
    SCOPED_TRACE(testing::PrintToString(scribble));
    Draw(scribble);
    ASSERT_EQ(Ramp().size(), scribble.size());
    if (Drive() == Outcome::Won) Replay();
    ASSERT_EQ(CurrentBoard(), Board::liveOps_playMenu);
    EXPECT_EQ(Time::TimeScale(), 1);
  }
}

TEST_F(LiveOps, TheThirdWinStartsACoolDownThatOutlastsARestart) {
  Enter({{"lomi", 2}});
  Draw(Winners[0][2]);
  ASSERT_EQ(Drive(), Outcome::Won);
  Tap("Get");
  const int64_t wonAt = StoredInt("LiveOpsTimer"), gone = GameManager::GetNowSeconds() - wonAt;
  // The label may be a second older than the clock reading: with 2 seconds gone, both 298 and 299
  // are right.
  EXPECT_TRUE(Shows(GameManager::GetTimeString(300 - gone)) || Shows(GameManager::GetTimeString(301 - gone)));
  EXPECT_TRUE(CanTap("LiveOpsVideo") && !CanTap("LiveOps"));
  driver.reset();

  // 20 of the 300 seconds have passed at this start. One more whole second goes by in the wait,
  // and the 279 left read 04:39.
  test::Player player(folder, {"--now", std::to_string(wonAt + 20)});
  player.Do("wait 1.2");
  EXPECT_TRUE(player.Shows("04:39"));
  EXPECT_FALSE(player.CanTap("LiveOps"));
  player.Do("until control LiveOps 285\ntap LiveOps\nwait 1");
  EXPECT_TRUE(player.Shows("TARGET 1/3"));
}

TEST_F(LiveOps, AVideoEndsTheCoolDownOnce) {
  Launch({{"lovi", 1}, {"LiveOpsTimer", Now}});
  WatchVideo("LiveOpsVideo");
  EXPECT_EQ(CurrentBoard(), Board::liveOps_playMenu);
  EXPECT_EQ(StoredInt("LiveOpsTimer"), -1);
  Draw(Winners[1][0]);
  ExpectTheLineToLieOnTheRamp(Winners[1][0].size());

  Tap("Back");
  Tarvel::Quickfire::QFSDK::VideoSuccessEvent.Raise();
  EXPECT_FALSE(GameManager::liveOps);
  EXPECT_TRUE(CanTap("LiveOps"));
}

TEST_F(LiveOps, AVideoPaysFourTimesTheRewardOnceAndOnlyWhenWatched) {
  Enter();
  Draw(Tutorial);
  ASSERT_EQ(Drive(), Outcome::Won);
  Tap("Video");
  Tap("CloseAd");
  driver->Wait(1);
  Tap("Ok");
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(CanTap("Get"));

  WatchVideo("Video");
  // A second success for the same video must not pay again, which the 4 * 625 = 2500 coins prove
  // below.
  Tarvel::Quickfire::QFSDK::VideoSuccessEvent.Raise();
  EXPECT_FALSE(CanTap("Get") || CanTap("Video"));
  EXPECT_EQ(Time::TimeScale(), 1);
  Tap("Continue");
  EXPECT_EQ(Coins(), 4 * 625);
  EXPECT_TRUE(Shows("TARGET 2/3"));
}

}  // namespace
