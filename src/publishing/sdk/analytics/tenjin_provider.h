#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "publishing/sdk/partners/tenjin.h"

namespace Tarvel::Quickfire {

/// A second attribution provider, for games that want it; the SDK's start does not create it.
class TenjinProvider : public engine::Component {
 public:
  void Initialize(const std::string& apiKey);
  /// Takes effect at Initialize.
  void SetConsent(bool consent) { hasGdprConsent = consent; }
  /// Takes effect at once.
  void ChangeConsent(bool consent);
  void DeferredDeeplinkCallback(const std::map<std::string, std::string>& data);
  const Partners::Tenjin& TenjinInstance();

 private:
  bool hasGdprConsent = false;
  std::string tenjinApiKey;
  std::optional<Partners::Tenjin> tenjinInstance;
  float initializationTime = 0;
};

}  // namespace Tarvel::Quickfire
