#pragma once

namespace content {

/// Builds "Main": the managers, both cars' rigs and every board. It is built anew after each run.
void BuildMainScene();

}  // namespace content
