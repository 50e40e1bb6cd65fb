#pragma once

namespace Halvory::Localization {

/// Whether a label may break lines to fit its text, or only shrink it.
enum class WrapMode { NotAllowed = 0, Allowed = 1 };

}  // namespace Halvory::Localization
