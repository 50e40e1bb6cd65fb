/*
 * Checks through Android's package manager whether the promoted app has a launch intent.
 */
#include "crosspromo/targets/ad_filters.h"

#include "engine/platform/native_bridge.h"

namespace Halvory::CrossPromo {

bool LocalAdFilter::CanShowAd(const AdFilterArgs& args) const {
  try {
    return engine::Native::CurrentActivity()
        .Call("getPackageManager")
        .Call("getLaunchIntentForPackage", {args.bundleId})
        .IsNone();
  } catch (const std::exception&) {
    // When the lookup throws, the creative may be shown anyway.
    return true;
  }
}

}  // namespace Halvory::CrossPromo
