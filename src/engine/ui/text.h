#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// Draws a string that is already in visual order, with the rim of an `Outline` on the same object.
/// It is shaped again only when something that shapes it has changed.
class Text : public Graphic {
 public:
  const std::string& String() const { return string; }
  virtual void SetString(std::string value);

  /// Nothing is drawn without one.
  const engine::Font* Font() const { return font; }
  virtual void SetFont(const engine::Font* value) { font = value; }

  /// In canvas units.
  int FontSize() const { return fontSize; }
  virtual void SetFontSize(int value) { fontSize = value; }

  /// The lines as they are drawn now.
  const TextLayout& Layout();
  Vec2 PreferredSize() override;
  void Draw(const DrawContext& context) override;

  /// Where the text sits in its rectangle, in fractions from the lower left.
  Vec2 alignment{0.5f};
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  /// Tags such as <b> and <color=#ffcc00> are drawn as markup.
  bool supportRichText = false;
  /// For a string that is still in reading order: right-to-left text is turned line by line, after wrapping.
  bool reorderLines = false;
  /// Lines break at the rectangle's width instead of overflowing it.
  bool wrapLines = false;
  /// Lines that overflow the rectangle's height are left out.
  bool truncateLines = false;
  /// The font shrinks until the text fits the rectangle.
  bool bestFit = false;

 protected:
  /// Thins the outline along with a font that a subclass has shrunk.
  float outlineScale = 1;

 private:
  /// Everything but the string that decides the layout.
  struct LayoutInput {
    TextFormat format;
    std::optional<float> maxHeight;
    std::optional<Vec2> fitInto;

    bool operator==(const LayoutInput&) const = default;
  };

  TextFormat Format() const;
  void LayOut(const LayoutInput& input);

  std::string string;
  const engine::Font* font = nullptr;
  int fontSize = 48;

  TextLayout layout;
  std::optional<LayoutInput> laidOutFor;
  TextMesh mesh;
  std::optional<TextMesh::Options> meshBuiltFor;
};

}  // namespace engine::ui
