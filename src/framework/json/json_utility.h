#pragma once

#include <string>
#include <string_view>

namespace Halvory::Serialization::Json {

/// Operations on JSON as text.
class JsonUtility {
 public:
  /// The text as the inside of a JSON string. Control, format and other invisible characters are written as escapes.
  static std::string Escape(std::string_view text);

  /// The text as a JSON string: escaped and in quotes.
  static std::string Quote(std::string_view text) { return '"' + Escape(text) + '"'; }

  /// Compact JSON laid out one member to a line, indented with tabs.
  static std::string PrettyPrintJson(std::string_view json);
};

}  // namespace Halvory::Serialization::Json
