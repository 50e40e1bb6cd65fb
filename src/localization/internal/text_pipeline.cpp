#include "localization/internal/text_pipeline.h"

#include "engine/text/bidi.h"
#include "framework/utility/exceptions.h"
#include "framework/utility/format.h"
#include "framework/utility/text_utility.h"
#include "localization/i_localization_service.h"

namespace Halvory::Localization::Internal {

std::string ApplyBidiToText(std::string_view text) {
  if (!Utility::TextUtility::IsCharacterRAndAlCat(text, 0)) return engine::bidi::LogicalToVisual(text);
  return engine::bidi::LogicalToVisual(std::string(RightToLeftMark).append(text));
}

std::string ResolveText(const ILocalizationService* service, bool isKey, const std::string& keyOrLiteral,
                        const std::vector<std::string>& parameters,
                        const std::function<void(const FormatError&)>& onFormatError) {
  if (isKey && !service) return keyOrLiteral;
  try {
    if (!parameters.empty()) {
      return isKey ? service->GetStringFormat(keyOrLiteral, parameters) : FormatWith(keyOrLiteral, parameters);
    }
  } catch (const FormatError& error) {
    onFormatError(error);
  }
  return isKey ? service->GetString(keyOrLiteral) : keyOrLiteral;
}

bool CheckParameterIndex(int index) {
  if (index < 0) Exceptions::Throw(ArgumentError("Index has to be greater than 0"));
  return index >= 0;
}

}  // namespace Halvory::Localization::Internal
