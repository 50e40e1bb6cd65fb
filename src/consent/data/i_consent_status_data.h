#pragma once

#include <string>

#include "consent/consent_types.h"
#include "framework/threading/task.h"

namespace Halvory::Privacy::Data {

/// Keeps one status for each single consent type across launches.
class IConsentStatusData {
 public:
  virtual ~IConsentStatusData() = default;
  /// Completes when the store can be read.
  virtual Task<> WaitForInitialization() = 0;
  virtual ConsentStatus GetConsentStatus(ConsentType consentType) = 0;
  virtual void SetConsentStatus(ConsentType consentType, ConsentStatus consentStatus) = 0;
  virtual Task<bool> SaveConsentStatuses() = 0;
};

/// The key under which every store keeps a type's status.
struct ConsentStatusDataUtility {
  static constexpr const char* ConsentStatusPrefKeyPrefix = "consent_status_";

  /// The prefix and the type's name. The keys of the single types are spelt out, since saved games depend on them.
  static std::string GetConsentStatusPrefKey(ConsentType consentType) {
    switch (consentType) {
      case ConsentType::PrivacyPolicy:
        return "consent_status_PrivacyPolicy";
      case ConsentType::Analytics:
        return "consent_status_Analytics";
      case ConsentType::Profiling:
        return "consent_status_Profiling";
      case ConsentType::AdvertisingIdentifier:
        return "consent_status_AdvertisingIdentifier";
      case ConsentType::Over16YearsOld:
        return "consent_status_Over16YearsOld";
      default:
        return ConsentStatusPrefKeyPrefix + ToText(consentType);
    }
  }
};

}  // namespace Halvory::Privacy::Data
