#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/config/property_tree.h"
#include "framework/utility/errors.h"

namespace Halvory::Serialization::Json {

/// The text is not JSON.
class InvalidJsonFormatException : public FormatError {
 public:
  using FormatError::FormatError;
};

/// Between JSON text and property trees. An array is a sequential tree whose keys are "0", "1" and so on.
class JsonParser {
 public:
  /// How deep objects and arrays may nest.
  static constexpr int MaximumDepth = 128;

  /// Reads the object or array that begins at `position` and moves `position` past it.
  /// Null when only white space is left; throws `InvalidJsonFormatException` for malformed text.
  static std::shared_ptr<PropertyTree> ParseJsonToPropertyTree(std::string_view text, std::size_t& position);

  /// Reads a whole text, in which nothing may follow the object or array.
  static std::shared_ptr<PropertyTree> ParseJsonToPropertyTree(std::string_view text);

  /// Compact JSON. An object's scalars come before its objects and arrays; an array keeps its order.
  static std::string GetJsonFromPropertyTree(const PropertyTree& tree);
};

}  // namespace Halvory::Serialization::Json
