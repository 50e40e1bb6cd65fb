/*
 * Starts the social network's kit through a Java wrapper class and clears the data-processing
 * options of the kit and of its ads.
 */
#include "publishing/sdk/partners/social_network.h"

#include "engine/platform/native_bridge.h"

namespace Tarvel::Partners::SocialNetwork {
namespace {

namespace Native = engine::Native;

engine::NativeValue Kit() { return Native::Class("com.tarvel.partners.SocialNetwork"); }

// Builds a Java String array of length 0 by reflection. An empty array, not null, is what stands
// for "no options" in both calls below.
engine::NativeValue NoOptions() {
  return Native::Class("java.lang.reflect.Array").Call("newInstance", {Native::Class("java.lang.String"), 0});
}

}  // namespace

void Initialize(const std::string& appId, const std::string& receiver) { Kit().Call("initialize", {receiver, appId}); }

bool IsInitialized() { return Kit().Call("isInitialized").AsBool(); }

void ClearDataProcessingOptions() { Kit().Call("setDataProcessingOptions", {NoOptions()}); }

void ClearAdDataProcessingOptions() {
  constexpr int Country = 0;
  constexpr int State = 0;
  Native::Class("com.facebook.ads.AdSettings").Call("setDataProcessingOptions", {NoOptions(), Country, State});
}

}  // namespace Tarvel::Partners::SocialNetwork
