/*
 * Hands the wrapped string over, turning null into an empty string with a warning.
 */
#include "localization/nullable_text.h"

#include "framework/logging/log.h"

namespace Halvory::Localization {

// An empty string that is not null passes without a warning. The string is moved out, so take it
// only once.
std::string NullableText::TakeAsKey(const engine::SceneObject* context) {
  if (!text) Log::Warning("Setting null reference as a key. Make sure this was intended!", {.context = context});
  return std::move(text).value_or("");
}

std::string NullableText::TakeAsText(const engine::SceneObject* context) {
  if (!text) Log::Warning("Setting null reference as a text. Make sure this was intended!", {.context = context});
  return std::move(text).value_or("");
}

}  // namespace Halvory::Localization
