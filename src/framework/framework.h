#pragma once

namespace Halvory {

/// Registers the framework's own types and the interfaces of its slots. Comes before every other layer's types.
void RegisterFrameworkTypes();

/// The start hook before the first scene, once the device's facts are known: notes the main thread and the paths.
void RuntimeInitializeBeforeLoad(bool batchMode = false);

}  // namespace Halvory
