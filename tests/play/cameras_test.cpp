#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/driving/cameras/camera_move.h"
#include "game/flow/cameras/tv_camera.h"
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
  ASSERT_TRUE(driver->Until([] { return CurrentBoard() == Board::resultPage; }, 60));
  driver->Release();
  driver->Wait(4);
  Tap("Screenshot");
  const auto picture = Image::Decode(folder.Read("screenshot.png"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(IVec2(picture->width, picture->height), IVec2(1024));
}

TEST_F(Cameras, TheTvCameraLeavesA2DLevelAlone) {
  Launch({}, R"({"_GAME_DEBUG": "true"})");
  for (const char* control : {"Developer", "TvCamera", "TvAngleNow", "Developer"}) Tap(control);
  driver->Press({0.5f, 0.5f});
  driver->Wait(1);
  EXPECT_TRUE(game::GameManager::inGameplay);
  EXPECT_EQ(Camera::AllEnabled(), std::vector{Camera::Main()});
}

}  // namespace
