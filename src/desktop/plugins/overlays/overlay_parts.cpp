/*
 * Builds the pieces that the host's overlays are put together from. AddCanvas gives a root,
 * AddPicture and AddText hang children on it or on one another, and MakeButton adds touch
 * behaviour to a picture already made. The close button and the badge are assembled from these
 * same parts.
 */
#include "desktop/plugins/overlays/overlay_parts.h"

#include "desktop/plugins/overlays/modal_overlay.h"
#include "desktop/plugins/overlays/test_ad_texts.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace desktop::overlay {

using namespace engine::ui;

SceneObject& AddCanvas(std::string name, int sortingOrder) {
  Canvas& canvas = Canvas::Create(std::move(name), sortingOrder);
  canvas.systemOverlay = true;
  canvas.Object().KeepAcrossLoads();
  return canvas.Object();
}

Image& AddPicture(SceneObject& parent, const std::string& sprite, const Placement& placement, Color color) {
  Image& image = AnchoredRect::Create("Picture", parent, placement).Object().Add<Image>();
  // The name is given without its folder: "disc" finds "ui/disc".
  if (!sprite.empty()) image.sprite = engine::Sprite::Find("ui/" + sprite);
  image.color = color;
  return image;
}

Text& AddText(SceneObject& parent, const std::string& text, const Placement& placement, int size, Color color,
              bool bold) {
  Text& label = AnchoredRect::Create("Text", parent, placement).Object().Add<Text>();
  label.SetFont(engine::Font::Find("Arial.ttf"));
  label.SetFontSize(size);
  label.SetString(text);
  label.fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
  label.color = color;
  label.reorderLines = label.wrapLines = label.bestFit = true;
  // A caption must not take the touch meant for the button under it.
  label.hitTarget = false;
  return label;
}

void MakeButton(Image& face, std::string name, std::function<void()> onClick) {
  constexpr float PressedScale = 0.95f;
  face.Object().SetName(std::move(name));
  Button& button = face.Object().Add<Button>();
  button.Clicked.Add(&button, std::move(onClick));
  // Sets the scale on each change of look, so letting go brings the face back from 0.95 to 1.
  button.LookChanged.Add(
      &button, [&button] { button.Trans().SetLocalScale(engine::Vec3(button.IsPressed() ? PressedScale : 1)); });
}

void AddCloseAdButton(ModalOverlay& ad) {
  Image& close =
      AddPicture(ad.Object(), "disc", Placement::At(TopRight, {-110, -110}, Vec2(130)), Ink.WithAlpha(0.55f));
  AddPicture(close.Object(), "close", Placement::Fill(28));
  // The reference lasts as long as the button needs it, because the button is part of the ad's own
  // canvas.
  MakeButton(close, "CloseAd", [&ad] { ad.Close(); });
}

void AddTestAdBadge(SceneObject& parent, const Placement& placement) {
  SceneObject& pill = AddPicture(parent, "round_24", placement, Amber).Object();
  AddText(pill, std::string(TestAdTexts::OfThisDevice().badge), Placement::Fill(8), 44, Ink, true);
}

}  // namespace desktop::overlay
