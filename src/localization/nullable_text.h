#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvory::Localization {

/// A key or text passed as any kind of string, where a null pointer is a mistake worth a warning.
class NullableText {
 public:
  NullableText(const char* text) : text(text ? std::optional<std::string>(text) : std::nullopt) {}
  NullableText(std::string_view text) : text(text) {}
  NullableText(std::string text) : text(std::move(text)) {}

  /// The text; for null, a warning that names its `role` ("key" or "text") and the empty text.
  std::string Take(std::string_view role);

 private:
  std::optional<std::string> text;
};

}  // namespace Halvory::Localization
