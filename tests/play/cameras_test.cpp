/*
 * Plays the game through its controls and looks at what is rendered and by which camera. The first
 * two tests count the passes of a freshly drawn frame, so an effect or preview that keeps running
 * behind a closed board shows as an extra pass. One test reads back a saved picture, and the rest
 * follow the switches between the chase camera and the TV camera by listing the enabled cameras.
 */
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/driving/cameras/camera_move.h"
#include "game/flow/cameras/tv_camera.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "support/running_game.h"

using namespace engine;
using game::Board;

namespace {

class Cameras : public test::RunningGame {
 protected:
  /// Camera views and blits in a frame drawn now.
  static int Passes() {
    Engine::Screenshot();
    return Renderer::LastFrame().passes;
  }
};

TEST_F(Cameras, TheWorldBlursBehindABoardOnlyInHighQuality) {
  // Launching with the quality off gives the baseline of a single pass for the board; the blur may
  // appear just after the Quality control has been tapped.
  Launch({{"hqEnabled", 0}});
  Tap("Levels");
  EXPECT_EQ(Passes(), 1);
  driver->Back();
  driver->Wait(1);

  Tap("Settings");
  Tap("Quality");
  const int sharp = Passes();
  Tap("Levels");
  EXPECT_EQ(Passes(), 5) << "the view, its reduction, two blurs and the enlargement";
  driver->Back();
  driver->Wait(1);
  EXPECT_EQ(Passes(), sharp);
}

TEST_F(Cameras, ThePreviewRunsOnlyWhileTheCarBoardShows) {
  Launch({{"hqEnabled", 0}});
  // The second visit repeats the count of 1, which fails if the first one left the preview
  // running.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_EQ(Passes(), 1);
    Tap("Cars");
    EXPECT_EQ(Passes(), 2);
    Tap("Back");
  }
}

TEST_F(Cameras, TheResultsBoardSavesAScreenshot) {
  Launch();
  driver->Press({0.5f, 0.5f});
  driver->Wait(5);
  driver->Release();
  ASSERT_TRUE(driver->Until([] { return CurrentBoard() == Board::resultPage; }, 60));
  driver->Wait(4);
  Tap("Screenshot");
  const auto picture = Image::Decode(folder.Read("screenshot.png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(IVec2(picture->width, picture->height), IVec2(1024));
}

TEST_F(Cameras, TheTvCameraTakesOverAtTheStartAndHandsBackAfterItsLastAngle) {
  Launch({{"lu3", 1}, {"currentSelectedLevelPrefsID", 3}}, R"({"_GAME_DEBUG": "true"})");
  Camera* chase = game::CameraMove::Instance()->cam;
  const Transform& car = *game::CameraMove::Instance()->target;
  for (const char* control : {"Developer", "TvCamera", "TvAngle", "TvAngle", "TvAngle"}) Tap(control);
  EXPECT_TRUE(Shows("TV 4"));
  EXPECT_EQ(Camera::AllEnabled(), std::vector{chase});

  driver->Press({0.05f, 0.5f});
  driver->Wait(1);
  driver->Release();
  Camera* tv = Scenes::Find<game::TVCamera>()->Get<Camera>();
  EXPECT_EQ(Camera::AllEnabled(), std::vector{tv});
  EXPECT_EQ(tv->Trans().Parent(), &car);

  driver->Tap("TvAngleNow");
  driver->Tap("TvAngleNow");
  EXPECT_EQ(Camera::AllEnabled(), std::vector{chase});

  // A further tap brings the TV camera back, now without a parent, so it has to turn towards the
  // car instead of riding on it.
  driver->Tap("TvAngleNow");
  driver->Frame();
  EXPECT_EQ(tv->Trans().Parent(), nullptr);
  EXPECT_LT(Angle(tv->Trans().Forward(), car.Position() - tv->Trans().Position()), 1);
}

TEST_F(Cameras, AnotherCarUnderTheRidingTvCameraGivesTheViewBackToTheChaseCameraUntilTheNextAngle) {
  Launch({{"lu3", 1}, {"currentSelectedLevelPrefsID", 3}}, R"({"_GAME_DEBUG": "true"})");
  Camera* chase = game::CameraMove::Instance()->cam;
  for (const char* control : {"Developer", "TvCamera", "TvAngle", "TvAngle", "TvAngleNow"}) Tap(control);
  // These two make sure that the TV camera really has the view, or the check after the car change
  // would pass without testing anything.
  ASSERT_EQ(Camera::AllEnabled().size(), 1u);
  ASSERT_NE(Camera::AllEnabled().front(), chase);

  game::NewCarCounterManager::Instance()->ChangeCar(1);
  driver->Wait(0.5f);
  EXPECT_EQ(Camera::AllEnabled(), std::vector{chase});
  // The camera went with the old car; the next angle rides on the new one.
  driver->Tap("TvAngleNow");
  ASSERT_EQ(Camera::AllEnabled().size(), 1u);
  const Camera* tv = Camera::AllEnabled().front();
  EXPECT_NE(tv, chase);
  // The target is fetched again here, because changing the car replaced what it pointed to.
  EXPECT_EQ(tv->Trans().Parent(), game::CameraMove::Instance()->target.Get());
  driver->Tap("TvAngleNow");
  EXPECT_EQ(Camera::AllEnabled(), std::vector{chase});
}

TEST_F(Cameras, TheTvCameraLeavesA2DLevelAlone) {
  Launch({}, R"({"_GAME_DEBUG": "true"})");
  for (const char* control : {"Developer", "TvCamera", "TvAngleNow", "Developer"}) Tap(control);
  driver->Press({0.5f, 0.5f});
  driver->Wait(1);
  // Being in gameplay proves that the run has started, so the TV camera had its chance to take
  // over.
  EXPECT_TRUE(game::GameManager::inGameplay);
  EXPECT_EQ(Camera::AllEnabled(), std::vector{Camera::Main()});
}

}  // namespace
