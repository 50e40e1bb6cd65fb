/*
 * Passes each mediation call on by method name to one Java class that wraps the ironSource kit,
 * and turns the answers to the readiness and capping questions into bools. Nothing is stored here:
 * the class is looked up again for each call. What happens afterwards comes back as messages to
 * the receiver given to Init.
 */
#include "publishing/sdk/partners/iron_source.h"

#include "engine/platform/native_bridge.h"

namespace Tarvel::Partners::IronSource {
namespace {

engine::NativeValue Kit() { return engine::Native::Class("com.tarvel.partners.IronSource"); }

}  // namespace

void Init(const std::string& applicationKey, const std::string& receiver) {
  // The Java side takes the receiver first, the reverse of this function's own parameters. Both
  // are strings, so a swap would compile unnoticed.
  Kit().Call("init", {receiver, applicationKey});
}
void SetClientSideCallbacks(bool enabled) { Kit().Call("setClientSideCallbacks", {enabled}); }
void SetConsent(bool consent) { Kit().Call("setConsent", {consent}); }
void SetMetaData(const std::string& key, const std::string& value) { Kit().Call("setMetaData", {key, value}); }
void SetSegment(const engine::JsonObject& customProperties) { Kit().Call("setSegment", {customProperties.ToString()}); }
void OnApplicationPause(bool paused) { Kit().Call("onApplicationPause", {paused}); }

void LoadInterstitial() { Kit().Call("loadInterstitial"); }
bool IsInterstitialReady() { return Kit().Call("isInterstitialReady").AsBool(); }
bool IsInterstitialPlacementCapped(const std::string& placement) {
  return Kit().Call("isInterstitialPlacementCapped", {placement}).AsBool();
}
void ShowInterstitial(const std::string& placement) { Kit().Call("showInterstitial", {placement}); }

bool IsRewardedVideoAvailable() { return Kit().Call("isRewardedVideoAvailable").AsBool(); }
bool IsRewardedVideoPlacementCapped(const std::string& placement) {
  return Kit().Call("isRewardedVideoPlacementCapped", {placement}).AsBool();
}
void ShowRewardedVideo(const std::string& placement) { Kit().Call("showRewardedVideo", {placement}); }

// Size and position are fixed here, so callers cannot choose another banner shape.
void LoadBanner() { Kit().Call("loadBanner", {"smart", "bottom"}); }
void DisplayBanner() { Kit().Call("displayBanner"); }
void HideBanner() { Kit().Call("hideBanner"); }
void DestroyBanner() { Kit().Call("destroyBanner"); }

}  // namespace Tarvel::Partners::IronSource
