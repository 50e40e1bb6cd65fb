#pragma once

#include "engine/math/scalars.h"
#include "engine/platform/settings.h"

namespace game {

/// Stored Unix seconds, kept to a range in which adding and subtracting times cannot overflow.
inline int64_t StoredTime(std::string_view key, int64_t fallback = 0) {
  constexpr int64_t Limit = int64_t{1} << 53;
  return engine::Clamp(engine::Settings::GetInt64(key, fallback), -Limit, Limit);
}

}  // namespace game
