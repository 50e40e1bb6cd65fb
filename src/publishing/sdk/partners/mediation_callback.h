#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json_object.h"

namespace Tarvel::Partners {

/// What the two mediation kits report, as messages to the object named at their start.
enum class MediationCallback {
  Initialized,
  Impression,  ///< the text is the impression's table
  VideoLoaded,
  VideoLoadFailed,
  VideoExpired,
  VideoAvailabilityChanged,  ///< the text is "true" or "false"
  VideoShown,
  VideoStarted,
  VideoEnded,
  VideoRewarded,
  VideoClosed,
  VideoFailed,
  InterstitialLoaded,
  InterstitialLoadFailed,
  InterstitialExpired,
  InterstitialShown,
  InterstitialShowSucceeded,
  InterstitialClicked,
  InterstitialClosed,
  InterstitialFailed,
  BannerLoaded,
  BannerLoadFailed,
  BannerClicked,
};

/// None for a message that nobody has a use for.
std::optional<MediationCallback> ReadMediationCallback(std::string_view method);

/// One paid showing of an ad, as a kit reports it.
struct Impression {
  engine::JsonObject table;

  std::string Network() const { return table.Text("network").value_or(""); }
  std::string Format() const { return table.Text("format").value_or(""); }
  std::string UnitName() const { return table.Text("unit").value_or(""); }
  std::string Currency() const { return table.Text("currency").value_or(""); }
  std::optional<double> Revenue() const { return table.Number("revenue"); }
};

}  // namespace Tarvel::Partners
