/*
 * Text is turned into shaped glyphs grouped in lines. The constructor resolves markup, splits at
 * line feeds and carriage returns, and hands each paragraph on to be wrapped; every line is then
 * optionally reordered and shaped in spans of equal look. Glyphs and looks are parallel, and lines
 * index into both, so lines are added and removed only at the end. Wrapping relies on this: it
 * measures a candidate line by adding it, reading its width and taking it away again.
 */
#include "engine/text/text_layout.h"

#include <unicode/brkiter.h>

#include <algorithm>
#include <memory>

#include "engine/text/bidi.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// The offsets at which Unicode allows a new line to start, in order. The last is the text's length.
std::vector<size_t> BreakOpportunities(std::u32string_view text) {
  static const std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::BreakIterator>(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  }();
  // Without an iterator the end is the only opportunity, so a paragraph stays on one line.
  if (!breaker) return {text.size()};

  icu::UnicodeString units;
  for (char32_t c : text) units.append(static_cast<UChar32>(c));
  breaker->setText(units);
  std::vector<size_t> offsets;
  for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next()) {
    // ICU counts UTF-16 units while characters and looks are counted in code points. An emoji such
    // as U+1F600 is two units but one character, so the offset is converted.
    offsets.push_back(static_cast<size_t>(units.countChar32(0, at)));
  }
  return offsets;
}

/// The line in visual order; none if it is in that order already.
std::optional<RichText> Reordered(std::u32string_view line, FontStyle style) {
  const std::string logical = utf8::Encode(line);
  const std::string visual = bidi::LogicalToVisual(logical);
  return visual == logical ? std::nullopt : std::optional(RichText::Plain(visual, style));
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format) {
  // Written as a negation so that a NaN size is turned away too. The layout then has no lines, and
  // its width and height are 0.
  if (!format.font || !(format.size > 0) || text.empty()) return;
  size = format.size;
  lineHeight = format.font->LineHeight() / Font::Size() * size;
  lineStep = lineHeight * format.lineSpacing;
  capHeight = format.font->CapHeight() * size;

  RichText rich = format.richText ? RichText::Parse(text, format.style) : RichText::Plain(text, format.style);
  std::u32string& characters = rich.characters;
  // One character for one, so the looks still match.
  std::ranges::replace(characters, U'\t', U' ');
  // The bound is inclusive so that a final line break yields an empty last line: for "a\n" the
  // second round has begin and end at 2.
  for (size_t begin = 0; begin <= characters.size();) {
    const size_t end = std::min(characters.find_first_of(U"\r\n", begin), characters.size());
    AddParagraph(rich, begin, end, format);
    begin = end + (characters.compare(end, 2, U"\r\n") == 0 ? 2 : 1);
  }
}

void TextLayout::AddParagraph(const RichText& text, size_t begin, size_t end, const TextFormat& format) {
  // The whole paragraph is tried as one line first, which spares short texts the search for
  // breaks.
  const float width = AddLine(text, begin, end, format).width;
  if (!format.wrapWidth || width <= *format.wrapWidth || begin == end) return;
  RemoveLastLine();

  // White space at the end of a line counts neither for its width nor for its glyphs.
  const auto addTrimmedLine = [&](size_t from, size_t to) {
    while (to > from && utf8::IsWhiteSpace(text.characters[to - 1])) --to;
    return AddLine(text, from, to, format).width;
  };
  size_t lineStart = begin;
  size_t lineEnd = begin;
  // Greedy: `lineEnd` is the last opportunity passed, and the line is closed there once the next
  // no longer fits. With a limit of 10 and characters 1 wide, "aaaa bbbb cccc" offers 5, 10 and
  // 14; the trimmed widths are 4, 9 and 14, so the line ends at 10 and the next begins there. A
  // word wider than the limit is not split: with `lineEnd` still at `lineStart` nothing is closed,
  // and it gets a line of its own.
  for (size_t offset : BreakOpportunities(std::u32string_view(text.characters).substr(begin, end - begin))) {
    const bool fits = addTrimmedLine(lineStart, begin + offset) <= *format.wrapWidth;
    RemoveLastLine();
    if (!fits && lineEnd > lineStart) {
      addTrimmedLine(lineStart, lineEnd);
      lineStart = lineEnd;
    }
    lineEnd = begin + offset;
  }
  addTrimmedLine(lineStart, end);
}

// The reference points into `lines` and holds only until that vector changes, so callers read the
// width at once.
const TextLayout::Line& TextLayout::AddLine(const RichText& text, size_t begin, size_t end, const TextFormat& format) {
  const size_t firstGlyph = glyphs.size();
  const auto reordered =
      format.reorderLines ? Reordered(text.characters.substr(begin, end - begin), format.style) : std::nullopt;
  const float width = reordered ? ShapeSpans(*reordered, 0, reordered->characters.size(), *format.font)
                                : ShapeSpans(text, begin, end, *format.font);
  return lines.emplace_back(Line{firstGlyph, glyphs.size(), width * size});
}

float TextLayout::ShapeSpans(const RichText& text, size_t begin, size_t end, const Font& font) {
  float pen = 0;
  while (begin < end) {
    const CharacterLook& look = text.looks[begin];
    size_t spanEnd = begin + 1;
    while (spanEnd < end && text.looks[spanEnd] == look) ++spanEnd;
    pen = font.Shape(std::u32string_view(text.characters).substr(begin, spanEnd - begin), look.style, pen, glyphs);
    // Shaping need not give one glyph for each character, so the looks grow to the number of
    // glyphs, not of characters.
    looks.resize(glyphs.size(), look);
    begin = spanEnd;
  }
  return pen;
}

// Needs at least one line.
void TextLayout::RemoveLastLine() {
  glyphs.resize(lines.back().firstGlyph);
  looks.resize(glyphs.size());
  lines.pop_back();
}

float TextLayout::Width() const { return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width; }

float TextLayout::Height() const {
  return lines.empty() ? 0 : lineHeight + lineStep * static_cast<float>(lines.size() - 1);
}

float TextLayout::Baseline(size_t line) const {
  // With a line height of 20 and capitals 14 high the first baseline is at 17, which leaves 3
  // above the capitals and 3 below.
  return (lineHeight + capHeight) / 2 + lineStep * static_cast<float>(line);
}

void TextLayout::Truncate(float maxHeight) {
  while (lines.size() > 1 && Height() > maxHeight) RemoveLastLine();
}

}  // namespace engine
