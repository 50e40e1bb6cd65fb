#pragma once

#include "consent/consent_types.h"
#include "framework/threading/task.h"

namespace Halvory::Privacy {

/// Asks the player for consent. The service makes a new one for each showing and keeps it until it has answered.
class IConsentView {
 public:
  virtual ~IConsentView() = default;
  virtual ConsentType SupportedConsentTypes() const = 0;
  /// Takes the present status of each type to ask for.
  virtual Task<ConsentViewResult> Show(ConsentStatuses consentsStatuses) = 0;
};

}  // namespace Halvory::Privacy
