/*
 * Defines the kinds of ad, the record of what a creative promotes, and the interface through which
 * a game shows, clicks and ends one and hears of the outcome.
 */
#pragma once

#include <span>
#include <string>

#include "engine/scene/event.h"
#include "framework/utility/format.h"

namespace Halvory::CrossPromo {

enum class AdUnit { EmbeddedSquare, Banner, Interstitial };

// The argument only selects the overload by its type. The table is static because the returned
// span points into it after the call.
inline std::span<const EnumName<AdUnit>> EnumNames(AdUnit) {
  static constexpr EnumName<AdUnit> names[] = {
      {AdUnit::EmbeddedSquare, "EmbeddedSquare"}, {AdUnit::Banner, "Banner"}, {AdUnit::Interstitial, "Interstitial"}};
  return names;
}

/// What a creative shows.
struct DisplayedAdInfo {
  std::string placementIdentifier;
  std::string creationId;
  std::string promotedAppId;
  std::string promotedAppName;
  std::string clickTrackingUrl;
  std::string impressionTrackingUrl;
  std::string promotedMediaType;
};

/// A creative that promotes another game, from `CrossPromoService::GetAd`. Main thread only.
class IAd {
 public:
  virtual ~IAd() = default;

  engine::Event<> Shown, Hidden, ShowFailed, Clicked;

  virtual void Show() = 0;
  virtual void Click() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual void Impress() = 0;
};

}  // namespace Halvory::CrossPromo
