/*
 * Connects the Tenjin kit with the player's consent, and stores what a deferred deep link tells
 * about the install. The kit object is made on first use from the stored key, so Initialize must
 * come before anything that reaches TenjinInstance.
 */
#include "publishing/sdk/analytics/tenjin_provider.h"

#include "publishing/sdk/analytics/firebase_binding.h"
#include "publishing/sdk/stored_keys.h"

namespace Tarvel::Quickfire {
namespace {

using engine::Settings;
using engine::Time;

constexpr const char* SessionNumberKey = "qfsdk_tenjin_session_number";

}  // namespace

void TenjinProvider::Initialize(const std::string& apiKey) {
  tenjinApiKey = apiKey;
  // Consent must follow the key, since it creates the kit object, and precede Connect, so that the
  // kit knows the choice when it connects.
  ChangeConsent(hasGdprConsent);
  AddToCounter(SessionNumberKey);
  initializationTime = Time::Now();
  TenjinInstance().Connect();
}

void TenjinProvider::ChangeConsent(bool consent) {
  hasGdprConsent = consent;
  consent ? TenjinInstance().OptIn() : TenjinInstance().OptOut();
}

void TenjinProvider::DeferredDeeplinkCallback(const std::map<std::string, std::string>& data) {
  if (const auto network = data.find("ad_network"); network != data.end()) {
    // Must run before the source is stored below, or the delay would never be logged.
    // AppsFlyerProvider writes the same setting, so its answer also suppresses this event.
    if (!Settings::Has(StoredKeys::AdSource)) {
      FirebaseBinding::LogEvent("TenjinDeeplinkDelay", {{"delay", Time::Now() - initializationTime},
                                                        {"session_number", Settings::GetInt(SessionNumberKey, 1)}});
    }
    Settings::SetString(StoredKeys::AdSource, network->second);
    FirebaseBinding::SetProperty("ad_network", network->second);
  }
  if (const auto campaign = data.find("campaign_id"); campaign != data.end()) {
    Settings::SetString("QFSDK_campaign_id", campaign->second);
    FirebaseBinding::SetProperty("campaign_id", campaign->second);
  }
}

const Partners::Tenjin& TenjinProvider::TenjinInstance() {
  if (!tenjinInstance) tenjinInstance.emplace(tenjinApiKey);
  return *tenjinInstance;
}

}  // namespace Tarvel::Quickfire
