/*
 * Turns JSON text into property trees by recursive descent and writes such trees back as compact
 * JSON. The reading methods share one cursor, a reference to the caller's position, so it shows
 * how far reading came even after an exception. Structure is looked for through Peek, which skips
 * white space first, while string contents are taken character by character so that their spaces
 * survive. Writing relies on the kind recorded for each scalar to decide on quotes.
 */
#include "framework/json/json_parser.h"

#include <algorithm>
#include <charconv>

#include "framework/json/json_property.h"
#include "framework/json/json_utility.h"
#include "framework/logging/log.h"
#include "framework/utility/strings.h"

namespace Halvory::Serialization::Json {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr std::string_view Structure = "{}[],:";
/// How much of the text before an error its message quotes.
constexpr std::size_t QuotedContext = 10;

// Matches JSON's number grammar by cutting parts off the front, so "-0.5e+3" ends up empty and
// passes. After a leading zero no further digits are skipped, hence "012" leaves "12" and fails.
bool IsJsonNumber(std::string_view text) {
  const auto skipOneOf = [&](std::string_view characters) {
    const bool found = !text.empty() && characters.find(text.front()) != std::string_view::npos;
    if (found) text.remove_prefix(1);
    return found;
  };
  const auto skipDigits = [&] {
    const auto count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0;
  };
  skipOneOf("-");
  if (!skipOneOf("0") && !skipDigits()) return false;
  if (skipOneOf(".") && !skipDigits()) return false;
  if (skipOneOf("eE")) {
    skipOneOf("+-");
    if (!skipDigits()) return false;
  }
  return text.empty();
}

class Reader {
 public:
  Reader(std::string_view text, std::size_t& position) : text(text), at(position) {}

  std::shared_ptr<PropertyTree> ReadRoot() {
    if (IsAtEnd()) return nullptr;
    if (!IsAtTree()) RejectCharacter();
    return ReadTree(1);
  }

  void ExpectEnd() {
    if (!IsAtEnd()) RejectCharacter();
  }

 private:
  // Expects the cursor on the opening bracket, as IsAtTree leaves it. The root has depth 1, and
  // the check at each level bounds the stack that nested input can use.
  std::shared_ptr<PropertyTree> ReadTree(int depth) {
    if (depth > JsonParser::MaximumDepth) Reject("Objects and arrays are nested too deeply.");
    auto tree = std::make_shared<PropertyTree>();
    tree->HasSequentialLayout = text[at++] == '[';
    const char closing = tree->HasSequentialLayout ? ']' : '}';
    // An empty tree has to end here, because the loop demands a member after the bracket and after
    // each comma; "[1,]" therefore fails in ReadScalar with an empty value.
    if (Skip(closing)) return tree;
    do {
      PropertyTree::Member member;
      member.key = tree->HasSequentialLayout ? std::to_string(tree->Members().size()) : ReadKey();
      if (IsAtTree()) {
        member.tree = ReadTree(depth + 1);
      } else {
        member.property = ReadScalar();
      }
      tree->SetMember(std::move(member));
    } while (Skip(','));
    if (!Skip(closing)) RejectCharacter();
    return tree;
  }

  std::string ReadKey() {
    if (Peek() != '"') RejectCharacter();
    std::string key = ReadString();
    if (!Skip(':')) RejectCharacter();
    return key;
  }

