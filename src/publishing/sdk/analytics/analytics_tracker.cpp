/*
 * Turns ad displays, fills and failures into analytics events, which all leave through
 * FirebaseBinding. Banner calls end without an event, so NameOf needs only two names. A display
 * also raises a stored counter, and certain totals yield one more event.
 */
#include "publishing/sdk/analytics/analytics_tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "publishing/sdk/analytics/firebase_binding.h"
#include "publishing/sdk/stored_keys.h"

namespace Tarvel::Quickfire {
namespace {

constexpr int trackedNumbers[] = {5, 10, 25, 50, 75, 100, 200};
constexpr float TabletInches = 7;

const char* NameOf(AdType type) { return type == AdType::rewarded ? "rewarded" : "interstitial"; }

bool IsTablet() {
  try {
    const engine::NativeValue metrics = engine::Native::CurrentActivity().Call("getDisplayMetrics");
    const engine::Vec2 density(metrics.Field("xdpi").AsFloat(), metrics.Field("ydpi").AsFloat());
    // Pixels divided by dots per inch give inches, and the vector's length is the diagonal: 1080 x
    // 1920 at 320 dpi is 3.375 x 6 inches, about 6.9, so no tablet.
    return glm::length(engine::Screen::Size() / density) >= TabletInches;
  } catch (const engine::NativeError&) {
    // A device that cannot tell its density counts as no tablet, and TrackNoTablet reports it.
    return false;
  }
}

}  // namespace

void AnalyticsTracker::TrackDisplay(AdType type, const std::string& placement) const {
  if (type == AdType::banner) return;
  FirebaseBinding::LogEvent("ad", {{"ad_type", NameOf(type)}, {"ad_location", placement}});
  if (type == AdType::rewarded) FirebaseBinding::LogEvent("ad_video", {{"ad_location", placement}});

  const int64_t count = AddToCounter("qf_displayed_ads_count");
  // Only an exact match counts: 10 logs "ads_10", 11 logs nothing.
  if (std::ranges::count(trackedNumbers, count) > 0) FirebaseBinding::LogEvent("ads_" + std::to_string(count));
}

void AnalyticsTracker::TrackFill(AdType type) const {
  if (type != AdType::banner) FirebaseBinding::LogEvent("ad_fill", {{"ad_type", NameOf(type)}});
}

void AnalyticsTracker::TrackAdFail(AdType type, const std::string& placement) const {
  if (type != AdType::banner)
    FirebaseBinding::LogEvent("ad_fail", {{"ad_type", NameOf(type)}, {"ad_location", placement}});
}

void AnalyticsTracker::TrackNoTablet() const {
  if (!IsTablet()) FirebaseBinding::LogEventOnce("no_tablet");
}

}  // namespace Tarvel::Quickfire
