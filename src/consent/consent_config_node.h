#pragma once

#include <optional>
#include <string>
#include <vector>

#include "consent/consent_types.h"
#include "framework/config/config_node.h"

namespace Halvory::Privacy {

/// Which view asks for some consent types, and whether it does so unbidden at start.
struct ConsentTypeViewConfiguration {
  ConsentType consentType = ConsentType::None;
  std::string consentViewTypeName;
  bool askForConsentAutomatically = false;

  void DescribeFields(FieldTable& fields) {
    fields.Add("consentType", consentType);
    fields.Add("consentViewTypeName", consentViewTypeName);
    fields.Add("askForConsentAutomatically", askForConsentAutomatically);
  }
};

/// The views and the store of the consent service, each by its registered type name.
class ConsentConfigNode : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "consent";

  std::optional<std::vector<ConsentTypeViewConfiguration>> consentTypeViewConfigurations;
  std::string consentManagementViewTypeName;
  std::string consentStatusDataTypeName;

  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override {
    // Read under its former key too.
    fields.Add("consentViewDefinitions", consentTypeViewConfigurations)
        .SerializeToJsonAs("consentTypeViewConfigurations");
    fields.Add("consentManagementViewTypeName", consentManagementViewTypeName);
    fields.Add("consentStatusDataTypeName", consentStatusDataTypeName);
  }
};

}  // namespace Halvory::Privacy
