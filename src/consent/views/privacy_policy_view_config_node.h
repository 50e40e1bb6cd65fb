/*
 * Holds the settings of the privacy popup and names them for the config system. The popup's view
 * reads them each time it opens, and the defaults stand in for values the config leaves out.
 */
#pragma once

#include <string>

#include "framework/config/config_node.h"

namespace Halvory::Privacy {

/// What the privacy popup shows. Each text may be a translation key.
class PrivacyPolicyViewConfigNode : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "core.default_pp_screen";

  // Unlike the texts below, the two addresses have no default here and are not used as translation
  // keys.
  std::string termsOfServiceUrl;
  std::string privacyPolicyUrl;
  bool pauseGameWhenDisplayingPopup = true;
  std::string popupTitle = "Important Notice";
  std::string popupContent = "I confirm I have read and accept the Privacy Policy and Terms of Service.";
  std::string privacyPolicyButtonLabel = "Privacy Policy";
  std::string termsOfServiceButtonLabel = "Terms of Service";
  std::string acknowledgeButtonLabel = "Accept & Continue";

  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override {
    // Each entry ties a name to its member. A new setting needs a line here as well as a member,
    // or the table will not know of it.
    fields.Add("termsOfServiceUrl", termsOfServiceUrl);
    fields.Add("privacyPolicyUrl", privacyPolicyUrl);
    fields.Add("pauseGameWhenDisplayingPopup", pauseGameWhenDisplayingPopup);
    fields.Add("popupTitle", popupTitle);
    fields.Add("popupContent", popupContent);
    fields.Add("privacyPolicyButtonLabel", privacyPolicyButtonLabel);
    fields.Add("termsOfServiceButtonLabel", termsOfServiceButtonLabel);
    fields.Add("acknowledgeButtonLabel", acknowledgeButtonLabel);
  }
};

}  // namespace Halvory::Privacy
