/*
 * Markup becomes two parallel sequences: decoded characters and one look for each of them. The
 * parser walks the bytes, and at each position either consumes a whole tag, which changes the set
 * of open tags, or decodes one character and stores the look in force at that point. Stripping
 * tags runs the same parser and drops the looks, so both agree on what a tag is.
 */
#include "engine/text/rich_text.h"

#include <cctype>

#include "engine/text/utf8.h"

namespace engine {
namespace {

/// The tag that `text` starts with, brackets included; empty when it starts with anything else.
std::string_view LeadingTag(std::string_view text) {
  if (!text.starts_with('<')) return {};
  const size_t nameStart = text.starts_with("</") ? 2 : 1;
  const auto isTagCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '=' || c == '#'; };
  // At least one tag character must follow the bracket, so "<>" and "a < b" stay text.
  size_t end = nameStart;
  while (end < text.size() && isTagCharacter(static_cast<unsigned char>(text[end]))) ++end;
  return end > nameStart && text.substr(end).starts_with('>') ? text.substr(0, end + 1) : std::string_view();
}

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  explicit OpenTags(FontStyle style) : bold(IsBold(style)), italic(IsItalic(style)) {}

  void Apply(std::string_view tag) {
    // A count rather than a flag: in "<b><b>x</b>y" the y is still bold. A closing tag with
    // nothing open changes nothing, but a bold base style counts as one open tag, so "</b>" ends
    // it.
    bold += (tag == "<b>") - (tag == "</b>" && bold > 0);
    italic += (tag == "<i>") - (tag == "</i>" && italic > 0);
    constexpr std::string_view colorTag = "<color=";
    // For "<color=#ff0000>", 15 characters less 7 and the bracket leave "#ff0000". Whatever the
    // parse yields is pushed, so each closing tag undoes its own opening one.
    if (tag.starts_with(colorTag))
      colors.push_back(Color::Parse(tag.substr(colorTag.size(), tag.size() - colorTag.size() - 1)));
    if (tag == "</color>" && !colors.empty()) colors.pop_back();
  }

  CharacterLook Look() const {
    const FontStyle upright = bold ? FontStyle::Bold : FontStyle::Normal;
    const FontStyle slanted = bold ? FontStyle::BoldAndItalic : FontStyle::Italic;
    return {italic ? slanted : upright, colors.empty() ? std::nullopt : colors.back()};
  }

 private:
  int bold;
  int italic;
  std::vector<std::optional<Color>> colors;
};

}  // namespace

RichText RichText::Plain(std::string_view text, FontStyle style) {
  RichText plain{utf8::Decode(text), {}};
  plain.looks.assign(plain.characters.size(), {style, std::nullopt});
  return plain;
}

RichText RichText::Parse(std::string_view text, FontStyle style) {
  RichText parsed;
  OpenTags open(style);
  for (size_t position = 0; position < text.size();) {
    if (const std::string_view tag = LeadingTag(text.substr(position)); !tag.empty()) {
      open.Apply(tag);
      position += tag.size();
    } else {
      parsed.characters += utf8::Next(text, position);
      parsed.looks.push_back(open.Look());
    }
  }
  return parsed;
}

std::string RichText::WithoutTags(std::string_view text) {
  return utf8::Encode(Parse(text, FontStyle::Normal).characters);
}

}  // namespace engine
