#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace Halvory::Localization {

/// A key or text passed as any kind of string, where a null pointer is a mistake worth a warning.
class NullableText {
 public:
  NullableText(const char* text) : text(text ? std::optional<std::string>(text) : std::nullopt) {}
  NullableText(std::string_view text) : text(text) {}
  NullableText(std::string text) : text(std::move(text)) {}

  /// Both hand the string over; for null they warn, about `context` if given, and give the empty string.
  std::string TakeAsKey(const engine::SceneObject* context = nullptr);
  std::string TakeAsText(const engine::SceneObject* context = nullptr);

 private:
  std::optional<std::string> text;
};

}  // namespace Halvory::Localization
