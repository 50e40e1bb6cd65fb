/*
 * Starts the publishing services in an order set by consent and configuration, and forwards the
 * game's static calls to them. StartQFSDK creates the single object, and Start loads the local
 * configuration and runs CheckAndInitProviders, which runs again when consent changes, the
 * framework finishes starting or the social network's kit reports in. Flags and null checks let
 * each pass start only what is still absent. Ads take a longer path: ScheduleAds may wait for the
 * remote configuration, a routine may wait for a deep link and attribution data, and InitAds then
 * picks one provider and wires its events to the static ones.
 */
#include "publishing/sdk/qfsdk.h"

#include "consent/i_consent_service.h"
#include "engine/data/resources.h"
#include "engine/platform/settings.h"
#include "engine/support/console.h"
#include "engine/text/culture.h"
#include "framework/core/core.h"
#include "publishing/sdk/ads/banner_mechanism.h"
#include "publishing/sdk/ads/huawei_ads_service.h"
#include "publishing/sdk/ads/iron_source_provider.h"
#include "publishing/sdk/ads/mo_pub_provider.h"
#include "publishing/sdk/analytics/apps_flyer_provider.h"
#include "publishing/sdk/analytics/firebase_binding.h"
#include "publishing/sdk/analytics/firebase_manager.h"
#include "publishing/sdk/android/device_region_mechanism.h"
#include "publishing/sdk/android/whitelist_mechanism.h"
#include "publishing/sdk/firebase_remote_config.h"
#include "publishing/sdk/partners/social_network.h"

