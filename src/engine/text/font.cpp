/*
 * Loads the font table and shapes lines of text with a chain of faces. Find reads the table on its
 * first call and hands out pointers into it, which stay valid because entries are never removed.
 * Shape cuts a line into runs of one face and one script, and passes the pen from each run to the
 * next. Advance measures by shaping and keeps just the pen's end.
 */
#include "engine/text/font.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <cmath>
#include <map>

#include "engine/data/data.h"
#include "engine/data/resources.h"
#include "engine/support/console.h"
#include "engine/text/font_face.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using FontTable = std::map<std::string, std::unique_ptr<Font>, std::less<>>;

FontTable LoadFonts() try {
  FontTable fonts;
  const Data table = Data::Load("fonts/fonts.json");
  for (const std::string& key : table.Keys()) {
    std::vector<std::unique_ptr<FontFace>> faces;
    for (const Data& face : table[key].List("faces")) {
      const std::string path = Resources::Path("fonts/" + face["file"].As<std::string>());
      const FontFace::Adjustments adjustments{face.Get("embolden", 0.f), face.Get("wordSpacing", 0.f)};
      faces.push_back(std::make_unique<FontFace>(path, adjustments));
    }
    const float lineHeight = table[key]["lineHeight"].As<float>();
    // The faces keep the order of the list, and FaceFor searches them in that order.
    fonts[key] = std::make_unique<Font>(key.substr(0, key.rfind('.')), lineHeight, std::move(faces));
  }
  return fonts;
} catch (const DataError& error) {
  // One bad entry gives up the whole table, so every later lookup finds nothing.
  Console::Error(error.what());
  return {};
}

bool IsNeverDrawn(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsCombiningMark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

/// Digits, punctuation and marks belong to no script of their own and go with their neighbours.
UScriptCode ScriptOf(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return script == USCRIPT_INHERITED ? USCRIPT_COMMON : script;
}

}  // namespace

const Font* Font::Find(std::string_view resourceName) {
  static FontTable fonts = LoadFonts();
  const auto found = fonts.find(resourceName);
  if (found != fonts.end()) return found->second.get();
  Console::Error("There is no font named '" + std::string(resourceName) + "'.");
  // The null entry makes the next lookup of this name succeed quietly, so the error is not logged
  // again.
  fonts.emplace(resourceName, nullptr);
  return nullptr;
}

Font::Font(std::string name, float lineHeightFactor, std::vector<std::unique_ptr<FontFace>> faces)
    : name(std::move(name)), lineHeightFactor(lineHeightFactor), faces(std::move(faces)) {}

Font::~Font() = default;

float Font::CapHeight() const { return faces.empty() ? 0 : faces.front()->CapHeight(); }

// Asking a face opens its file, so a character that none of them has opens the whole chain.
const FontFace* Font::FaceFor(char32_t character) const {
  for (const auto& face : faces) {
    if (face->Has(character)) return face.get();
  }
  return nullptr;
}

bool Font::HasCharacter(char32_t character) const { return IsNeverDrawn(character) || FaceFor(character); }

int Font::Advance(std::string_view text, int size, FontStyle style) const {
  // Kept between calls to reuse its memory, which relies on the main thread being the only caller.
  static std::vector<ShapedGlyph> glyphs;
  glyphs.clear();
  // A pen at 1.234 and a size of 20 give 24.68, so 25.
  return static_cast<int>(std::ceil(Shape(utf8::Decode(text), style, 0, glyphs) * static_cast<float>(size)));
}

float Font::Shape(std::u32string_view text, FontStyle style, float pen, std::vector<ShapedGlyph>& glyphs) const {
  if (faces.empty()) return pen;
  // The shaper takes runs of one face and one script.
  const FontFace* runFace = faces.front().get();
  UScriptCode runScript = USCRIPT_COMMON;
  size_t runStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Such characters stay in the current run, so that a mark is shaped together with its base
    // letter.
    if (IsNeverDrawn(text[i]) || (IsCombiningMark(text[i]) && runFace->Has(text[i]))) continue;
    const FontFace* face = FaceFor(text[i]);
    // When no face has the character, the first one stands in with its glyph for missing
    // characters.
    if (!face) face = faces.front().get();
    const UScriptCode script = ScriptOf(text[i]);
    // Common characters never split a run: in Latin letters, digits, then Cyrillic letters, the
    // cut falls before the first Cyrillic letter.
    const bool changesScript = script != USCRIPT_COMMON && runScript != USCRIPT_COMMON && script != runScript;
    if (face != runFace || changesScript) {
      // The run is empty if the very first character needs another face; the pen then comes back
      // unchanged.
      pen = runFace->Shape(text.substr(runStart, i - runStart), style, pen, glyphs);
      runFace = face;
      runScript = USCRIPT_COMMON;
      runStart = i;
    }
    if (script != USCRIPT_COMMON) runScript = script;
  }
  return runFace->Shape(text.substr(runStart), style, pen, glyphs);
}

}  // namespace engine
