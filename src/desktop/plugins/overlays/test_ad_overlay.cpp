/*
 * Builds a full-screen test ad on a modal overlay, and a test banner on a canvas of its own. Show
 * opens the modal and adds the component to it; OnCreate puts the pictures and texts in place, and
 * OnFrame ages the ad and brings the progress up to date. Whether the ad counts as watched follows
 * from its age alone, so the ring, the tick, the hint and the answer given at closing agree with
 * one another.
 */
#include "desktop/plugins/overlays/test_ad_overlay.h"

#include "desktop/plugins/overlays/overlay_parts.h"
#include "desktop/plugins/overlays/test_ad_texts.h"
#include "engine/math/math.h"

namespace desktop {
namespace {

using namespace overlay;
using engine::colors::White;

constexpr Color Backdrop = Color::Hex(0x6a4cf0);
constexpr Color BackdropShade = Color::Hex(0x4a6080);
constexpr Color Done = Color::Hex(0x5fe36b);
constexpr float RayDegreesPerSecond = 14;

}  // namespace

void TestAdOverlay::Show(bool isRewarded, std::function<void(bool watched)> onClosed) {
  ModalOverlay& modal = ModalOverlay::Open("TestAd", true);
  modal.closesOnBack = true;
  TestAdOverlay& ad = modal.Object().Add<TestAdOverlay>(isRewarded);
  // The answer is worked out at the moment of closing: an ad closed after 2 seconds gives false,
  // after 3 or more true.
  modal.Closed.Add(&ad, [&ad, onClosed = std::move(onClosed)] { onClosed(ad.IsWatched()); });
}

void TestAdOverlay::OnCreate() {
  SceneObject& root = Object();
  AddPicture(root, "", Placement::Fill(), Backdrop).lowerTint = BackdropShade;
  rays = AddPicture(root, "rays", Placement::At(Centre, {0, 260}, Vec2(1500)), White.WithAlpha(0.3f));
  AddPicture(root, "glow", Placement::At(Centre, {0, 260}, Vec2(900)), White.WithAlpha(0.45f));
  AddPicture(root, isRewarded ? "coins" : "trophy", Placement::At(Centre, {0, 260}, Vec2(460))).fit =
      engine::ui::Image::Fit::Contain;
  AddText(root, std::string(TestAdTexts::OfThisDevice().headline), Placement::At(Centre, {0, -130}, {940, 170}), 116,
          White, true);
  hint = AddText(root, "", Placement::At(Centre, {0, -260}, {940, 90}), 50, White.WithAlpha(0.85f));

  SceneObject& dial =
      AddPicture(root, "disc", Placement::At(Centre, {0, -520}, Vec2(240)), Ink.WithAlpha(0.45f)).Object();
  ring = AddPicture(dial, "ring", Placement::Fill());
  ring->fill = engine::ui::Image::Fill::Clockwise;
  countdown = AddText(dial, "", Placement::Fill(40), 110, White, true);
  tick = AddPicture(dial, "check", Placement::Fill(55));

  AddTestAdBadge(root, Placement::At(TopLeft, {160, -110}, {230, 84}));
  AddCloseAdButton(*Get<ModalOverlay>());
  ShowProgress();
}

void TestAdOverlay::OnFrame() {
  // The age goes on growing after the countdown has ended, for the rays take their angle from it:
  // at 10 seconds they stand at -140 degrees.
  age += engine::Time::RealDeltaTime();
  rays->Trans().SetLocalEulerAngles({0, 0, -age * RayDegreesPerSecond});
  ShowProgress();
}

void TestAdOverlay::ShowProgress() {
  const bool watched = IsWatched();
  // Capped, since the age runs on past Duration: at 1.5 seconds the ring is half full, at 4.5 it
  // stays at 1.
  ring->fillAmount = std::min(age / Duration, 1.f);
  ring->color = watched ? Done : Amber;
  tick->SetEnabled(watched);
  // Rounds up, so the count begins at 3 and its last number is 1: at 2.1 seconds, 0.9 is left and
  // reads as 1. A 0 is not shown, for the text is emptied as soon as the age reaches Duration.
  countdown->SetString(watched ? "" : std::to_string(static_cast<int>(std::ceil(Duration - age))));
  if (isRewarded) {
    hint->SetString(
        std::string(watched ? TestAdTexts::OfThisDevice().closeForReward : TestAdTexts::OfThisDevice().watchForReward));
  } else {
    hint->SetString(std::string(TestAdTexts::OfThisDevice().closeToGoOn));
  }
}

SceneObject& ShowTestBanner() {
  SceneObject& root = AddCanvas("TestBanner", BannerOrder);
  auto& strip = AddPicture(root, "round_24", BannerPlace(), Backdrop);
  strip.lowerTint = Color::Hex(0xa8b0d0);
  AddTestAdBadge(strip.Object(), Placement::At(Left, {135, 0}, {200, 76}));
  AddText(strip.Object(), std::string(TestAdTexts::OfThisDevice().headline), Placement::Fill(250, 20, 160, 20), 64,
          White, true);
  AddPicture(strip.Object(), "trophy", Placement::At({1, 0.5f}, {-90, 0}, Vec2(110)));
  return root;
}

}  // namespace desktop
