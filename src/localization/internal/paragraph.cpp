/*
 * Cuts logical text into measured words, wraps them to a width and joins them into a string again.
 * A line break is an entry of its own in the word list, so one flat list carries both words and
 * lines. The words are views into the text that was passed in, which must outlive the paragraph
 * and its wrapped copies.
 */
#include "localization/internal/paragraph.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "framework/utility/text_utility.h"
#include "localization/internal/text_pipeline.h"

namespace Halvory::Localization::Internal {
namespace {

// A line may break after these full-width East Asian marks. The mark stays with the word before
// it, and no space is added.
constexpr std::u32string_view inclusiveWordSplitChars = U"\uFF0C\u3002\u3001";
// These are dropped from the words. The no-break space is not among them, so it holds its
// neighbours together.
constexpr std::u32string_view exclusiveWordSplitChars = U" \n\r\f";

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
    lines.push_back(text.substr(0, end));
    // "\r\n" counts as one break, but "\n\n" as two with an empty line between them.
    text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
  }
  lines.push_back(text);
  return lines;
}

/// The words of one line, not yet measured.
std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  size_t start = 0;
  const auto endWord = [&](size_t end, size_t nextStart, bool appendSpace) {
    // An empty range makes no word, so the two spaces in "a  b" shrink to one.
    if (end > start) words.push_back({.rawLogicalString = line.substr(start, end - start), .appendSpace = appendSpace});
    start = nextStart;
  };
  for (size_t next = 0; next < line.size();) {
    const size_t at = next;
    const char32_t c = engine::utf8::Next(line, next);
    if (inclusiveWordSplitChars.find(c) != std::u32string_view::npos) endWord(next, next, false);
    if (exclusiveWordSplitChars.find(c) != std::u32string_view::npos) endWord(at, next, true);
  }
  endWord(line.size(), line.size(), true);
  return words;
}

}  // namespace

const Word Word::NewLine{.isNewLine = true};

Paragraph Paragraph::GetLogicalTextStructure(std::string_view text, int spaceWidth,
                                             const std::function<int(std::string_view)>& measure) {
  Paragraph paragraph;
  paragraph.spaceWidth = spaceWidth;
  for (std::string_view line : SplitLines(text)) {
    if (paragraph.lines++ > 0) paragraph.words.push_back(Word::NewLine);
    // Starts one space below zero because each word adds a space in front of itself: widths 10 and
    // 20 with a space of 4 give -4 + 14 + 24 = 34.
    int lineLength = -spaceWidth;
    for (Word& word : SplitWords(line)) {
      word.isNonWhitespace =
          !std::ranges::all_of(engine::utf8::Decode(word.rawLogicalString), engine::utf8::IsWhiteSpace);
      // A lone tab is a word too, as tabs do not split; white space like that is not measured.
      if (word.isNonWhitespace) word.advance = measure(word.rawLogicalString);
      lineLength += spaceWidth + word.advance;
      paragraph.longestWordLength = std::max(paragraph.longestWordLength, word.advance);
      paragraph.words.push_back(word);
    }
    paragraph.longestLineLength = std::max(paragraph.longestLineLength, lineLength);
  }
  return paragraph;
}

Paragraph Paragraph::GetWrappedText(int targetLineLength) const {
  Paragraph wrapped{{}, words.empty() ? 0 : 1, 0, longestWordLength, spaceWidth};
  int lineWidth = 0;
  int pendingSpace = 0;
  for (const Word& word : words) {
    if (!word.isNewLine && !word.isNonWhitespace) continue;
    // With a target of 50, a space of 5 and three words of 20, the line grows to 20, then 45; the
    // third would make 70 and starts a new line. The target should be no less than the longest
    // word, since a wider one gets a break in front of it even at the start of a line.
    if (word.isNewLine || lineWidth + pendingSpace + word.advance > targetLineLength) {
      wrapped.words.push_back(Word::NewLine);
      ++wrapped.lines;
      lineWidth = pendingSpace = 0;
    }
    if (word.isNewLine) continue;
    wrapped.words.push_back(word);
    lineWidth += pendingSpace + word.advance;
    pendingSpace = word.appendSpace ? spaceWidth : 0;
    wrapped.longestLineLength = std::max(wrapped.longestLineLength, lineWidth);
  }
  return wrapped;
}

int Paragraph::WidestLine() const {
  int widest = 0;
  int lineWidth = 0;
  for (const Word& word : words) {
    if (word.isNewLine) lineWidth = 0;
    if (word.isNonWhitespace) lineWidth += (lineWidth > 0 ? spaceWidth : 0) + word.advance;
    widest = std::max(widest, lineWidth);
  }
  return widest;
}

std::string Paragraph::BuildText() const {
  // The first character of the first word settles the direction for the whole paragraph.
  const bool rightToLeft =
      !words.empty() && Utility::TextUtility::IsCharacterRAndAlCat(words.front().rawLogicalString, 0);
  std::string text;
  bool spaceIsDue = false;
  for (const Word& word : words) {
    if (word.isNewLine) {
      text += '\n';
      // Keeps a later line right-to-left even if wrapping made it begin with a number or a Latin
      // word.
      if (rightToLeft) text += RightToLeftMark;
    } else {
      // A space is held back until the next word arrives, so none is left hanging before a line
      // break.
      if (spaceIsDue) text += ' ';
      text += word.rawLogicalString;
    }
    spaceIsDue = word.appendSpace;
  }
  return text;
}

}  // namespace Halvory::Localization::Internal
