#pragma once

#include "consent/views/i_consent_view.h"

namespace Halvory::Privacy {

/// Asks Yes or No about the advertising identifier in the framework's message dialog.
class CustomAdvertisingIdentifierConsentView : public IConsentView {
 public:
  ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }
  Task<ConsentViewResult> Show(ConsentStatuses consentsStatuses) override;
};

}  // namespace Halvory::Privacy
