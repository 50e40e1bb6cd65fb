#pragma once

namespace Halvory::Privacy {

/// Adds the consent service, its stores and its views to the type registry.
void RegisterConsentTypes();

}  // namespace Halvory::Privacy
