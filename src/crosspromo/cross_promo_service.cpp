/*
 * Runs the cross-promotion feature: it reads the configuration, creates the waterfall source,
 * starts targets and ad unit controllers, and routes calls for an ad to the unit's controller.
 * Waterfalls come in through the lookup given to the source. Clicks and impressions go out through
 * `Walk`, which offers each report to the targets by falling priority until one takes it.
 * `Initialize` has to come before reports are made, as the target lists are empty until then.
 */
#include "crosspromo/cross_promo_service.h"

#include "crosspromo/cross_promo_config_node.h"
#include "crosspromo/targets/targets.h"
#include "crosspromo/units/banner_controller.h"
#include "crosspromo/units/embedded_square_controller.h"
#include "crosspromo/units/interstitial_controller.h"
#include "framework/logging/log.h"

namespace Halvory::CrossPromo {
namespace {

using Utility::ReflectionUtility;

template <class Target>
using Targets = std::vector<std::shared_ptr<Target>>;

/// What the log says when a target fails, when none takes the report, and when the walk itself goes wrong.
struct WalkTexts {
  // The first and last texts have a place for the error; the middle one is logged as it stands.
  const char *targetFailed, *nobodyTookIt, *unexpected;
};

constexpr WalkTexts ClickTexts{"[cp] Error when processing click.\n{0}",
                               "[cp] Could not find suitable target for invoking click!",
                               "[cp] Unexpected error while processing click.\n {0}."};
constexpr WalkTexts ImpressionTexts{"[cp] Error when processing impression.\n{0}",
                                    "[cp] Could not find suitable target for impression!",
                                    "[cp] Unexpected error while processing impression.\n {0}."};

// Targets are found through the type registry, so a newly registered one joins without a change
// here. They are initialized in registry order and sorted afterwards, highest first: 100 comes
// before 50. The stable sort leaves equal priorities in registry order.
template <class Target>
void StartTargets(Targets<Target>& targets) {
  for (const Type* type : ReflectionUtility::GetInheritingTypes<Target>()) {
    if (auto target = ReflectionUtility::CreateInstance<Target>(type))
      targets.emplace_back(std::move(target))->Initialize();
  }
  std::ranges::stable_sort(targets, std::greater(), &ITarget::Priority);
}

template <class Target>
void StopTargets(Targets<Target>& targets) {
  // The list is emptied before the first target is stopped, so a report made meanwhile finds no
  // targets.
  for (const auto& target : std::exchange(targets, {})) target->Deinitialize();
}

// The parameters are taken by value because the coroutine may outlive its caller. Its copy of the
// list also keeps the targets alive if `StopTargets` clears the service's own list during a wait.
template <class Target>
Task<> Walk(Targets<Target> targets, Task<bool> (Target::*execute)(AdUnit, DisplayedAdInfo), AdUnit adUnit,
            DisplayedAdInfo info, WalkTexts texts) {
  for (const auto& target : targets) {
    try {
      const Task<bool> executed = (*target.*execute)(adUnit, info);
      // The first true ends the walk. With two targets, a false or an exception from the first
      // passes the report on to the second.
      if (co_await executed) co_return;
    } catch (const std::exception& error) {
      Log::WarningFormat(texts.targetFailed, error);
    }
  }
  // Also reached with an empty list, or when each target declines, as the impression target does
  // if analytics is refused.
  Log::Warning(texts.nobodyTookIt);
}

}  // namespace

// The controllers receive this service while members declared after them, such as `adFilter`, do
// not exist yet, so their constructors must not use those.
CrossPromoService::CrossPromoService()
    : embeddedSquareController(std::make_unique<EmbeddedSquareController>(*this)),
      interstitialController(std::make_unique<InterstitialController>(*this)),
      bannerController(std::make_unique<BannerController>(*this)) {}

// Both early returns leave `isInitialized` false and start no target or controller, though
// `configNode` is already set by then.
void CrossPromoService::Initialize() {
  configNode = CrossPromoConfigNode::Read();
  downloadManager.MaximumActiveDownloads = configNode->maximumConcurrentDownloads;
  if (configNode->waterfallsSource.empty()) {
    return Log::Error("Could not initialize Cross Promo service. The waterfall source is not set!");
  }
  waterfallsSource = ReflectionUtility::CreateInstance<IWaterfallsSource>(configNode->waterfallsSource);
  if (!waterfallsSource) {
    return Log::Error(
        "Could not initialize Cross Promo service. The waterfall source instance type is not assignable to "
        "IWaterfallsSource!");
  }

  // Set before the parts are started, so `IsInitialized` is already true while their own
  // `Initialize` runs.
  isInitialized = true;
  StartTargets(impressionTargets);
  StartTargets(clickTargets);
  adFilter->Initialize();
  for (const auto& unit : EnumNames(AdUnit())) GetAdUnitController(unit.value).Initialize();
  // The source comes last because its `Initialize` may send queries, whose replies go to
  // controllers that must be ready. The lookup holds a plain `this`, so the service must outlive
  // its use.
  waterfallsSource->Initialize([this](AdUnit adUnit) { return &GetAdUnitController(adUnit); });
}

void CrossPromoService::Deinitialize() {
  // The source is stopped first, so that no new waterfalls reach a controller that has been shut
  // down.
  if (waterfallsSource) waterfallsSource->Deinitialize();
  if (!isInitialized) return;
  StopTargets(impressionTargets);
  StopTargets(clickTargets);
  for (const auto& unit : EnumNames(AdUnit())) GetAdUnitController(unit.value).Deinitialize();
  adFilter->Deinitialize();
  isInitialized = false;
  // From here on no unit has a configuration, so the default placement is empty and calls without
  // a placement find no ad.
  configNode.reset();
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit, const std::string& placement) {
  // An empty placement is answered before the unit is looked at. `GetAd` looks up the controller
  // first, so there an invalid unit throws even without a placement.
  return !placement.empty() && GetAdUnitController(adUnit).IsAdAvailableForPlacement(placement);
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit, const std::string& placement) {
  IAdUnitController& controller = GetAdUnitController(adUnit);
  return placement.empty() ? nullptr : controller.GetAdForPlacement(placement);
}

void CrossPromoService::ExecuteClick(AdUnit adUnit, const DisplayedAdInfo& info) {
  try {
    // The task is not awaited: what the targets decide later shows up in the log, not at the
    // caller.
    Walk(clickTargets, &IClickTarget::ExecuteClick, adUnit, info, ClickTexts);
  } catch (const std::exception& error) {
    Log::ErrorFormat(ClickTexts.unexpected, error);
  }
}

void CrossPromoService::ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& info, bool advanceQueue) {
  try {
    // The queue moves on before the report goes out, so the next creative gets its turn even if no
    // target takes the report. If this step throws, the report is not sent.
    if (advanceQueue) GetAdUnitController(adUnit).AdvanceQueue(info.placementIdentifier);
    Walk(impressionTargets, &IImpressionTarget::ExecuteImpression, adUnit, info, ImpressionTexts);
  } catch (const std::exception& error) {
    Log::ErrorFormat(ImpressionTexts.unexpected, error);
  }
}

