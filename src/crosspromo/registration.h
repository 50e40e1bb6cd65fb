#pragma once

namespace Halvory::CrossPromo {

/// Adds the service, its targets and the connector to the type registry.
void RegisterCrossPromoTypes();

}  // namespace Halvory::CrossPromo
