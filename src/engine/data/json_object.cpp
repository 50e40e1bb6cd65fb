/*
 * Keeps a JSON object as a flat list of members, so that nlohmann's types stay out of the header.
 * Parsing goes through Read and JsonObjectReader, which turn each member into a name and a text;
 * nested values remain JSON text and are parsed again only when Number or Object asks for them.
 * Writing joins the stored texts back together.
 */
#include "engine/data/json_object.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

/// Writing a value recurses, so deeper input is refused.
constexpr int MaxDepth = 64;

/// A discarded value when the text is malformed or too deep.
Json Read(std::string_view text) {
  bool tooDeep = false;
  // Returning false only makes the parser drop the value, hence the flag.
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    tooDeep = tooDeep || depth > MaxDepth;
    return !tooDeep;
  };
  Json value = Json::parse(text, watchDepth, false);
  // Without this, text with its deep parts dropped would pass as well-formed.
  if (tooDeep) return Json::value_t::discarded;
  return value;
}

// Compact output that keeps non-ASCII characters; invalid UTF-8 is replaced, where the default
// handler would throw.
std::string Write(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// Stays outside the unnamed namespace because the header's friend declaration names
// engine::JsonObjectReader.
struct JsonObjectReader {
  static std::optional<JsonObject> From(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    JsonObject object;
    for (const auto& [name, member] : value.items()) {
      // From {"a":"x","b":[1, 2]}, a holds x as a string and b holds [1,2] as JSON.
      object.members.push_back(
          {name, member.is_string() ? member.get<std::string>() : Write(member), member.is_string()});
    }
    return object;
  }
};

std::optional<JsonObject> JsonObject::Parse(std::string_view json) { return JsonObjectReader::From(Read(json)); }

std::optional<std::vector<JsonObject>> JsonObject::ParseList(std::string_view json) {
  const Json list = Read(json);
  if (!list.is_array()) return std::nullopt;
  std::vector<JsonObject> objects;
  for (const Json& element : list) {
    std::optional<JsonObject> object = JsonObjectReader::From(element);
    // One element that is no object refuses the whole list.
    if (!object) return std::nullopt;
    objects.push_back(std::move(*object));
  }
  return objects;
}

std::string JsonObject::WriteList(const std::vector<JsonObject>& objects) {
  std::string json;
  for (const JsonObject& object : objects) json += (json.empty() ? "" : ",") + object.ToString();
  return "[" + json + "]";
}

std::optional<std::string> JsonObject::Text(std::string_view name) const {
  const Member* member = Find(name);
  // The string "null" is a real text; only the bare JSON null counts as absent.
  if (!member || (!member->isString && member->text == "null")) return std::nullopt;
  return member->text;
}

std::optional<double> JsonObject::Number(std::string_view name) const {
  const Member* member = Find(name);
  if (!member || member->isString) return std::nullopt;
  const Json value = Read(member->text);
  return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<JsonObject> JsonObject::Object(std::string_view name) const {
  const Member* member = Find(name);
  return member && !member->isString ? Parse(member->text) : std::nullopt;
}

JsonObject& JsonObject::Set(std::string_view name, std::string text) {
  return Put({std::string(name), std::move(text), true});
}

JsonObject& JsonObject::SetNumber(std::string_view name, double number) {
  // NaN and infinity are written as null, so Number then finds none.
  return Put({std::string(name), Write(number), false});
}

std::string JsonObject::ToString() const {
  std::string json;
  for (const Member& member : members) {
    // Names and strings are escaped again here; other members already are JSON.
    json += (json.empty() ? "" : ",") + Write(member.name) + ":" + (member.isString ? Write(member.text) : member.text);
  }
  return "{" + json + "}";
}

const JsonObject::Member* JsonObject::Find(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

JsonObject& JsonObject::Put(Member member) {
  const auto found = std::ranges::find(members, member.name, &Member::name);
  (found == members.end() ? members.emplace_back() : *found) = std::move(member);
  return *this;
}

}  // namespace engine
