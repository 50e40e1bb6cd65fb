/*
 * Wraps a parsed JSON document in small read-only handles that check each value's kind as it is
 * read. Parse builds one shared document, and every Data holds a share of it plus a pointer to a
 * node inside. The accessors hand out further handles or converted values, and problems with a
 * value go through Fail, which searches the document for the node's path. The tree must therefore
 * never change or move after parsing.
 */
#include "engine/data/data.h"

#include <nlohmann/json.hpp>

#include "engine/data/files.h"
#include "engine/data/resources.h"

namespace engine {

using Json = nlohmann::json;

struct Data::Document {
  std::string name;
  Json root;
};

namespace {

// Also bounds the recursion of PathTo.
constexpr int DeepestNesting = 100;

const Json& JsonOf(const void* node) { return *static_cast<const Json*>(node); }

/// The way from one value down to another, like ".props[3].at". Only errors need it, so it is searched, not stored.
std::optional<std::string> PathTo(const Json& from, const Json& target) {
  // Compares addresses, not contents, so equal values in different places are told apart.
  if (&from == &target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& item : from.items()) {
    if (const auto rest = PathTo(item.value(), target)) {
      return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    }
  }
  return std::nullopt;
}

}  // namespace

Data Data::Load(std::string_view resourceName) {
  const std::optional<std::string> text = ReadFile(Resources::Path(resourceName));
  if (!text) throw DataError(std::string(resourceName) + ": the file is missing");
  return Parse(*text, std::string(resourceName));
}

Data Data::Parse(std::string_view json, std::string sourceName) {
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    // A DataError is no Json::exception, so it passes the handler below unchanged.
    if (depth > DeepestNesting) throw DataError(sourceName + ": nested too deeply");
    return true;
  };
  try {
    // The last two arguments make the parser throw on bad input and skip comments, so files may
    // contain them.
    const auto document = std::make_shared<Document>(Document{sourceName, Json::parse(json, limitDepth, true, true)});
    return {document, &document->root};
  } catch (const Json::exception& error) {
    throw DataError(sourceName + ": " + error.what());
  }
}

bool Data::IsObject() const { return JsonOf(node).is_object(); }
bool Data::IsList() const { return JsonOf(node).is_array(); }
bool Data::IsNumber() const { return JsonOf(node).is_number(); }
bool Data::IsText() const { return JsonOf(node).is_string(); }
bool Data::IsBool() const { return JsonOf(node).is_boolean(); }

// False for anything but an object. A key whose value is null does count as present, so Get then
// fails on its type and does not use the fallback.
bool Data::Has(std::string_view key) const { return JsonOf(node).contains(key); }

Data Data::operator[](std::string_view key) const {
  const auto found = JsonOf(node).find(key);
  // A value that is no object ends up here too, since the search finds nothing in it.
  if (found == JsonOf(node).end()) Fail("lacks the field \"" + std::string(key) + "\"");
  return {document, &*found};
}

std::vector<std::string> Data::Keys() const {
  if (!IsObject()) Fail("must be an object");
  std::vector<std::string> keys;
  for (const auto& item : JsonOf(node).items()) keys.push_back(item.key());
  return keys;
}

std::vector<Data> Data::Items() const {
  if (!IsList()) Fail("must be a list");
  std::vector<Data> items;
  // Each element shares the document, so it may outlive the list it came from.
  for (const Json& item : JsonOf(node)) items.push_back({document, &item});
  return items;
}

template <>
bool Data::As() const {
  if (!IsBool()) Fail("must be true or false");
  return JsonOf(node).get<bool>();
}

template <>
int64_t Data::As() const {
  // Goes by how the number is written: 3 passes, 3.0 does not.
  if (!JsonOf(node).is_number_integer()) Fail("must be a whole number");
  return JsonOf(node).get<int64_t>();
}

template <>
int Data::As() const {
  const int64_t value = As<int64_t>();
  // 3000000000 is a valid int64_t but fails here.
  if (!std::in_range<int>(value)) Fail("is out of range");
  return static_cast<int>(value);
}

template <>
double Data::As() const {
  // Whole numbers are accepted too, so a file may say 3 for 3.0.
  if (!IsNumber()) Fail("must be a number");
  return JsonOf(node).get<double>();
}

template <>
float Data::As() const {
  const auto value = static_cast<float>(As<double>());
  // 1e39 is finite as a double but becomes infinite as a float.
  if (!IsFinite(value)) Fail("is out of range");
  return value;
}

template <>
std::string Data::As() const {
  if (!IsText()) Fail("must be a text");
  return JsonOf(node).get<std::string>();
}

template <>
Vec2 Data::As() const {
  // Elements are checked one by one, so [1, "x"] under "at" is reported as at[1], while a wrong
  // count is reported for the list itself.
  const std::vector<float> numbers = AsList<float>();
  if (numbers.size() != 2) Fail("must be two numbers");
  return {numbers[0], numbers[1]};
}

template <>
Vec3 Data::As() const {
  const std::vector<float> numbers = AsList<float>();
  if (numbers.size() != 3) Fail("must be three numbers");
  return {numbers[0], numbers[1], numbers[2]};
}

template <>
Color Data::As() const {
  // A value that is no text fails inside As, before the colour is looked at.
  const std::optional<Color> color = Color::Parse(As<std::string>());
  if (!color) Fail("must be a colour like #RRGGBB");
  return *color;
}

std::string Data::ToJson() const { return JsonOf(node).dump(); }

void Data::Fail(std::string_view problem) const {
  // For the root the path is empty and the message names just the source. Deeper down the leading
  // dot goes, which gives "level.json: props[3].at must be a number".
  std::string path = PathTo(document->root, JsonOf(node)).value_or("");
  if (path.starts_with('.')) path.erase(0, 1);
  throw DataError(document->name + ": " + (path.empty() ? "" : path + " ") + std::string(problem));
}

}  // namespace engine
