#pragma once

#include "consent/consent_types.h"
#include "engine/scene/event.h"
#include "framework/threading/task.h"

namespace Halvory::Privacy {

/// What the player has consented to. Found with Core::GetService, which may give none.
class IConsentService {
 public:
  virtual ~IConsentService() = default;

  /// For each answer that differs from the status before it, and each change of the device's tracking switch.
  engine::Event<ConsentType, ConsentStatus> ConsentStatusChanged;

  /// Takes one single type; a mask reads as Unknown.
  virtual ConsentStatus GetConsentStatus(ConsentType consentType) = 0;
  /// Stores the status for every type in the mask, and raises nothing.
  virtual void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) = 0;
  /// Shows, one after another, the views that ask for any type in the mask. Answers count only if all views succeed.
  virtual Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) = 0;
  /// Shows the management view with every type.
  virtual Task<ConsentViewResult> OpenConsentManagementAsync() = 0;
};

}  // namespace Halvory::Privacy
