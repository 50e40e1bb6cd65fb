/*
 * Connects the ironSource kit to the shared state machine of MediationProvider. Initialize
 * describes the user to the kit, passes on consent and then starts it; the kit's callbacks go
 * through the base first and then through OnCallback here, which adds what is special to this kit.
 * A remote switch, read at start and again after each successful fetch, decides whether an
 * interstitial may replace a video. The counters of shown and cancelled videos, kept by the base,
 * flow back into the segment at the next Initialize.
 */
#include "publishing/sdk/ads/iron_source_provider.h"

#include "engine/platform/device.h"
#include "engine/support/console.h"
#include "framework/utility/format.h"
#include "framework/utility/strings.h"
#include "publishing/sdk/android/whitelist_mechanism.h"
#include "publishing/sdk/firebase_remote_config.h"
#include "publishing/sdk/partners/iron_source.h"
#include "publishing/sdk/partners/social_network.h"
#include "publishing/sdk/qfsdk.h"
#include "publishing/sdk/qfsdk_version.h"
#include "publishing/sdk/stored_keys.h"

namespace Tarvel::Quickfire {
namespace {

namespace Kit = Partners::IronSource;
using engine::Console;
using engine::Settings;

// Share of shown videos that were closed without a reward: 12 shown and 3 cancelled give 25. With
// either count below 1 the result is 0, which also avoids dividing by zero. The shown count is
// lowered again when a video fails, so the result is capped: 2 shown and 5 cancelled give 100.
float CancelPercent() {
  const int shown = Settings::GetInt(StoredKeys::ShowedVideos);
  const int canceled = Settings::GetInt(StoredKeys::CanceledVideos);
  if (shown < 1 || canceled < 1) return 0;
  return canceled > shown ? 100 : 100.f * static_cast<float>(canceled) / static_cast<float>(shown);
}

/// What the kit may choose its ads by.
engine::JsonObject Segment() {
  engine::JsonObject segment;
  const std::string name = FirebaseRemoteConfig::GetValueForKey("ironsource_segment_custom_property_name");
  const std::string value = FirebaseRemoteConfig::GetValueForKey("ironsource_segment_custom_property_value");
  // The remote property is added only when both its name and its value are configured.
  if (!name.empty() && !value.empty()) segment.Set(name, value);

  segment.Set("CancelPercent", Halvory::ToText(CancelPercent()));
  segment.Set("RAMMemory", std::to_string(engine::Device::Current().systemMemoryMB));
  // The dots are spelled out, so a version such as 1.2.3 is sent as 1dot2dot3.
  const auto versionParts = Halvory::Utility::Split(QFSDKVersion::Version, ".");
  segment.Set("QFSDKVersion", Halvory::Utility::Join(versionParts, "dot"));
  if (Settings::Has(StoredKeys::AdSource)) {
    std::string source = Settings::GetString(StoredKeys::AdSource);
    // Hyphens, underscores and spaces are removed: "my-ad_net one" becomes "myadnetone". Without a
    // stored source the key is left out altogether.
    std::erase_if(source, [](char c) { return c == '-' || c == '_' || c == ' '; });
    segment.Set("AdSource", source);
  }
  segment.Set("FbInstalled", WhitelistMechanism::IsFbInstalled() ? "TRUE" : "FALSE");
  return segment;
}

}  // namespace

void IronSourceProvider::Initialize(const std::vector<std::string>& ids, bool autoInterstitialCaching) {
  Console::Info("START Init IronSource");
  CreateImpressionTracker();
  // The segment, consent and do_not_sell flag are set before Kit::Init, so they are in place when
  // the kit starts.
  Kit::SetSegment(Segment());
  Kit::SetClientSideCallbacks(true);
  Kit::SetConsent(consent);
  Kit::SetMetaData("do_not_sell", consent ? "false" : "true");
  if (consent) Partners::SocialNetwork::ClearAdDataProcessingOptions();
  // An empty id list makes at() throw here.
  Kit::Init(ids.at(0), Object().Name());

  // Read now for the value already at hand, and again whenever a fetch brings a new one.
  ReadRemoteSwitch();
  FirebaseRemoteConfig::FirebaseRemoteConfigFetchedSuccessfulEvent.Add(this, &IronSourceProvider::ReadRemoteSwitch);
  if (autoInterstitialCaching) AtEndOfFrame([this] { LoadInterstitial(); });
  Console::Info("END Init IronSource");
}

bool IronSourceProvider::IsVideoAvailable(Placement placement) {
  // Asking for the substitute starts an interstitial load if none is ready. A true from this line
  // makes ShowVideo call the kit all the same; the substitute follows only when the kit reports
  // VideoFailed.
  if (showInterstitialOnVideoFail && IsInterstitialReady(placement + SubstituteSuffix)) return true;
  return Kit::IsRewardedVideoAvailable() && !Kit::IsRewardedVideoPlacementCapped(placement);
}

void IronSourceProvider::OnApplicationPause(bool paused) { Kit::OnApplicationPause(paused); }

void IronSourceProvider::OnCallback(Callback callback, const std::string& text) {
  // The base runs first, so isVideoShowed is already false when the wait for the outcome begins.
  MediationProvider::OnCallback(callback, text);
  switch (callback) {
    case Callback::VideoAvailabilityChanged:
      return text == "true" ? OnVideoCachedSuccessfulEvent() : OnVideoCachedFailEvent();
    case Callback::VideoClosed:
      return StartOutcomeWait();
    case Callback::VideoStarted:
      return Console::Info("IronSourceProvider :: Video started");
    case Callback::VideoEnded:
      return Console::Info("IronSourceProvider :: Video ended");
    case Callback::InterstitialShowSucceeded:
      return Console::Info("IronSourceProvider :: Interstitial shown");
    default:
      return;
  }
}

void IronSourceProvider::OnImpression(const Partners::Impression& impression) {
  // The parameter stops only the upload; the impression is still logged.
  if (QFSDK::GetParameter("QFSDK_DISABLE_SENDING_IMPRESSION_DATA_IS") != "TRUE") UploadImpression(impression);
  LogImpression("ironSource", "USD", impression);
}

bool IronSourceProvider::KitHasInterstitial(Placement placement) const {
  // A placement that has reached its cap counts as not ready even while the kit holds an
  // interstitial.
  return Kit::IsInterstitialReady() && !Kit::IsInterstitialPlacementCapped(placement);
}

void IronSourceProvider::KitLoadInterstitial() {
  Console::Info("IronSourceProvider :: LoadInterstitial");
  Kit::LoadInterstitial();
}

void IronSourceProvider::KitShowInterstitial(Placement placement) { Kit::ShowInterstitial(placement); }
void IronSourceProvider::KitShowVideo(Placement placement) { Kit::ShowRewardedVideo(placement); }
void IronSourceProvider::KitLoadBanner() { Kit::LoadBanner(); }
void IronSourceProvider::KitShowBanner(bool visible) { visible ? Kit::DisplayBanner() : Kit::HideBanner(); }
void IronSourceProvider::KitDestroyBanner() { Kit::DestroyBanner(); }

}  // namespace Tarvel::Quickfire
