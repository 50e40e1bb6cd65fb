#pragma once

#include <string_view>

#include "engine/platform/settings.h"

namespace Tarvel::Quickfire {

/// The settings that several of the SDK's classes share.
namespace StoredKeys {
/// The media source of the install, or "organic".
inline constexpr const char* AdSource = "QFSDK_ad_source";
inline constexpr const char* ShowedVideos = "qfsdk_showed_video";
inline constexpr const char* CanceledVideos = "qfsdk_canceled_video";
}  // namespace StoredKeys

/// Changes a stored counter and gives its new value.
inline int64_t AddToCounter(std::string_view key, int amount = 1) {
  const int64_t count = int64_t{engine::Settings::GetInt(key)} + amount;
  engine::Settings::SetInt(key, count);
  return count;
}

}  // namespace Tarvel::Quickfire
