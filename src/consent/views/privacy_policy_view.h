#pragma once

#include "consent/views/i_consent_view.h"

namespace Halvory::Privacy {

/// The native terms-of-service and privacy popup. It has one button, so closing it grants all that was asked for.
class PrivacyPolicyView : public IConsentView {
 public:
  static constexpr const char* ProxyObjectName = "core_default_pp_tos_view";

  ConsentType SupportedConsentTypes() const override;
  Task<ConsentViewResult> Show(ConsentStatuses consentsStatuses) override;

 private:
  bool isPending = false;
};

}  // namespace Halvory::Privacy
