#pragma once

namespace content {

/// Builds the pools of particle effects that both cars draw on: sparks, hits, confetti, wreckage and splashes.
void BuildEffectPools();

}  // namespace content
