/*
 * Renders a posed object through a separate camera into an image, keeps that image and writes it
 * out as a PNG. The work runs in routines: Take shows the content, waits for the end of the frame
 * and renders, and Save writes the file and waits for it to settle. Two flags link them: one
 * blocks a second picture during a take, the other marks a picture as not yet saved.
 */
#include "game/flow/screenshot/screenshot_controller.h"

#include <filesystem>

#include "engine/data/files.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace game {

using namespace engine;

namespace {

constexpr int DepthBits = 24;

/// Ends when the file exists and has had the same length in two frames running.
Routine WaitUntilWritten(std::string path) {
  std::error_code error;
  do co_await NextFrame{};
  while (!std::filesystem::exists(path, error));
  // Starts from the value that file_size returns on error, so a file that can't be read ends the
  // wait instead of prolonging it.
  for (std::uintmax_t previous = -1, length; (length = std::filesystem::file_size(path, error)) != previous;
       previous = length) {
    co_await NextFrame{};
  }
}

}  // namespace

void ScreenshotController::OpenSharePanel() {
  if (!isTakingScreenshot) StartRoutine(TakeAndSave());
}

void ScreenshotController::TakeScreenshot(std::function<void(Picture)> onEndAction) {
  if (!isTakingScreenshot) {
    StartRoutine(Take(std::move(onEndAction)));
  } else if (onEndAction) {
    onEndAction(nullptr);
  }
}

Routine ScreenshotController::TakeAndSave() {
  if (!screenshotTexture) co_await Take(nullptr);
  // The flag is cleared before the save begins, so another press during the save doesn't start a
  // second one.
  if (std::exchange(shouldSaveScreenshot, false)) co_await Save(nullptr, nullptr);
}

Routine ScreenshotController::Take(std::function<void(Picture)> onEnd) {
  // Also set for TakeScreenshot, so a later OpenSharePanel saves that picture without taking a new
  // one.
  shouldSaveScreenshot = isTakingScreenshot = true;
  PlaceContent();
  screenshotContent->SetActive(true);
  co_await EndOfFrame{};
  screenshotTexture = RenderPicture();
  screenshotContent->SetActive(false);
  isTakingScreenshot = false;
  if (onEnd) onEnd(screenshotTexture);
}

void ScreenshotController::PlaceContent() {
  Transform& content = screenshotContent->Trans();
  if (targetTrans) content.SetPosition(targetTrans->Position());
  // Without rotations the content keeps its own; an index into the empty list would be out of
  // range.
  if (screenshotContentRotations.empty()) return;
  content.SetEulerAngles(
      screenshotContentRotations[Random::Range(0, static_cast<int>(screenshotContentRotations.size()))]);
}

ScreenshotController::Picture ScreenshotController::RenderPicture() {
  constexpr int Samples = 4;
  Renderer::EnsureContext();
  const auto target = RenderTexture::Create(screenshotSize.x, screenshotSize.y, DepthBits, Samples);
  screenshotCamera->targetTexture = target;
  screenshotCamera->Render();
  // Detaches the camera, so that its later renders don't go into this picture's target.
  screenshotCamera->targetTexture = nullptr;
  return std::make_shared<Image>(target->ReadPixels().Converted(PixelFormat::Rgb8));
}

Routine ScreenshotController::Save(std::function<void()> onSuccess, std::function<void()> onFailure) {
  const std::string path = Device::Current().dataPath + "/" + FileName;
  const bool written = ReplaceFile(path, screenshotTexture->EncodePng());
  if (written) {
    co_await WaitUntilWritten(path);
  } else {
    // Forgetting the picture makes the next OpenSharePanel take a new one, which sets the save
    // flag again.
    screenshotTexture.reset();
    co_await NextFrame{};
  }
  co_await NextFrame{};
  if (const auto& callback = written ? onSuccess : onFailure) callback();
}

// Blends the four source pixels around each target position. Going from width 4 to 8, x = 3 lands
// on 12 / 8 = 1.5, an even mix of columns 1 and 2.
Image ScreenshotController::ScaleTexture(const Image& source, int targetWidth, int targetHeight) {
  Image result(targetWidth, targetHeight, source.format);
  if (source.Empty()) return result;
  const IVec2 last(source.width - 1, source.height - 1);
  for (int y = 0; y < targetHeight; ++y) {
    for (int x = 0; x < targetWidth; ++x) {
      const Vec2 place = Vec2(x * source.width, y * source.height) / Vec2(targetWidth, targetHeight),
                 share = glm::fract(place);
      // The upper neighbor is held at the edge: in that example x = 7 lands on 3.5, and column 3
      // is mixed with itself.
      const IVec2 low(place), high = glm::min(low + 1, last);
      for (int channel = 0; channel < source.Channels(); ++channel) {
        const auto along = [&](int row) {
          return Lerp<float>(source.At(low.x, row)[channel], source.At(high.x, row)[channel], share.x);
        };
        result.At(x, y)[channel] = static_cast<std::uint8_t>(RoundToInt(Lerp(along(low.y), along(high.y), share.y)));
      }
    }
  }
  return result;
}

}  // namespace game
