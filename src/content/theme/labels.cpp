/*
 * Creates the theme's text. NewLabel sets up font, size and colour, and DisplayLabel adds an
 * outline to that; the public functions choose one of the two and then set either a translation
 * key or a literal. CoinAmount also attaches a component that keeps its coin next to the number.
 */
#include "content/theme/labels.h"

#include "content/theme/shapes.h"
#include "engine/text/font.h"
#include "engine/ui/layout.h"
#include "engine/ui/outline.h"

namespace content::theme {

using namespace engine;

namespace {

Label& NewLabel(SceneObject& parent, const Placement& place, std::string_view font, int size, Color color) {
  auto& label = Group(parent, "Label", place).Add<Label>();
  label.SetFont(Font::Find(font));
  label.SetDefaultFontSize(size);
  label.color = color;
  return label;
}

Label& DisplayLabel(SceneObject& parent, const Placement& place, int size, Color color) {
  Label& label = NewLabel(parent, place, "Display", size, color);
  auto& outline = label.Object().Add<ui::Outline>();
  outline.color = Ink;
  // The outline grows with the type: size 50 gets a width of 5 and a depth of 3.
  outline.width = 2.5f + size * 0.05f;
  outline.depth = size * 0.06f;
  return label;
}

/// Keeps a coin just left of a centred number, and the two together in the middle.
class CoinBesideNumber : public Component {
 public:
  Ref<Label> number;
  Ref<ui::AnchoredRect> coin;

 private:
  static constexpr float Gap = 0.16f;  ///< Of the coin's width.

  // Repeated every frame, since the number's width changes with its text.
  void OnLateFrame() override {
    // The number's area is shifted right by half a coin and half a gap, and this shifts the coin
    // left to balance it. For a coin 100 wide and a number 200 wide, the coin's centre is at -108,
    // so it spans -158 to -58; the number spans -42 to 158. That leaves a gap of 16 and centres
    // the pair.
    coin->SetAnchoredPosition({-number->Layout().Width() / 2 - coin->Width() * Gap / 2, 0});
  }
};

}  // namespace

Label& Caption(SceneObject& parent, std::string key, const Placement& place, int size, Color color) {
  Label& label = DisplayLabel(parent, place, size, color);
  label.SetCaseFormat(Halvory::Utility::TextCaseFormat::UpperCase);
  label.SetText(std::move(key));
  return label;
}

Label& Number(SceneObject& parent, std::string text, const Placement& place, int size, Color color) {
  Label& label = DisplayLabel(parent, place, size, color);
  // No case format is set here, so a literal keeps its letters as given.
  label.SetTextDirectly(std::move(text));
  return label;
}

Label& Paragraph(SceneObject& parent, std::string key, const Placement& place, int size, Color color) {
  Label& label = NewLabel(parent, place, "Body", size, color);
  label.SetWrapping(Halvory::Localization::WrapMode::Allowed);
  label.SetText(std::move(key));
  return label;
}

Label& CoinAmount(SceneObject& parent, const Placement& place, int size, Color color) {
  SceneObject& amount = Group(parent, "Amount", place);
  const float coinSize = size * 1.05f;
  auto& pair = amount.Add<CoinBesideNumber>();
  pair.coin = Icon(amount, "coin", Sized(coinSize, coinSize)).Area();
  // The factor 1.16 is one coin plus CoinBesideNumber's Gap; change the two together or the pair
  // drifts off centre.
  pair.number = Number(amount, "0", Fill(coinSize * 1.16f, 0, 0, 0), size, color);
  return *pair.number;
}

}  // namespace content::theme
