#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;

/// Bold and italic are made from the font's own outlines, by thickening and slanting them.
enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

constexpr bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }
constexpr bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }

/// A glyph of one face and where it stands, in fractions of the font size from the start of the baseline.
struct ShapedGlyph {
  const FontFace* face = nullptr;
  uint32_t index = 0;
  float x = 0;
  float y = 0;
};

/// A named chain of faces: each character is drawn by the first face that has it. Fonts are listed in the resource
/// `fonts/fonts.json`, live as long as the process, and open a face only when a character needs it.
/// Nothing here needs a graphics context. Main thread only.
class Font {
 public:
  /// The font listed under that name; a name that is not listed is logged once and gives null.
  static const Font* Find(std::string_view resourceName);

  Font(std::string name, float lineHeightFactor, std::vector<std::unique_ptr<FontFace>> faces);
  ~Font();

  /// The listed name without a file ending.
  const std::string& Name() const { return name; }
  /// The size at which `LineHeight` is stated.
  static constexpr int Size() { return 100; }
  /// From one baseline to the next, at the font's own size.
  float LineHeight() const { return lineHeightFactor * Size(); }
  /// The height of a capital letter, as a fraction of the font size.
  float CapHeight() const;

  /// Characters that are never drawn, such as direction marks, count as present.
  bool HasCharacter(char32_t character) const;

  /// How far one line of text moves the pen at that size, rounded up.
  int Advance(std::string_view text, int size, FontStyle style = FontStyle::Normal) const;

  /// Appends the glyphs of one line, starting at `pen`, and returns where the pen ends. The text must be in visual
  /// order already: it is kerned and its clusters are formed, but it is never turned round.
  float Shape(std::u32string_view text, FontStyle style, float pen, std::vector<ShapedGlyph>& glyphs) const;

 private:
  const FontFace* FaceFor(char32_t character) const;

  std::string name;
  float lineHeightFactor;
  std::vector<std::unique_ptr<FontFace>> faces;
};

}  // namespace engine