  // A quoted value is a string whatever it contains. Anything else runs to the next structural
  // character, and white space inside it stays: [1 2] holds the single value "1 2".
  std::shared_ptr<JsonProperty> ReadScalar() {
    if (Peek() == '"') return std::make_shared<JsonProperty>(ReadString());
    const std::size_t start = at;
    while (at < text.size() && Structure.find(text[at]) == std::string_view::npos) {
      if (text[at] == '"')
        Reject("Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
      ++at;
    }
    const std::string value(Utility::Trim(text.substr(start, at - start)));
    // A scalar is only read inside an object or array, so reaching the end of the text means that
    // the closing bracket is missing.
    if (at == text.size() || value.empty()) RejectCharacter();
    return std::make_shared<JsonProperty>(value, TypeOfUnquoted(value));
  }

  // An unrecognized word is logged and kept as a string instead of being rejected, so [abc] is
  // later written back as ["abc"].
  JsonObjectType TypeOfUnquoted(std::string_view value) const {
    if (value == "true" || value == "false") return JsonObjectType::Boolean;
    if (value == "null") return JsonObjectType::Null;
    if (IsJsonNumber(value)) return JsonObjectType::Number;
    Log::ErrorFormat(
        "The value {0} is not a proper unescaped value in JSON. This will throw exceptions in future updates", value);
    return JsonObjectType::String;
  }

  std::string ReadString() {
    std::string value;
    ++at;
    for (char character = Take(); character != '"'; character = Take()) {
      if (character == '\\') {
        value += ReadEscape();
      } else {
        value += character;
      }
    }
    return value;
  }

  // Called with the cursor just past the backslash. Letters and Meanings are parallel: 'n' has
  // index 5, where Meanings holds the line feed.
  std::string ReadEscape() {
    constexpr std::string_view Letters = "\"\\/bfnrt", Meanings = "\"\\/\b\f\n\r\t";
    const char letter = Take();
    if (const auto index = Letters.find(letter); index != std::string_view::npos) return {Meanings[index]};
    if (letter != 'u') {
      throw InvalidJsonFormatException(Format("The incoming character '{0}' ({1}) is not a valid escaped character!",
                                              letter, static_cast<int>(static_cast<unsigned char>(letter))));
    }
    // A character beyond the basic plane is written as two escapes, so a whole run of them is converted together.
    std::u16string units{ReadCodeUnit()};
    while (text.substr(at).starts_with("\\u")) {
      at += 2;
      units += ReadCodeUnit();
    }
    return Utility::FromUtf16(units);
  }

  // The view comes out shorter near the end of the text, so its length is checked along with the
  // parse, which must use up all the digits: "00g1" stops at the 'g'. The cursor moves only on
  // success.
  char16_t ReadCodeUnit() {
    const std::string_view digits = text.substr(at, 4);
    unsigned short unit = 0;
    if (std::from_chars(digits.begin(), digits.end(), unit, 16).ptr != digits.end() || digits.size() != 4) {
      throw InvalidJsonFormatException(
          Format("The incoming unicode sequence '0x{0}' can not be parsed to an integer!", digits));
    }
    at += digits.size();
    return unit;
  }

  // Moves the cursor as well as answering: white space is skipped, and at the end the cursor
  // equals the text's size.
  bool IsAtEnd() {
    at = std::min(text.find_first_not_of(WhiteSpace, at), text.size());
    return at == text.size();
  }

  bool IsAtTree() { return Peek() == '{' || Peek() == '['; }

  /// The next character that is not white space.
  char Peek() {
    if (IsAtEnd()) RejectCharacter();
    return text[at];
  }

  bool Skip(char expected) {
    const bool found = Peek() == expected;
    at += found;
    return found;
  }

  char Take() {
    if (at == text.size()) RejectCharacter();
    return text[at++];
  }

  [[noreturn]] void RejectCharacter() const {
    if (at == text.size()) Reject("The text ends before the value does.");
    if (text[at] == ':') Reject("Read a ':' character, but there is no key before it.");
    Reject(
        Format("Read a '{0}' character, but because currently not parsing neither key, nor value, this is not allowed.",
               text[at]));
  }

  [[noreturn]] void Reject(std::string_view reason) const {
    const std::size_t context = std::min(at, QuotedContext);
    throw InvalidJsonFormatException(
        Format("JSON error at '{0}' '{1}': {2}", at, text.substr(at - context, context), reason));
  }

  std::string_view text;
  std::size_t& at;
};

void WriteTree(const PropertyTree& tree, std::string& json) {
  std::vector<const PropertyTree::Member*> members;
  for (const auto& member : tree.Members()) members.push_back(&member);
  // Only the pointers are reordered, so the tree itself keeps its order: {"a":{},"b":1} is written
  // as {"b":1,"a":{}}.
  if (!tree.HasSequentialLayout) std::ranges::stable_partition(members, [](auto* member) { return !member->tree; });

  json += tree.HasSequentialLayout ? '[' : '{';
  for (const PropertyTree::Member* member : members) {
    if (member != members.front()) json += ',';
    if (!tree.HasSequentialLayout) json += JsonUtility::Quote(member->key) + ':';
    if (member->tree) {
      WriteTree(*member->tree, json);
    } else if (JsonProperty::TypeOf(*member->property) == JsonObjectType::String) {
      json += JsonUtility::Quote(member->property->Value());
    } else {
      json += member->property->Value();
    }
  }
  json += tree.HasSequentialLayout ? ']' : '}';
}

}  // namespace

std::shared_ptr<PropertyTree> JsonParser::ParseJsonToPropertyTree(std::string_view text, std::size_t& position) {
  return Reader(text, position).ReadRoot();
}

std::shared_ptr<PropertyTree> JsonParser::ParseJsonToPropertyTree(std::string_view text) {
  std::size_t position = 0;
  Reader reader(text, position);
  auto tree = reader.ReadRoot();
  // ReadRoot stops right after the closing bracket. For blank text it returns null with the cursor
  // at the end, so this check passes and the result is null.
  reader.ExpectEnd();
  return tree;
}

std::string JsonParser::GetJsonFromPropertyTree(const PropertyTree& tree) {
  std::string json;
  WriteTree(tree, json);
  return json;
}

}  // namespace Halvory::Serialization::Json
