#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crosspromo/ad_unit_controller.h"
#include "crosspromo/targets/ad_filters.h"
#include "crosspromo/units/assets_download_manager.h"
#include "framework/core/core_service.h"

namespace Halvory::CrossPromo {

struct AdUnitConfiguration;
class CrossPromoConfigNode;
class IClickTarget;
class IImpressionTarget;

/// Shows the publisher's other games inside this one. Found with `Core::GetService`. Main thread only.
class CrossPromoService : public ICoreService {
 public:
  CrossPromoService();

  bool IsInitialized() const override { return isInitialized; }
  void Initialize() override;
  void Deinitialize() override;

  /// Without a placement these take the unit's default one.
  bool IsAdAvailable(AdUnit adUnit) { return IsAdAvailable(adUnit, DefaultPlacement(adUnit)); }
  bool IsAdAvailable(AdUnit adUnit, const std::string& placement);
  /// A new object for the next creative that is ready, or null. It is the same creative until one has been seen.
  std::shared_ptr<IAd> GetAd(AdUnit adUnit) { return GetAd(adUnit, DefaultPlacement(adUnit)); }
  std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::string& placement);

  bool CanShowAd(const AdFilterArgs& args) const { return adFilter->CanShowAd(args); }

  /// The creatives' reports. Both return at once.
  void ExecuteClick(AdUnit adUnit, const DisplayedAdInfo& info);
  /// Without `advanceQueue` the placement stays where it is: the creative has given up its turn already.
  void ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& info, bool advanceQueue = true);
  /// A creative that could not be shown gives up its turn, as a seen one does, so that the next one comes.
  void PassOverFailedAd(AdUnit adUnit, const DisplayedAdInfo& info);

  /// Both throw `ArgumentOutOfRangeError` for a value that is no unit.
  IAdUnitController& GetAdUnitController(AdUnit adUnit) const;
  /// Null when the configuration has none, or has not been read.
  const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit adUnit) const;

  CrossPromo::AssetsDownloadManager& AssetsDownloadManager() { return downloadManager; }

 private:
  std::string DefaultPlacement(AdUnit adUnit) const;

  std::shared_ptr<CrossPromoConfigNode> configNode;
  CrossPromo::AssetsDownloadManager downloadManager;
  std::unique_ptr<IAdUnitController> embeddedSquareController, interstitialController, bannerController;
  std::unique_ptr<IAdFilter> adFilter = std::make_unique<LocalAdFilter>();
  std::shared_ptr<IWaterfallsSource> waterfallsSource;
  std::vector<std::shared_ptr<IImpressionTarget>> impressionTargets;
  std::vector<std::shared_ptr<IClickTarget>> clickTargets;
  bool isInitialized = false;
};

}  // namespace Halvory::CrossPromo
