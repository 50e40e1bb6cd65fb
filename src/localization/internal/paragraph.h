#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvory::Localization::Internal {

struct Word {
  /// The marker that stands between two lines.
  static const Word NewLine;

  /// In logical order, markup included. It points into the text that was split.
  std::string_view rawLogicalString = {};
  bool isNonWhitespace = false;
  int advance = 0;
  bool isNewLine = false;
  /// A space or the end of its line followed it in the source.
  bool appendSpace = false;
};

/// A text as measured words, ready to be wrapped. Lengths are in font units.
struct Paragraph {
  /// Words end at white space, which is dropped, and after the full-width comma and stops, which stay.
  /// The text must outlive the paragraph.
  static Paragraph GetLogicalTextStructure(std::string_view text, int spaceWidth,
                                           const std::function<int(std::string_view word)>& measure);

  /// The same words, on a new line wherever one would pass the target length.
  Paragraph GetWrappedText(int targetLineLength) const;
  /// The widest line, counting a space between any two words.
  int WidestLine() const;
  /// The words joined again, in logical order.
  std::string BuildText() const;

  std::vector<Word> words;
  int lines = 0;
  int longestLineLength = 0;
  int longestWordLength = 0;
  int spaceWidth = 0;
};

}  // namespace Halvory::Localization::Internal
