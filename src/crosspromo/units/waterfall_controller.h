#pragma once

#include <map>
#include <memory>
#include <string>

#include "crosspromo/ad_unit_controller.h"
#include "crosspromo/units/waterfall.h"

namespace Halvory::CrossPromo {

/// What the three units' controllers share: a waterfall for each placement, and the choice of a creative from it.
class WaterfallController : public IAdUnitController, public engine::Tracked {
 public:
  bool IsAvailable() const override { return isAvailable; }
  void Initialize() override {}
  void Deinitialize() override {}
  std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
  /// Throws, and changes nothing, when an entry has no content.
  void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) override;
  bool IsAdAvailableForPlacement(const std::string& placement) override;
  void AdvanceQueue(const std::string& placement) override;

 protected:
  /// `finishedLine` is logged each time new waterfalls are in place.
  WaterfallController(CrossPromoService& service, const char* finishedLine, RequiredFiles required)
      : service(service), finishedLine(finishedLine), required(required) {}

  virtual std::shared_ptr<IAd> CreateAd(const WaterfallElement& element, DisplayedAdInfo info) = 0;

 private:
  using Waterfalls = std::map<std::string, Waterfall>;

  Waterfall* Find(const std::string& placement);
  void Install(Waterfalls received);

  CrossPromoService& service;
  const char* const finishedLine;
  const RequiredFiles required;
  Waterfalls waterfalls;
  bool isAvailable = false;
};

}  // namespace Halvory::CrossPromo
