#pragma once

namespace Halvory::Localization {

/// Adds the localization service and the classes that configuration may name to the type registry.
void RegisterLocalizationTypes();

}  // namespace Halvory::Localization
