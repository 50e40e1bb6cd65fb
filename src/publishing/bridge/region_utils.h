#pragma once

#include <string>

namespace Utils {

/// Where the player is, as far as the device and the chosen language tell.
class RegionUtils {
 public:
  /// The device's two-letter country in upper case; empty until the bridge is ready.
  static const std::string& UsedRegion();
  static bool IsChineseRegion();
};

}  // namespace Utils
