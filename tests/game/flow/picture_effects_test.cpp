/*
 * Renders a white card over black in a small window and judges blur, screenshots and the texture
 * preview by the pixels read back. The fixture supplies camera and card, and Spill measures blur
 * as the white that leaks into the dark half. Blur tests steer real time, since the effect must
 * not depend on the time scale. Screenshot tests open the share panel, let a few frames pass and
 * then decode the file from a temporary folder, so the data path has to be set before the panel
 * opens.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/raw_image.h"
#include "game/flow/cameras/render_to_texture_script.h"
#include "game/flow/graphics/blur_effect.h"
#include "game/flow/screenshot/screenshot_controller.h"
#include "support/console_capture.h"
#include "support/frames.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

using namespace engine;
using namespace game;
using Postprocessing::BlurEffect;
using test::PixelAt;
using test::RunFrames;
using test::RunSeconds;
using enum BlurEffect::TransitionStatus;

namespace {

/// A camera whose upper half is filled by a white card, over black.
class PictureEffects : public testing::Test {
 protected:
  PictureEffects() {
    Screen::SetWindowSize({120, 200});
    camera.clear = Camera::Clear::Color;
    card.Trans().SetPosition({0, 17.75f, 10});
    card.Add<SpriteRenderer>("particles/square").size = Vec2(40);
  }

  /// Of a point just inside the dark half.
  static int Spill() { return PixelAt(Engine::Screenshot(), 0.5f, 0.475f).r; }

  // The card starts out hidden, so a white area in the saved file proves that the controller
  // switched it on for the shot. It has to be hidden again afterwards.
  ScreenshotController& AddScreenshots() {
    auto& controller = SceneObject::Create("Screenshots").Add<ScreenshotController>();
    controller.screenshotCamera = camera;
    controller.screenshotContent = card;
    controller.screenshotSize = {64, 48};
    card.SetActive(false);
    return controller;
  }

  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  SceneObject& card = SceneObject::Create("Card");
};

TEST_F(PictureEffects, BlurGrowsInRealTimeAndASharpPictureTakesOnePass) {
  auto& blur = camera.Object().Add<BlurEffect>();
  int blurEnds = 0;
  blur.OnBlurEnd.AddPermanent([&] { ++blurEnds; });
  blur.SetPasses(2);
  // Game time stands still from here on, so the blur can advance by real time alone.
  Time::SetTimeScale(0);
  RunFrames();
  EXPECT_EQ(Spill(), 0);
  // The effect is attached but idle, and then it must not cost an extra pass.
  EXPECT_EQ(Renderer::LastFrame().passes, 1);

  blur.Blur(0.5f);
  // Half of the 0.5 seconds, so about half of the final spill is expected. The next 0.3 bring the
  // total to 0.55, just past the end.
  RunSeconds(0.25);
  const int halfway = Spill();
  EXPECT_EQ(blur.CurrentStatus(), Blurring);
  RunSeconds(0.3);
  EXPECT_EQ(blur.CurrentStatus(), Blurred);
  EXPECT_GT(Spill(), 25);
  EXPECT_NEAR(halfway, Spill() / 2, 6);
  EXPECT_EQ(PixelAt(Engine::Screenshot(), 0.5f, 0.8f), colors::White);
  // Blurring what is already blurred raises the end event at once, with no frame in between: one
  // from the timed blur plus this one makes two.
  blur.Blur(0.5f);
  EXPECT_EQ(blurEnds, 2);

  blur.Sharpen(0);
  EXPECT_EQ(Spill(), 0);
  EXPECT_EQ(Renderer::LastFrame().passes, 1);
}

TEST_F(PictureEffects, AnInterruptedBlurRestartsFromTheFarEndAndAParkedCameraDoesNotStayBlurred) {
  auto& blur = camera.Object().Add<BlurEffect>();
  blur.Blur(0);
  const int full = Spill();
  blur.Sharpen(0);
  // Three frames of a ten-second blur leave the picture almost sharp. Sharpen still starts from
  // full blur and not from the point reached, so the spill jumps close to its maximum.
  blur.Blur(10);
  RunFrames(3);
  blur.Sharpen(10);
  EXPECT_EQ(blur.CurrentStatus(), Sharpening);
  EXPECT_NEAR(Spill(), full, 3);

  // The transition is requested while the camera is inactive. It must not leave the old blur
  // behind when the camera returns, so the picture is sharp at once.
  camera.Object().SetActive(false);
  blur.Sharpen(0.3f);
  camera.Object().SetActive(true);
  EXPECT_EQ(Spill(), 0);
}

TEST_F(PictureEffects, TheScreenshotShowsItsContentAndIsSavedOnce) {
  const test::TempFolder folder;
  Device::Current().dataPath = folder.Path();
  ScreenshotController& controller = AddScreenshots();
  controller.OpenSharePanel();
  bool refused = false;
  // The panel's own shot is still under way, so a second request is answered immediately with an
  // empty picture.
  controller.TakeScreenshot([&](auto picture) { refused = !picture; });
  EXPECT_TRUE(refused);
  RunFrames(6);

  const auto saved = Image::Decode(folder.Read("screenshot.png"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(IVec2(saved->width, saved->height), IVec2(64, 48));
  EXPECT_EQ(PixelAt(*saved, 0.5f, 0.8f), colors::White);
  EXPECT_EQ(PixelAt(*saved, 0.5f, 0.2f), colors::Black);
  EXPECT_FALSE(card.ActiveSelf());

  // With the file gone, a second save would bring it back. Opening the panel again must not write
  // it.
  std::filesystem::remove(folder / "screenshot.png");
  controller.OpenSharePanel();
  RunFrames(6);
  EXPECT_EQ(folder.Read("screenshot.png"), "");
}

TEST_F(PictureEffects, AnUnwritableFolderEndsTheScreenshotQuietlyAndTheNextPressTriesAgain) {
  const test::TempFolder folder;
  const test::ConsoleCapture console;
  // The data path names a plain file, so nothing can be created beneath it and saving fails.
  Device::Current().dataPath = folder.Write("not_a_folder", "");
  ScreenshotController& controller = AddScreenshots();
  controller.OpenSharePanel();
  RunFrames(6);
  EXPECT_TRUE(console.Lines().empty());

  Device::Current().dataPath = folder.Path();
  // The failed save doesn't count as done, so this press writes the file, unlike a press after a
  // successful one.
  controller.OpenSharePanel();
  RunFrames(6);
  EXPECT_TRUE(Image::Decode(folder.Read("screenshot.png")));
}

TEST(Screenshot, ScalingBlendsNeighboursAndKeepsTheFormat) {
  Image source(2, 1, PixelFormat::R8);
  source.pixels = {0, 200};
  // Target pixel i samples the source at i * 2 / 4, that is 0, 0.5, 1 and 1.5. The second is the
  // mean of 0 and 200, and the last has no right neighbour and repeats the edge. Four bytes for
  // four pixels show that the format is still R8.
  EXPECT_EQ(ScreenshotController::ScaleTexture(source, 4, 1).pixels, (std::vector<std::uint8_t>{0, 100, 200, 200}));
}

TEST_F(PictureEffects, ThePreviewRunsFromItsSecondEnablingOnATransparentBackground) {
  Renderer::EnsureContext();
  camera.clear = Camera::Clear::Depth;
  SceneObject& window = SceneObject::Create("Window");
  auto& image = window.Add<ui::RawImage>();
  auto& preview = window.Add<RenderToTextureScript>();
  preview.startStopOnEnable = true;
  preview.previewCamera = camera;
  preview.previewTexture = {image};
  // The first enabling leaves the preview stopped and the camera off, even with startStopOnEnable
  // set.
  RunFrames();
  EXPECT_FALSE(preview.IsRendering() || camera.Enabled());

  window.SetActive(false);
  window.SetActive(true);
  ASSERT_TRUE(preview.IsRendering());
  const Image picture = camera.targetTexture->ReadPixels();
  // Index 3 is alpha. Row 100 hits the card and row 400 the empty background, so rows count from
  // the top.
  EXPECT_EQ(picture.At(256, 100)[3], 255);
  EXPECT_EQ(picture.At(256, 400)[3], 0);

  // A start during a running preview doesn't touch the texture, but its size is remembered: the
  // plain StartRender after the stop uses the width of 64.
  preview.StartRender(64, 32, 1);
  EXPECT_EQ(image.texture->Width(), 512);
  preview.StopRender();
  EXPECT_FALSE(camera.Enabled());
  preview.StartRender();
  EXPECT_EQ(image.texture->Width(), 64);
}

}  // namespace
