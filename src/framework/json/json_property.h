#pragma once

#include <string>
#include <utility>

#include "framework/config/smart_property.h"

namespace Halvory::Serialization::Json {

enum class JsonObjectType { String, Object, Number, Boolean, Array, Null };

/// A scalar of a JSON text in a property tree: its text, and the kind of value that it was written as.
class JsonProperty : public SmartProperty<std::string> {
 public:
  explicit JsonProperty(std::string text, JsonObjectType type = JsonObjectType::String)
      : SmartProperty(std::move(text)), ObjectType(type) {}

  bool EnquoteValue() const { return ObjectType == JsonObjectType::String; }

  /// The kind of any leaf of a tree. One that did not come from JSON is a string.
  static JsonObjectType TypeOf(const SmartProperty<std::string>& property) {
    const auto* json = dynamic_cast<const JsonProperty*>(&property);
    return json ? json->ObjectType : JsonObjectType::String;
  }

  JsonObjectType ObjectType;
};

}  // namespace Halvory::Serialization::Json
