#include "publishing/bridge/region_utils.h"

#include "engine/platform/device.h"
#include "engine/text/culture.h"
#include "framework/core/core.h"
#include "localization/i_localization_service.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/sdk/qfsdk.h"

namespace Utils {
namespace {

bool IsChinese(const std::string& language) {
  return language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional";
}

}  // namespace

const std::string& RegionUtils::UsedRegion() {
  static std::string usedRegion;
  if (game::QFPluginsBinding::IsReady && usedRegion.empty()) {
    usedRegion = engine::Culture::Invariant().ToUpper(Tarvel::Quickfire::QFSDK::GetDeviceRegion());
  }
  return usedRegion;
}

bool RegionUtils::IsChineseRegion() {
  if (IsChinese(engine::Device::Current().language) || UsedRegion() == "CN") return true;
  const auto* localization = Halvory::Core::Localization();
  return localization && localization->ActiveLanguage() && IsChinese(localization->ActiveLanguage()->Name());
}

}  // namespace Utils
