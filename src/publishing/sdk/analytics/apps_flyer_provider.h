#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Tarvel::Quickfire {

/// Starts the attribution kit, and turns what it knows about the install into user properties.
class AppsFlyerProvider : public engine::Component {
 public:
  /// With the kit's answer, its failure, or after ten seconds of silence.
  engine::Event<> ReceivedConversionData;

  void Initialize(const std::string& appId, const std::string& developerKey);
  bool HasConversionData() const { return hasConversionData; }
  void SetConsent(bool consent) { hasGdprConsent = consent; }
  void ChangeConsent(bool consent) { SetConsent(consent); }
  void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                             const std::map<std::string, std::string>& parameters);

 private:
  void OnNativeMessage(std::string_view method, const std::string& text) override;

  void SetupUninstall();
  void SetUninstallToken(const std::string& token);
  engine::Routine GetConversionTimeout();
  void onConversionDataSuccess(const std::string& text);
  void onConversionDataFail();
  void AnnounceConversionData();

  bool hasGdprConsent = false;
  bool hasConversionData = false;
};

}  // namespace Tarvel::Quickfire
