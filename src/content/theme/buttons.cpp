/*
 * Assembles the theme's buttons and the check box from slabs, icons and captions. The button
 * factories go through PushButton to MakeButton, which adds the control, its hit area, a
 * ButtonLook and a named content group; FaceOf then finds that group, and each factory fills it.
 * ButtonLook listens to the control and redraws the slab whenever its look changes.
 */
#include "content/theme/buttons.h"

#include "content/theme/labels.h"
#include "game/flow/shell/back_button_handler.h"

namespace content::theme {

using namespace engine;

namespace {

// Four units of the side stay visible when the button is fully pressed.
constexpr float PressDepth = SlabDepth - 4;
constexpr const char* ContentName = "Content";

float HeightOf(SceneObject& object) { return ui::AnchoredRect::Of(object).Height(); }

void CaptionFace(const ui::Button& button, std::string key) {
  SceneObject& face = FaceOf(button);
  // The type size follows the face's height up to a limit: a face 100 high gets 52, and from about
  // 146 upwards it stays at 76.
  Caption(face, std::move(key), Fill(26, 6, 26, 2), RoundToInt(std::min(HeightOf(face) * 0.52f, 76.f)));
}

}  // namespace

void ButtonLook::OnCreate() {
  // Needs a control on the same object, and the slab must be filled in by the time this runs,
  // since Refresh moves and paints it at once.
  Get<ui::Control>()->LookChanged.Add(this, &ButtonLook::Refresh);
  Refresh();
}

void ButtonLook::Refresh() {
  const ui::Control& control = *Get<ui::Control>();
  slab.Sink(control.IsPressed() ? PressDepth : 0);
  // Without greysOut a disabled control keeps its own tone.
  slab.SetTone(greysOut && !control.Interactable() ? tones::Grey : tone);
}

ui::Button& PushButton(SceneObject& parent, std::string name, const Placement& place, const Tone& tone) {
  SceneObject& object = Group(parent, std::move(name), place);
  return MakeButton(object, object, tone);
}

ui::Button& MakeButton(SceneObject& object, SceneObject& body, const Tone& tone) {
  auto& button = object.Add<ui::Button>();
  // The hit area is on the body, so when that is a slide, the touchable area moves with what is
  // seen.
  button.targetGraphic = body.Add<ui::HitArea>();

  // Measured on the object, which must have its size by now. A height of 100 gives a radius of 27;
  // from about 163 it stays at 44.
  const float radius = std::min(HeightOf(object) * 0.27f, 44.f);
  auto& look = object.Add<ButtonLook>();
  look.tone = tone;
  look.slab = RaisedSlab(body, Fill(), tone, radius);
  SceneObject& face = look.slab.face->Object();
  // The gloss hangs 6 below the face's top edge and stops 8 short of either side.
  const Placement gloss{{0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {-16, std::min(HeightOf(face) * 0.45f, 70.f)}};
  RoundBox(face, gloss, White.WithAlpha(0.4f), radius - 12).lowerTint = White.WithAlpha(0.1f);
  // Created after the gloss so that the content lies over it. FaceOf looks it up by this name.
  Group(face, ContentName);
  return button;
}

// Works only for controls that MakeButton has built; a check box has no such child.
SceneObject& FaceOf(const ui::Control& button) { return *button.Object().FindChild(ContentName); }

ui::Button& GreysOut(ui::Button& button) {
  // Only sets the flag; the colour follows at the next Refresh.
  button.Get<ButtonLook>()->greysOut = true;
  return button;
}

ui::Button& TextButton(SceneObject& parent, std::string name, std::string key, const Placement& place,
                       const Tone& tone) {
  ui::Button& button = PushButton(parent, std::move(name), place, tone);
  CaptionFace(button, std::move(key));
  return button;
}

ui::Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, const Placement& place,
                       const Tone& tone) {
  ui::Button& button = PushButton(parent, std::move(name), place, tone);
  Icon(FaceOf(button), icon, Fill(HeightOf(FaceOf(button)) * 0.08f));
  return button;
}

ui::Button& MenuButton(SceneObject& parent, std::string name, std::string_view icon, std::string key,
                       const Placement& place, const Tone& tone) {
  ui::Button& button = PushButton(parent, std::move(name), place, tone);
  SceneObject& face = FaceOf(button);
  // The icon starts 42 above the face's bottom while the caption reaches from 4 to 50, so they
  // overlap by 8 units.
  Icon(face, icon, Fill(12, 42, 12, -2));
  Caption(face, std::move(key), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-14, 46}}, 34);
  return button;
}

ui::Button& VideoButton(SceneObject& parent, std::string name, const Placement& place, std::string key) {
  ui::Button& button = PushButton(parent, std::move(name), place, tones::Purple);
  SceneObject& content = FaceOf(button);
  const float sign = std::min(HeightOf(content) * 0.76f, 110.f);
  const float margin = sign * 0.2f;
  // The sign goes on the content's parent, because the content itself is narrowed next and would
  // carry the sign along. With a height of 100 the sign is 76 wide, its margin is 15.2, and the
  // content begins at 81.2.
  Icon(*content.Parent(), "video", Left(margin + sign / 2, 0, sign, sign));
  ui::AnchoredRect::Of(content).Place(Fill(margin + sign - 10, 0, 0, 0));
  if (!key.empty()) CaptionFace(button, std::move(key));
  return button;
}

ui::Toggle& CheckBox(SceneObject& parent, std::string name, std::string key, const Placement& place) {
  SceneObject& object = Group(parent, std::move(name), place);
  // Covers the caption as well as the box, so a tap on either one toggles.
  object.Add<ui::HitArea>();
  SceneObject& box = RoundBox(object, Left(55, 0, 84, 84), Ink).Object();
  RoundBox(box, Fill(RimWidth), White, 18);
  auto& toggle = object.Add<ui::Toggle>();
  // The tick is 96 wide in a box of 84, so it sticks out over the rim on purpose of its size, and
  // it starts switched off.
  toggle.onLook = Icon(box, "check", Centre(6, 8, 96, 96), Mint).Object();
  toggle.onLook->SetActive(false);
  Label& caption = Caption(object, std::move(key), Fill(120, 0, 10, 0), 38);
  caption.alignment.x = 0;
  // A long caption takes two lines rather than shrinking.
  caption.SetWrapping(Halvory::Localization::WrapMode::Allowed);
  return toggle;
}

ui::Button& AnswersBackKey(ui::Button& button) {
  button.Object().Add<game::BackButtonHandler>();
  return button;
}

}  // namespace content::theme
