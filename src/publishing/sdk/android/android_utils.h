#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/native_bridge.h"

namespace Tarvel::Quickfire {

/// Named values, in the order in which they are handed over.
using Parameters = std::vector<std::pair<std::string, engine::NativeValue>>;

/// Facts about the device, and the conversions that its classes need.
class AndroidUtils {
 public:
  enum class Storefront { GooglePlayStore, HuaweiAppGallery };

  /// The device lacks the usual store services. Asked once in a process.
  static bool IsHmsOnly();
  static Storefront GetCurrentStorefront();
  /// A system property.
  static std::string GetProp(const std::string& key);

  /// Both leave out the entries that hold no plain value.
  static engine::NativeValue CreateAndroidBundleFromDictionary(const Parameters& table);
  static engine::NativeValue CreateJavaMapFromDictionary(const Parameters& table);

  /// The object of the publisher's utility plugin.
  static engine::NativeValue UtilityPlugin();
};

}  // namespace Tarvel::Quickfire
