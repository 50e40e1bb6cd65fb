#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/json/json_codecs.h"

namespace Halvory::Serialization::Json {

/// Objects to and from JSON. `FieldTable` tells how a class takes part.
class Json {
 public:
  template <class T>
  static std::string SerializeToString(const T& value, bool prettyPrint = false) {
    std::string json;
    Mapping<T>::Write(value, false, json);
    return prettyPrint ? JsonUtility::PrettyPrintJson(json) : json;
  }

  template <class T>
  static std::shared_ptr<PropertyTree> SerializeToPropertyTree(const T& value) {
    return GetPropertyTreeFromJson(SerializeToString(value));
  }

  /// Null for a blank text; throws `InvalidJsonFormatException` for a malformed one.
  static std::shared_ptr<PropertyTree> GetPropertyTreeFromJson(std::string_view text) {
    return JsonParser::ParseJsonToPropertyTree(text);
  }

  static std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint = false) {
    return SerializeToString(tree, prettyPrint);
  }

  /// Null, with an error logged, for a blank text; throws `InvalidJsonFormatException` for a malformed one.
  template <class T>
  static std::shared_ptr<T> DeserializeFromString(std::string_view text) {
    const auto tree = ParseObject(text);
    return tree ? DeserializeFromPropertyTree<T>(tree) : nullptr;
  }

  /// A new T, or an object of the derived type that the tree names, filled from the tree.
  template <class T>
  static std::shared_ptr<T> DeserializeFromPropertyTree(const std::shared_ptr<PropertyTree>& tree) {
    std::shared_ptr<T> value;
    if (RequireTree(tree.get())) Mapping<std::shared_ptr<T>>::ReadTree(value, tree, ReadMode::Replace);
    return value;
  }

  // The same under the names from when a tree was called a container.
  template <class T>
  static std::shared_ptr<PropertyTree> SerializeToContainer(const T& value) {
    return SerializeToPropertyTree(value);
  }
  static std::shared_ptr<PropertyTree> GetContainerFromJson(std::string_view text) {
    return GetPropertyTreeFromJson(text);
  }
  static std::string GetJsonFromContainer(const PropertyTree& tree, bool prettyPrint = false) {
    return GetJsonFromPropertyTree(tree, prettyPrint);
  }
  template <class T>
  static std::shared_ptr<T> DeserializeFromContainer(const std::shared_ptr<PropertyTree>& tree) {
    return DeserializeFromPropertyTree<T>(tree);
  }

  /// The text in double quotes, with nothing escaped.
  static std::string Enquote(std::string_view text) { return '"' + std::string(text) + '"'; }
  static std::string Escape(std::string_view text) { return JsonUtility::Escape(text); }

 private:
  static std::shared_ptr<PropertyTree> ParseObject(std::string_view text);
  static bool RequireTree(const PropertyTree* tree);
};

}  // namespace Halvory::Serialization::Json

namespace Halvory {
using Serialization::Json::Json;
}
