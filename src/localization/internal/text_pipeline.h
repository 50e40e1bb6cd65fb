#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utility/errors.h"

// The steps that labels, localized values and the service have in common.
namespace Halvory::Localization {
class ILocalizationService;
}

namespace Halvory::Localization::Internal {

/// From logical to visual order. A text that starts with a right-to-left letter is first marked as right-to-left.
std::string ApplyBidiToText(std::string_view text);

/// A translation or a literal, filled with the parameters if there are any. When they do not fit it,
/// `onFormatError` is told and it comes back unfilled. Without a service a key stands for itself.
std::string ResolveText(const ILocalizationService* service, bool isKey, const std::string& keyOrLiteral,
                        const std::vector<std::string>& parameters,
                        const std::function<void(const FormatError&)>& onFormatError);

/// False for a negative index, which is reported through `Exceptions::Throw`.
bool CheckParameterIndex(int index);

inline constexpr std::string_view RightToLeftMark = "\u200F";

}  // namespace Halvory::Localization::Internal
