/*
 * Fades a Graphic by moving its colour toward Target() frame by frame, with the component enabled
 * only while a fade runs. The public calls run Init() first, so they also work before OnCreate().
 */
#include "game/flow/animation/gui_image_anim.h"

#include "engine/ui/button.h"

namespace game {

using namespace engine;

namespace {

/// The difference in opacity at which a fade ends.
constexpr float ArrivalAlpha = 0.03f;

}  // namespace

void GuiImageAnim::Init() {
  if (image) return;
  image = Get<ui::Graphic>();
  button = Get<ui::Button>();
  showColor = image->color;
  SetEnabled(false);
  // Must come after showColor is read, because hiding makes the image transparent. The Init()
  // inside it returns at once, as image is already set.
  if (hideImmediatelyAtAwake) HideImmediately();
}

void GuiImageAnim::Show() {
  Aim(true);
  StartFade();
  SetPresent(true);
}

void GuiImageAnim::ShowWithoutAnim() {
  Aim(true);
  image->color = Target();
  SetPresent(true);
}

void GuiImageAnim::Hide() {
  Aim(false);
  StartFade();
}

void GuiImageAnim::HideImmediately() {
  Aim(false);
  image->color = Target();
  SetEnabled(false);
  SetPresent(false);
}

void GuiImageAnim::SetColor(Color newShowColor) {
  Init();
  showColor = newShowColor;
  image->color = Target();
}

void GuiImageAnim::OnFrame() {
  if (std::abs(image->color.a - Target().a) > ArrivalAlpha) {
    // The growing share applies to what is left: at speed 0.5, a frame 0.2 s into the fade covers
    // 10% of the remaining difference.
    image->color = Lerp(image->color, Target(), static_cast<float>(Time::PreciseRealNow() - fadeStart) * speed);
    return;
  }
  SetEnabled(false);
  show ? ShowWithoutAnim() : HideImmediately();
}

void GuiImageAnim::Aim(bool shown) {
  Init();
  show = shown;
  if (button) button->SetInteractable(shown);
}

void GuiImageAnim::StartFade() {
  fadeStart = Time::PreciseRealNow();
  SetEnabled(true);
}

void GuiImageAnim::SetPresent(bool present) {
  image->SetEnabled(present);
  if (disableObjectOnHide) Object().SetActive(present);
}

}  // namespace game
