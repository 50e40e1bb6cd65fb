#pragma once

#include "consent/consent_types.h"
#include "engine/scene/event.h"
#include "framework/threading/task.h"

namespace Halvory::Privacy {

/// The one authority on whether the advertising identifier may be used.
class IAdvertisingIdentifierStatusData {
 public:
  virtual ~IAdvertisingIdentifierStatusData() = default;

  engine::Event<ConsentStatus> ConsentStatusChanged;

  /// Completes when there is a first answer.
  virtual Task<> WaitForInitialization() = 0;
  virtual ConsentStatus GetConsentStatus() = 0;
  /// A request, which the source may refuse.
  virtual void SetConsentStatus(ConsentStatus consentStatus) = 0;
};

}  // namespace Halvory::Privacy