namespace Tarvel::Quickfire {
namespace {

using engine::Settings;
using Halvory::Core;
using Halvory::Privacy::ConsentStatus;
using Halvory::Privacy::ConsentType;
namespace SocialNetwork = Partners::SocialNetwork;

constexpr const char* ConfigurationResource = "Android/AndroidConfiguration.plist";
constexpr const char* FirstSessionKey = "QFSDK_FIRST_SESSION";
constexpr float DefaultDeepLinkWaitSeconds = 6;
// Compared exactly; a different tag, or an empty one, selects ironSource.
constexpr std::string_view MoPubTag = "MP";

/// None, with an error logged, when the local configuration lacks one of the keys.
std::optional<std::vector<std::string>> ReadAdIds(std::initializer_list<const char*> keys) {
  // The ids keep the order of the keys, so MoPub's provider receives rewarded, interstitial and
  // banner in that order. The first empty value ends the reading, so only that key is logged.
  std::vector<std::string> ids;
  for (const char* key : keys) {
    ids.push_back(QFSDK::GetLocalParameter(key));
    if (!ids.back().empty()) continue;
    engine::Console::Error(std::string("Ads cannot start: the local configuration has no \"") + key + "\".");
    return std::nullopt;
  }
  return ids;
}

/// The ad units of the mediation that the tag names.
std::optional<std::vector<std::string>> GetAdIds(std::string_view tag) {
  return tag == MoPubTag ? ReadAdIds({"MoPub_rewarded", "MoPub_interstitial", "MoPub_banner"})
                         : ReadAdIds({"IronSource_id"});
}

}  // namespace

// Start-up

QFSDK* QFSDK::Instance() {
  // The SDK is started on demand, so even a simple parameter lookup may create the object. After
  // destruction StartQFSDK does nothing and callers get null.
  StartQFSDK();
  return wasDestroyed ? nullptr : instance.Get();
}

void QFSDK::StartQFSDK() {
  // The destroyed flag keeps a late call, for example during shutdown, from creating a second
  // object.
  if (wasDestroyed || instance) return;
  // The framework starts at its first use, and one of its services may start the SDK.
  Core::IsInitialized();
  // The instance is tested again because the framework's start may have come back into this
  // function and already created it.
  if (instance) return;

  engine::SceneObject& object = engine::SceneObject::Create("QFSDK");
  object.KeepAcrossLoads();
  // The instance must be set before Start runs. Start reads local parameters, which go through
  // Instance, and with no instance set that would create another object.
  instance = object.Add<QFSDK>();
  instance->Start();
}

// The order matters: the configuration has to be loaded before CheckAndInitProviders, which reads
// application ids and switches from it.
void QFSDK::Start() {
  TakeConsentService();
  PrepareFirebaase();
  // A missing key reads as 1, which marks the first session. Writing 0 at once makes later
  // launches read false, while the field keeps the answer for this run.
  isFirstSession = Settings::GetInt(FirstSessionKey, 1) == 1;
  if (isFirstSession) Settings::SetInt(FirstSessionKey, 0);
  InitWhitelist();
  InitDeviceRegion();
  LoadConfiguration();
  AddCompanion<FirebaseRemoteConfig>("FirebaseRemoteConfig");
  // Subscribed before the gate runs, since the gate may initialize the remote configuration and
  // raise this event.
  FirebaseRemoteConfig::FirebaseRemoteConfigInitializedSuccessfulEvent.Add(
      this, &FirebaseRemoteConfig::FetchFirebaseRemoteConfig);
  CheckAndInitProviders();
  // A denial that the consent service could not tell yet must still count.
  Core::InitializationSucceeded().Add(this, [this] {
    TakeConsentService();
    CheckAndInitProviders();
  });
}

void QFSDK::PrepareFirebaase() {
  AddCompanion<FirebaseManager>("FirebaseManager");
  FirebaseBinding::RequestAppInstanceId();
}

void QFSDK::InitWhitelist() {
  whitelistMechanism = AddCompanion<WhitelistMechanism>("WhitelistMechanism");
  whitelistMechanism->Initialize();
}

void QFSDK::InitDeviceRegion() { deviceRegionMechanism = AddCompanion<DeviceRegionMechanism>("DeviceRegionMechanism"); }

void QFSDK::LoadConfiguration() {
  // A missing or unreadable list leaves the configuration empty. Local parameters then read as
  // empty strings and switches as off.
  if (const auto text = engine::Resources::Read(ConfigurationResource)) {
    configuration = engine::ReadPropertyList(*text).value_or(engine::PropertyList());
  }
}

void QFSDK::TakeConsentService() {
  // Once the service is found, later calls return here, so the status handler is added only once.
  if (consentService) return;
  consentService = Core::GetService<Halvory::Privacy::IConsentService>();
  if (!consentService) return;
  consentService->ConsentStatusChanged.Add(this, &QFSDK::OnConsentStatusChanged);
}

ConsentStatus QFSDK::StatusOf(ConsentType type) const {
  // Without the service the status is Unknown, which the gate treats differently from Denied:
  // attribution may start, but with consent set to false.
  return consentService ? consentService->GetConsentStatus(type) : ConsentStatus::Unknown;
}

// The arguments are ignored because the gate reads the statuses it needs afresh.
void QFSDK::OnConsentStatusChanged(ConsentType, ConsentStatus) { CheckAndInitProviders(); }

void QFSDK::OnApplicationPause(bool paused) {
  // The exchange stores the new state and yields the old one, so the event is raised only on a
  // change from paused to running. The calls false, true, false raise it once, at the last.
  if (std::exchange(isPaused, paused) && !paused) BackFromBackgroundEvent.Raise();
}

void QFSDK::OnNativeMessage(std::string_view method, const std::string&) {
  if (method != SocialNetwork::InitializedMessage) return;
  FbInitComplete.Raise();
  // Another pass lets InitSocialNetwork find the kit started and clear its options.
  CheckAndInitProviders();
}

// The consent gate

void QFSDK::CheckAndInitProviders() {
  // Attribution comes first because the ads routine later checks whether it exists and has its
  // data. Likewise TakeNativeServices precedes ApplyAnalyticsConsent, which needs the crash
  // reporting service to pass the status on.
  if (!appsFlyer && StatusOf(ConsentType::Analytics) != ConsentStatus::Denied) InitAppsFlyer();
  TakeNativeServices();
  if (!bannerMechanism) InitBannerMechanism();
  ApplyAnalyticsConsent();
  if (!adsInitialized) ScheduleAds();
  InitSocialNetwork();
  analyticsTracker.TrackNoTablet();
  if (!FirebaseRemoteConfig::FirebaseConfigInitialized()) InitRemoteConfig();
}

void QFSDK::InitAppsFlyer() {
  appsFlyer = AddCompanion<AppsFlyerProvider>("AppsFlyerProvider");
  // Consent is set before Initialize, so the provider knows it when it starts. Unknown counts as
  // not granted.
  appsFlyer->SetConsent(StatusOf(ConsentType::Analytics) == ConsentStatus::Granted);
  appsFlyer->Initialize(GetLocalParameter("AppsFlyer_appId"), GetLocalParameter("AppsFlyer_devKey"));
}

void QFSDK::TakeNativeServices() {
  // A service may not be available yet, so a null result is simply looked up again on the next
  // pass. In-app messaging is not even fetched while analytics is denied.
  if (!FirebaseInAppMessaging && StatusOf(ConsentType::Analytics) != ConsentStatus::Denied) {
    FirebaseInAppMessaging = Core::GetService<Halvory::Native::IFirebaseInAppMessagingService>();
    if (FirebaseInAppMessaging) FIAMConsentReady();
  }
  if (!FirebaseMessaging) FirebaseMessaging = Core::GetService<Halvory::Native::IFirebaseMessagingService>();
  if (!FirebaseCrashlytics) FirebaseCrashlytics = Core::GetService<Halvory::Native::IFirebaseCrashlyticsService>();
}

void QFSDK::FIAMConsentReady() {
  if (StatusOf(ConsentType::Profiling) == ConsentStatus::Granted) {
    FirebaseInAppMessaging->SetAutomaticDataCollectionEnabled(true);
  }
}

void QFSDK::InitBannerMechanism() {
  bannerMechanism = AddCompanion<BannerMechanism>("BannerMechanism");
  // Banners reach BannerDisplayEvent by two ways: from this mechanism and from the ads provider's
  // BannerShowEvent in SetAdEvents.
  bannerMechanism->BannerShown.Add(this, [] { BannerDisplayEvent.Raise(); });
}

void QFSDK::ApplyAnalyticsConsent() {
  const ConsentStatus status = StatusOf(ConsentType::Analytics);
  // With no answer yet, the current collection settings are left as they are instead of being
  // switched off.
  if (status == ConsentStatus::Unknown) return;
  FirebaseBinding::SetConsent(status == ConsentStatus::Granted);
  SetCrashlyticsCollectionEnabled(status == ConsentStatus::Granted);
}

void QFSDK::InitSocialNetwork() {
  // There are three cases: a started kit gets its options cleared, a kit not yet asked is asked
  // once, and one still starting is left alone. This object's name is the receiver, so the kit's
  // answer arrives in OnNativeMessage.
  if (SocialNetwork::IsInitialized()) {
    SetCCPA();
  } else if (!std::exchange(socialNetworkAsked, true)) {
    SocialNetwork::Initialize(GetLocalParameter("Facebook_appId"), Object().Name());
  }
}

void QFSDK::SetCCPA() { SocialNetwork::ClearDataProcessingOptions(); }

void QFSDK::InitRemoteConfig() {
  BackFromBackgroundEvent.Add(this, &FirebaseRemoteConfig::FetchFirebaseRemoteConfig);
  FirebaseRemoteConfig::Initialize();
}

// The start of the ads

void QFSDK::ScheduleAds() {
  // Set before any waiting, so that gate passes made meanwhile do not schedule the ads a second
  // time.
  adsInitialized = true;
  // Where the remote configuration never answers there is nothing to wait for.
  if (IsOn("initialize_after_remote_config") && !FirebaseRemoteConfig::FirebaseConfigFetched() &&
      !AndroidUtils::IsHmsOnly()) {
    // Failure continues just like success, so a failed fetch does not hold the ads back.
    // WaitForFetchConfig drops both subscriptions, and a later fetch therefore cannot start the
    // routine again.
    FirebaseRemoteConfig::FirebaseRemoteConfigFetchedSuccessfulEvent.Add(this, &QFSDK::WaitForFetchConfig);
    FirebaseRemoteConfig::FirebaseRemoteConfigFetchedFailEvent.Add(this, &QFSDK::WaitForFetchConfig);
  } else {
    StartRoutine(WaitBeforeInitAdsProvider());
  }
}

void QFSDK::WaitForFetchConfig() {
  FirebaseRemoteConfig::FirebaseRemoteConfigFetchedSuccessfulEvent.Remove(this);
  FirebaseRemoteConfig::FirebaseRemoteConfigFetchedFailEvent.Remove(this);
  StartRoutine(WaitBeforeInitAdsProvider());
}

engine::Routine QFSDK::WaitBeforeInitAdsProvider() {
  // The ads thus do not start in the middle of the gate pass that scheduled them.
  co_await engine::EndOfFrame{};
  if (ShouldWaitBeforeIS()) {
    // The invariant culture makes "2.5" mean two and a half seconds whatever the device's
    // language. Text that does not parse gives the default of 6 seconds.
    const auto seconds = engine::Culture::Invariant().ParseFloat(GetLocalParameter("deepling_wait_time"));
    co_await engine::RealSeconds{seconds.value_or(DefaultDeepLinkWaitSeconds)};
  }
  // With attribution running but its data not yet here, InitAds waits for the event. Where
  // analytics was denied there is no such provider, and the ads start straight away.
  if (appsFlyer && !appsFlyer->HasConversionData()) {
    appsFlyer->ReceivedConversionData.Add(this, &QFSDK::InitAds);
  } else {
    InitAds();
  }
}

bool QFSDK::ShouldWaitBeforeIS() const { return isFirstSession && IsOn("wait_for_deeplink"); }

void QFSDK::InitAds() {
  if (appsFlyer) appsFlyer->ReceivedConversionData.Remove(this);
  // The flag is static, so a second call in the same process stops here, before the start event
  // and before another provider is made.
  if (std::exchange(initializationComplete, true)) return;
  InitializationStartEvent.Raise();

  if (AndroidUtils::GetCurrentStorefront() == AndroidUtils::Storefront::HuaweiAppGallery) {
    // Held by vendorAds because this service is not a scene component, while adsProvider is only a
    // raw pointer. It takes no ids from the configuration.
    vendorAds = std::make_shared<HuaweiAdsService>();
    StartAdsProvider(*vendorAds, {});
  } else {
    // The remote value wins here, which is why the start may wait for the remote fetch. If an id
    // is missing, adsProvider stays null and the facade reports no ad as ready.
    const std::string tag = GetParameter("ads_mediation");
    if (const auto ids = GetAdIds(tag)) StartAdsProvider(CreateProviderObject(tag), *ids);
  }
}

IAdsProvider& QFSDK::CreateProviderObject(std::string_view tag) {
  if (tag == MoPubTag) return AddCompanion<MoPubProvider>("MoPubProvider");
  return AddCompanion<IronSourceProvider>("IronSourceProvider");
}

void QFSDK::StartAdsProvider(IAdsProvider& provider, const std::vector<std::string>& ids) {
  // The pointer is set first because SetAdEvents dereferences it. Consent and handlers come before
  // Initialize, so that the provider starts with the right consent and none of its events is
  // missed.
  adsProvider = &provider;
  // Both consents must be Granted; Unknown for either one passes false.
  provider.SetConsent(StatusOf(ConsentType::AdvertisingIdentifier) == ConsentStatus::Granted &&
                      StatusOf(ConsentType::PrivacyPolicy) == ConsentStatus::Granted);
  SetAdEvents();
  // The second argument is true unless the local switch reads exactly "TRUE".
  provider.Initialize(ids, !IsOn("manual_interstitial_caching"));
  if (bannerMechanism) bannerMechanism->SetAdsProvider(&provider);
}

void QFSDK::SetAdEvents() {
  using Placement = IAdsProvider::Placement;
  // Video events carry a flag that decides how the tracker counts them: true as rewarded, false as
  // interstitial. The public events raised alongside drop both the flag and the placement.
  constexpr auto videoType = [](bool real) { return real ? AdType::rewarded : AdType::interstitial; };
  IAdsProvider& ads = *adsProvider;

  ads.EndOfAdEvent.Add(this, [] { InterstitialCloseEvent.Raise(); });
  ads.InterstitialDisplayEvent.Add(this, [this](Placement placement) {
    analyticsTracker.TrackDisplay(AdType::interstitial, placement);
    InterstitialDisplayEvent.Raise();
  });
  ads.InterstitialClickedEvent.Add(this, [] { InterstitialClickEvent.Raise(); });
  ads.AdFailEvent.Add(this, [] { InterstitialFailEvent.Raise(); });
  ads.VideoCachedSuccessfulEvent.Add(this, [this] { analyticsTracker.TrackFill(AdType::rewarded); });
  ads.VideoCaneceledEvent.Add(this, [this](bool) {
    VideoCancelEvent.Raise();
    analyticsTracker.TrackFill(AdType::rewarded);
  });
  ads.VideoClickEvent.Add(this, [](bool) { VideoClickEvent.Raise(); });
  ads.VideoSuccessEvent.Add(this, [](bool) { VideoSuccessEvent.Raise(); });
  ads.VideoFailEvent.Add(this, [this, videoType](Placement placement, bool real) {
    analyticsTracker.TrackAdFail(videoType(real), placement);
    VideoFailEvent.Raise();
  });
  ads.VideoDisplayEvent.Add(this, [this, videoType](Placement placement, bool real) {
    analyticsTracker.TrackDisplay(videoType(real), placement);
    VideoDisplayEvent.Raise();
  });
  ads.BannerShowEvent.Add(this, [] { BannerDisplayEvent.Raise(); });
}

// Parameters

std::string QFSDK::GetLocalParameter(std::string_view key) {
  const QFSDK* sdk = Instance();
  if (!sdk) return {};
  // An absent key and an empty value look the same to callers. ReadAdIds relies on this and
  // rejects both.
  const auto found = sdk->configuration.find(key);
  return found == sdk->configuration.end() ? std::string() : found->second;
}

std::string QFSDK::GetRemoteParameter(std::string_view key) { return FirebaseRemoteConfig::GetValueForKey(key); }

std::string QFSDK::GetParameter(std::string_view key) {
  const std::string remote = GetRemoteParameter(key);
  // An empty remote value counts as absent: remote "" with local "MP" gives "MP". A remote
  // parameter therefore cannot blank out a local one.
  return remote.empty() ? GetLocalParameter(key) : remote;
}

std::string QFSDK::GetDeviceRegion() {
  const QFSDK* sdk = Instance();
  return sdk ? sdk->deviceRegionMechanism->GetDeviceLocalization() : std::string();
}

// Ads

IAdsProvider* QFSDK::Ads() { return Instance() ? instance->adsProvider : nullptr; }
// Calling Instance first may start the SDK, and its null check makes the later use of the instance
// valid.
BannerMechanism* QFSDK::Banners() { return Instance() ? instance->bannerMechanism.Get() : nullptr; }

bool QFSDK::IsInterstitialReady(const std::string& placement) { return Ads() && Ads()->IsInterstitialReady(placement); }
bool QFSDK::IsRewardedReady(const std::string& placement) { return Ads() && Ads()->IsVideoAvailable(placement); }
bool QFSDK::IsRewardedShowed() { return Ads() && Ads()->IsVideoShowed(); }

void QFSDK::ShowInterstitial(const std::string& placement) {
  // The banner mechanism is told before the ad is requested, and only when an ad is ready. The
  // request itself goes to the provider either way, leaving the provider to deal with an ad that
  // is not ready.
  if (IsInterstitialReady(placement) && Banners()) Banners()->FullscreenAdShowed();
  if (IAdsProvider* ads = Ads()) ads->ShowAdWithLocation(placement);
}

void QFSDK::ShowRewarded(const std::string& placement) {
  if (IsRewardedReady(placement) && Banners()) Banners()->FullscreenAdShowed();
  if (IAdsProvider* ads = Ads()) ads->ShowVideo(placement);
}

void QFSDK::ShowBanner() {
  if (BannerMechanism* banners = Banners()) banners->ShowBanner();
}

void QFSDK::HideBanner() {
  if (BannerMechanism* banners = Banners()) banners->HideBanner(true);
}

void QFSDK::StartCachingInterstitial() {
  if (IAdsProvider* ads = Ads()) ads->StartCachingInterstitial();
}

// Consent, analytics and crash reports

Halvory::Task<> QFSDK::ShowConsent() {
  const QFSDK* sdk = Instance();
  // Without a consent service the task completes at once and the player is not asked.
  if (!sdk || !sdk->consentService) co_return;
  co_await sdk->consentService->AskForConsentAsync(ConsentType::PrivacyPolicy | ConsentType::Analytics);
}

void QFSDK::RegisterNotification() { FirebaseBinding::ManualRegisterNotification(); }
void QFSDK::SendEvent(const std::string& name) { FirebaseBinding::LogEvent(name); }
void QFSDK::SendEvent(const std::string& name, const Parameters& parameters) {
  FirebaseBinding::LogEvent(name, parameters);
}
void QFSDK::SetProperty(const std::string& name, const std::string& value) {
  FirebaseBinding::SetProperty(name, value);
}

void QFSDK::TrackNoRewardedVideo(const std::string& placement) {
  // Recorded directly in the tracker, so it works even when there is no ads provider.
  if (const QFSDK* sdk = Instance()) sdk->analyticsTracker.TrackAdFail(AdType::rewarded, placement);
}

Halvory::Native::IFirebaseCrashlyticsService* QFSDK::Crashlytics() {
  // Null until a gate pass has found the service. The calls below are dropped until then, not
  // queued.
  return Instance() ? instance->FirebaseCrashlytics : nullptr;
}

void QFSDK::CrashlyticsSetCustomKey(const std::string& key,
                                    const Halvory::Native::IFirebaseCrashlyticsService::KeyValue& value) {
  if (auto* reports = Crashlytics()) reports->SetCustomKey(key, value);
}

void QFSDK::CrashlyticsLogMessage(const std::string& message) {
  if (auto* reports = Crashlytics()) reports->LogMessage(message);
}

void QFSDK::CrashlyticsSetUserId(const std::string& identifier) {
  if (auto* reports = Crashlytics()) reports->SetUserId(identifier);
}

void QFSDK::CrashlyticsLogException(const std::exception& exception) {
  if (auto* reports = Crashlytics()) reports->LogException(exception);
}

void QFSDK::SetCrashlyticsCollectionEnabled(bool enabled) {
  // A setting dropped for lack of the service is not lost when it comes from consent:
  // ApplyAnalyticsConsent sends it again on each gate pass with a known status.
  if (auto* reports = Crashlytics()) reports->SetCrashlyticsCollectionEnabled(enabled);
}

}  // namespace Tarvel::Quickfire
