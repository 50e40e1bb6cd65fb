/*
 * Takes an app as installed when the package manager has a launch intent for it, so a package with
 * nothing to launch counts as absent.
 */
#include "publishing/sdk/android/whitelist_mechanism.h"

#include <algorithm>

#include "engine/platform/native_bridge.h"

namespace Tarvel::Quickfire {

bool WhitelistMechanism::HasApp(const std::string& packageName) const {
  try {
    const engine::NativeValue packages = engine::Native::CurrentActivity().Call("getPackageManager");
    return !packages.Call("getLaunchIntentForPackage", {packageName}).IsNone();
  } catch (const engine::NativeError&) {
    return false;
  }
}

bool WhitelistMechanism::IsFbInstalled() {
  constexpr const char* apps[] = {"com.facebook.orca", "com.facebook.mlite", "com.facebook.lite",
                                  "com.facebook.katana"};
  // Before Initialize there is no instance to ask, and the answer is false.
  return instance && std::ranges::any_of(apps, [](const char* app) { return instance->HasApp(app); });
}

}  // namespace Tarvel::Quickfire