// Moves the queue without reporting an impression. Unlike in `ExecuteImpression`, errors reach the
// caller.
void CrossPromoService::PassOverFailedAd(AdUnit adUnit, const DisplayedAdInfo& info) {
  GetAdUnitController(adUnit).AdvanceQueue(info.placementIdentifier);
}

IAdUnitController& CrossPromoService::GetAdUnitController(AdUnit adUnit) const {
  switch (adUnit) {
    case AdUnit::EmbeddedSquare:
      return *embeddedSquareController;
    case AdUnit::Banner:
      return *bannerController;
    case AdUnit::Interstitial:
      return *interstitialController;
  }
  // Reached by a value outside the enumeration, for example one cast from an integer.
  throw ArgumentOutOfRangeError("adUnit");
}

const AdUnitConfiguration* CrossPromoService::GetAdUnitConfiguration(AdUnit adUnit) const {
  // The three fields have different types, so the lambda is generic and returns a pointer to their
  // common base. It points into `configNode` and is valid only as long as that node lives.
  const auto find = [this](auto field) -> const AdUnitConfiguration* {
    return configNode && *configNode.*field ? &*(*configNode.*field) : nullptr;
  };
  switch (adUnit) {
    case AdUnit::EmbeddedSquare:
      return find(&CrossPromoConfigNode::embeddedSquareConfiguration);
    case AdUnit::Banner:
      return find(&CrossPromoConfigNode::bannerConfiguration);
    case AdUnit::Interstitial:
      return find(&CrossPromoConfigNode::interstitialConfiguration);
  }
  throw ArgumentOutOfRangeError("adUnit");
}

std::string CrossPromoService::DefaultPlacement(AdUnit adUnit) const {
  const AdUnitConfiguration* configuration = GetAdUnitConfiguration(adUnit);
  // An empty name means no placement, which `IsAdAvailable` answers with false and `GetAd` with
  // null.
  return configuration ? configuration->defaultPlacementIdentifier : "";
}

}  // namespace Halvory::CrossPromo
