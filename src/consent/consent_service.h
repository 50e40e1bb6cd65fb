#pragma once

#include <memory>
#include <vector>

#include "consent/consent_status_controller.h"
#include "consent/i_consent_service.h"
#include "framework/core/core_service.h"

namespace Halvory {
class Type;
}

namespace Halvory::Privacy {

class ConsentConfigNode;

/// Keeps the player's consent, and asks for it through the configured views: at start for what has no answer yet, and
/// on demand.
class ConsentService : public CoreService, public IConsentService {
 public:
  ConsentStatus GetConsentStatus(ConsentType consentType) override;
  void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) override;
  Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) override;
  Task<ConsentViewResult> OpenConsentManagementAsync() override;

 private:
  struct ConsentViewInfo {
    const Type* consentViewType;
    /// Every type that the configuration has this view ask for.
    ConsentType consentType;
  };

  void OnInitialize() override;
  void OnDeinitialize() override;

  void BuildViewList();
  Task<> AskForConsentAutomatically();
  ConsentStatuses StatusesOf(ConsentType mask);
  void Apply(const ConsentStatuses& answers);

  std::shared_ptr<ConsentConfigNode> configNode;
  std::unique_ptr<ConsentStatusController> consentStatusController;
  std::vector<ConsentViewInfo> consentViewsInfo;
  const Type* consentConfigurationView = nullptr;
};

}  // namespace Halvory::Privacy
