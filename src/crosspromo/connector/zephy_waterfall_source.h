#pragma once

#include <memory>
#include <string>

#include "consent/consent_types.h"
#include "crosspromo/ad_unit_controller.h"

namespace Halvory::Web {
class IWebRequestPayload;
}

namespace Halvory::CrossPromo::Zephy {

struct ReplyReader;
class ZephyConfigNode;

/// Asks the publisher's server for banners and videos: once at each start, as soon as it is known whether the
/// advertising identifier may go along.
class ZephyWaterfallSource : public IWaterfallsSource, public engine::Tracked {
 public:
  void Initialize(ControllerLookup getAdController) override;
  void Deinitialize() override;

  ControllerLookup GetAdController;

 private:
  void HandleConsentChanged(Privacy::ConsentType type, Privacy::ConsentStatus status);
  void ActOnConsent(Privacy::ConsentStatus status);
  void QueryWithIdentifier();
  void Query(const std::string& idfa);
  void Send(const char* path, std::shared_ptr<const Web::IWebRequestPayload> payload, const ReplyReader& reader);
  void Deliver(AdUnit unit, const std::vector<WaterfallEntry>& entries) const;

  std::shared_ptr<ZephyConfigNode> configNode;
};

}  // namespace Halvory::CrossPromo::Zephy
