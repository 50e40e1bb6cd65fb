#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_object.h"
#include "engine/scene/component.h"

namespace Tarvel::Quickfire {

/// Uploads the ad impressions one at a time from a queue that survives restarts, and reports when the install's ad
/// revenue passes a floor. Without a server address nothing is queued.
class AdImpressionTracker : public engine::Component {
 public:
  static constexpr const char* ServerVersion = "v1";

  void Initialize();
  void TrackImpression(engine::JsonObject impression, const std::string& mediationName, std::optional<double> revenue);
  /// Counts one more failure in a row, and gives the game seconds to wait after it.
  float TimeForNextRetry();

 private:
  void IncreaseLifetimeRevenue(double revenue);
  void DeserializeImpressions();
  void SerializeImpressions() const;
  void StartSending();
  engine::Routine SendingImpressionData();

  std::string serverAddress;
  std::vector<engine::JsonObject> impressionList;
  bool impressionSending = false;
  float failCount = 0;
  double lifetimeRevenue = 0;
};

}  // namespace Tarvel::Quickfire
