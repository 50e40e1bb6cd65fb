#pragma once

namespace Tarvel::Quickfire {

/// Adds the SDK's three framework services to the type registry.
void RegisterSdkTypes();

}  // namespace Tarvel::Quickfire
