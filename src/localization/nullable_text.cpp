#include "localization/nullable_text.h"

#include "framework/logging/log.h"

namespace Halvory::Localization {

std::string NullableText::Take(std::string_view role) {
  if (!text) Log::WarningFormat("Setting null reference as a {0}. Make sure this was intended!", role);
  return std::move(text).value_or("");
}

}  // namespace Halvory::Localization
