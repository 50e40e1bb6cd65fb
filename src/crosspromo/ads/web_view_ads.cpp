/*
 * Shows creatives through native plugin classes, which get an identifier, a host page and a JSON
 * map that names the content file. The outcome comes back through `OnExecuted`, which turns
 * success into an impression and failure into a passed turn before it raises the matching event. A
 * banner can be hidden and shown repeatedly, while an interstitial ends when it is hidden.
 */
#include "crosspromo/ads/web_view_ads.h"

#include <random>

#include "engine/platform/native_bridge.h"
#include "framework/json/json.h"
#include "framework/logging/log.h"

namespace Halvory::CrossPromo {
namespace {

constexpr const char* BannerPlugin = "com.tarvel.crosspromotion.WebViewBanner";
constexpr const char* InterstitialPlugin = "com.tarvel.crosspromotion.WebViewInterstitial";

std::string NewGuid() {
  // Not the game's random numbers: when a creative arrives must not change how a run goes.
  std::random_device entropy;
  // The fixed 4 and a mark a random, version 4 identifier; only the x places are filled.
  std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
  }
  return guid;
}

}  // namespace

WebViewAd::WebViewAd(AdUnit unit, std::string hostPath, std::string contentPath, DisplayedAdInfo info)
    : Creative(unit, std::move(info)),
      identifier(NewGuid()),
      localHostAssetUrl(std::move(hostPath)),
      localContentAssetUrl(std::move(contentPath)) {}

void WebViewAd::Click() {
  ReportClick();
  Clicked.Raise();
}

void WebViewAd::Impress() {
  // A banner that is shown again succeeds again, but the flag lets only the first success through.
  if (!std::exchange(impressionTracked, true)) ReportImpression();
}

void WebViewAd::OnExecuted(bool success) {
  if (success) {
    // An impression already reported also means that a later failed show does not pass the
    // placement on.
    Impress();
  } else if (!impressionTracked) {
    // Its user may try it again, but the next request should bring another.
    ReportShowFailed();
  }
  (success ? Shown : ShowFailed).Raise();
}

void WebViewAd::ShowThrough(const char* pluginClass, const char* method, const char* showLine) const {
  if (!MayBeUsed()) return;
  const std::string contents =
      Json::SerializeToString(std::map<std::string, std::string>{{"$asset_path_0$", localContentAssetUrl}});
  Log::Info(showLine + identifier + ".\nHost asset " + localHostAssetUrl + "\nContents:" + contents);
  engine::Native::Class(pluginClass).Call(method, {identifier, localHostAssetUrl, contents});
}

void Banner::Show() { ShowThrough(BannerPlugin, "ShowBanner", "[CP] Show banner with id "); }

void Banner::Hide() {
  Log::Info("[CP] Hide banner");
  engine::Native::Class(BannerPlugin).Call("HideBanner");
  Hidden.Raise();
}

void Banner::Destroy() {
  MarkDestroyed();
  engine::Native::Class(BannerPlugin).Call("UnloadBanner");
}

void Interstitial::Show() { ShowThrough(InterstitialPlugin, "ShowInterstitial", "[CP] Show interstitial with id "); }

// Listeners run before the mark is set, so during `Hidden` the creative does not yet count as
// destroyed.
void Interstitial::Hide() {
  Hidden.Raise();
  MarkDestroyed();
}

}  // namespace Halvory::CrossPromo
