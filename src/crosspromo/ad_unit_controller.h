#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "crosspromo/ad.h"

namespace Halvory::CrossPromo {

/// One creative as a waterfall source describes it.
struct WaterfallEntry {
  /// The key of the content file in `contentAssetsUrl`, for pictures as well.
  static constexpr const char* ContentKey = "video";

  /// The promoted app.
  std::string internalId;
  std::string targetPlacement;
  /// The page that shows the content in a web view.
  std::string hostAssetUrl;
  std::map<std::string, std::string> contentAssetsUrl;
  std::string impressionUrl;
  std::string clickUrl;
  std::string displayName;
  std::string creationId;
  std::string mediaType;
};

/// Keeps the creatives of one ad unit, by placement.
class IAdUnitController {
 public:
  virtual ~IAdUnitController() = default;

  /// Data has arrived.
  virtual bool IsAvailable() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
  /// A new object for the next creative that is ready, or null.
  virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
  /// Replaces all creatives and starts their downloads. The only operation that any thread may call: from another than
  /// the main one it takes effect in the next frame.
  virtual void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) = 0;
  virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
  /// Moves on to the placement's next creative.
  virtual void AdvanceQueue(const std::string& placement) = 0;
};

/// Where the creatives come from. The configuration names the class.
class IWaterfallsSource {
 public:
  using ControllerLookup = std::function<IAdUnitController*(AdUnit)>;

  virtual ~IWaterfallsSource() = default;
  virtual void Initialize(ControllerLookup getAdController) = 0;
  virtual void Deinitialize() = 0;
};

}  // namespace Halvory::CrossPromo
