#pragma once

#include "engine/math/scalars.h"

namespace game {

// Sums of coins stop at the ends of int's range instead of wrapping round.
inline int SaturatedSum(int a, int b) { return engine::TruncateToInt(static_cast<double>(a) + b); }
inline int SaturatedProduct(int a, int b) { return engine::TruncateToInt(static_cast<double>(a) * b); }

/// The bonus that a coin multiplier adds to a reward.
inline int BonusOn(int coins, float multiplier) { return engine::RoundToInt(multiplier * static_cast<float>(coins)); }

}  // namespace game
