#pragma once

#include <string>

namespace Tarvel::Quickfire {

enum class AdType { interstitial, rewarded, banner };

/// The SDK's own analytics events about full-screen ads. Banners are not tracked.
class AnalyticsTracker {
 public:
  /// Also counts the display, and reports the counts that are milestones.
  void TrackDisplay(AdType type, const std::string& placement = {}) const;
  void TrackFill(AdType type) const;
  void TrackAdFail(AdType type, const std::string& placement) const;
  /// Reports, once in an install, a screen under seven inches.
  void TrackNoTablet() const;
  bool IsLimitedAdTracking() const { return false; }
};

}  // namespace Tarvel::Quickfire
