/*
 * Derives the player's region and decides whether it counts as Chinese. The region is taken from
 * the device and, once known, kept for the process, while the languages are not cached.
 */
#include "publishing/bridge/region_utils.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/text/culture.h"
#include "framework/core/core.h"
#include "localization/i_localization_service.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/sdk/qfsdk.h"

namespace Utils {
namespace {

constexpr std::string_view ChineseRegionSigns[] = {"CN"};
/// The device and the localization know their languages by the same names.
constexpr std::string_view ChineseLanguageNames[] = {"Chinese", "ChineseSimplified", "ChineseTraditional"};

bool IsChinese(std::string_view language) { return std::ranges::count(ChineseLanguageNames, language) > 0; }

}  // namespace

const std::string& RegionUtils::UsedRegion() {
  static std::string usedRegion;
  // An empty result is not final: calls made before the bridge is ready, or while the device names
  // no region, leave later calls to try again.
  if (game::QFPluginsBinding::IsReady && usedRegion.empty()) {
    usedRegion = engine::Culture::Invariant().ToUpper(Tarvel::Quickfire::QFSDK::GetDeviceRegion());
  }
  return usedRegion;
}

bool RegionUtils::IsChineseRegion() {
  // One match is enough. The device language needs no bridge; until the bridge is ready the region
  // is empty and cannot match.
  if (IsChinese(engine::Device::Current().language)) return true;
  if (std::ranges::count(ChineseRegionSigns, UsedRegion()) > 0) return true;
  const auto* localization = Halvory::Core::Localization();
  return localization && localization->ActiveLanguage() && IsChinese(localization->ActiveLanguage()->Name());
}

}  // namespace Utils
