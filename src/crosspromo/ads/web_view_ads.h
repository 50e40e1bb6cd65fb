#pragma once

#include <string>

#include "crosspromo/ads/creative.h"

namespace Halvory::CrossPromo {

/// A creative that a plugin shows in a web view: a host page around a content file. The plugin reports back, under the
/// creative's identifier, to the unit's controller.
class WebViewAd : public Creative {
 public:
  const std::string& Identifier() const { return identifier; }

  void Click() override;
  /// Only the first time counts.
  void Impress() override;
  /// The plugin has shown the creative, or could not.
  void OnExecuted(bool success);

 protected:
  WebViewAd(AdUnit unit, std::string hostPath, std::string contentPath, DisplayedAdInfo info);

  /// `showLine` begins the log line, which goes on with the identifier.
  void ShowThrough(const char* pluginClass, const char* method, const char* showLine) const;

 private:
  const std::string identifier;
  const std::string localHostAssetUrl;
  const std::string localContentAssetUrl;
  bool impressionTracked = false;
};

/// May be hidden and shown again until it is destroyed.
class Banner : public WebViewAd {
 public:
  Banner(std::string hostPath, std::string contentPath, DisplayedAdInfo info)
      : WebViewAd(AdUnit::Banner, std::move(hostPath), std::move(contentPath), std::move(info)) {}

  void Show() override;
  void Hide() override;
  void Destroy() override;
};

/// Fills the screen until the player closes it, and is then used up.
class Interstitial : public WebViewAd {
 public:
  Interstitial(std::string hostPath, std::string contentPath, DisplayedAdInfo info)
      : WebViewAd(AdUnit::Interstitial, std::move(hostPath), std::move(contentPath), std::move(info)) {}

  void Show() override;
  void Hide() override;
  void Destroy() override { MarkDestroyed(); }
};

}  // namespace Halvory::CrossPromo
