#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "consent/consent_types.h"
#include "engine/data/property_list.h"
#include "engine/scene/component.h"
#include "framework/threading/task.h"
#include "publishing/sdk/analytics/analytics_tracker.h"
#include "publishing/sdk/android/android_utils.h"
#include "publishing/sdk/services/native_services.h"

namespace Halvory::Privacy {
class IConsentService;
}

namespace Tarvel::Quickfire {

class AppsFlyerProvider;
class BannerMechanism;
class DeviceRegionMechanism;
class IAdsProvider;
class WhitelistMechanism;

/// The publishing SDK's facade. One object for the whole process starts the remote configuration, attribution,
/// analytics and ads, as far as the player's consent allows. Any call that needs the object starts the SDK.
class QFSDK : public engine::Component {
 public:
  static inline engine::Event<> VideoSuccessEvent, VideoFailEvent, VideoCancelEvent, VideoDisplayEvent, VideoClickEvent;
  static inline engine::Event<> InterstitialCloseEvent, InterstitialDisplayEvent, InterstitialClickEvent,
      InterstitialFailEvent;
  static inline engine::Event<> BannerDisplayEvent;
  /// The ads are about to start; once in a process.
  static inline engine::Event<> InitializationStartEvent;
  static inline engine::Event<> BackFromBackgroundEvent;
  /// The social network's kit has started.
  static inline engine::Event<> FbInitComplete;
  /// Never raised on this platform, which has no game services.
  static inline engine::Event<> LoginInGCSuccessfullEvent, LoginInGCFailEvent, LoggedOutGC;

  /// None once the object has been destroyed.
  static QFSDK* Instance();
  static void StartQFSDK();
  /// The ads have begun to start.
  static bool InitializationComplete() { return initializationComplete; }

  /// Each is empty for an unknown key.
  static std::string GetLocalParameter(std::string_view key);
  static std::string GetRemoteParameter(std::string_view key);
  /// The remote value, or else the local one.
  static std::string GetParameter(std::string_view key);
  static std::string GetAppId() { return GetLocalParameter("appId"); }
  /// A two-letter country code.
  static std::string GetDeviceRegion();

  // Until there is an ads provider nothing is ready and nothing is shown.
  static bool IsInterstitialReady(const std::string& placement);
  static bool IsRewardedReady(const std::string& placement);
  static bool IsRewardedShowed();
  static void ShowInterstitial(const std::string& placement);
  static void ShowRewarded(const std::string& placement);
  static void ShowBanner();
  static void HideBanner();
  static void StartCachingInterstitial();

  /// Asks for consent to the privacy policy and to analytics; completes when the player has answered.
  static Halvory::Task<> ShowConsent();
  static void RegisterNotification();

  static void SendEvent(const std::string& name);
  static void SendEvent(const std::string& name, const Parameters& parameters);
  static void SetProperty(const std::string& name, const std::string& value);
  static void TrackNoRewardedVideo(const std::string& placement);

  static void CrashlyticsSetCustomKey(const std::string& key,
                                      const Halvory::Native::IFirebaseCrashlyticsService::KeyValue& value);
  static void CrashlyticsLogMessage(const std::string& message);
  static void CrashlyticsSetUserId(const std::string& identifier);
  static void CrashlyticsLogException(const std::exception& exception);
  static void SetCrashlyticsCollectionEnabled(bool enabled);

 private:
  void OnDestroy() override { wasDestroyed = true; }
  void OnApplicationPause(bool paused) override;
  void OnNativeMessage(std::string_view method, const std::string& text) override;

  static IAdsProvider* Ads();
  static BannerMechanism* Banners();
  static Halvory::Native::IFirebaseCrashlyticsService* Crashlytics();
  static bool IsOn(std::string_view localKey) { return GetLocalParameter(localKey) == "TRUE"; }

  /// A companion on a child object, whose name is where its plugin sends messages.
  template <class Companion>
  Companion& AddCompanion(const char* name) {
    return Object().AddChild(name).Add<Companion>();
  }

  void Start();
  void PrepareFirebaase();
  void InitWhitelist();
  void InitDeviceRegion();
  void LoadConfiguration();
  void TakeConsentService();
  Halvory::Privacy::ConsentStatus StatusOf(Halvory::Privacy::ConsentType type) const;
  void OnConsentStatusChanged(Halvory::Privacy::ConsentType type, Halvory::Privacy::ConsentStatus status);

  /// The consent gate: starts whatever may run and does not yet. Runs again at every change.
  void CheckAndInitProviders();
  void InitAppsFlyer();
  void TakeNativeServices();
  /// Lets in-app messaging collect data when the player allows profiling.
  void FIAMConsentReady();
  void InitBannerMechanism();
  void ApplyAnalyticsConsent();
  void InitSocialNetwork();
  /// Clears the social network's data-processing options.
  void SetCCPA();
  void InitRemoteConfig();

  void ScheduleAds();
  void WaitForFetchConfig();
  engine::Routine WaitBeforeInitAdsProvider();
  /// On the first launch the ads may wait for a deep link.
  bool ShouldWaitBeforeIS() const;
  void InitAds();
  IAdsProvider& CreateProviderObject(std::string_view tag);
  void StartAdsProvider(IAdsProvider& provider, const std::vector<std::string>& ids);
  void SetAdEvents();

  static inline engine::Ref<QFSDK> instance;
  static inline bool wasDestroyed = false;
  static inline bool initializationComplete = false;

  engine::PropertyList configuration;
  bool isFirstSession = false;
  bool isPaused = false;
  bool adsInitialized = false;
  bool socialNetworkAsked = false;
  AnalyticsTracker analyticsTracker;
  engine::Ref<WhitelistMechanism> whitelistMechanism;
  engine::Ref<DeviceRegionMechanism> deviceRegionMechanism;
  engine::Ref<AppsFlyerProvider> appsFlyer;
  engine::Ref<BannerMechanism> bannerMechanism;
  /// A companion, or else `vendorAds`.
  IAdsProvider* adsProvider = nullptr;
  std::shared_ptr<IAdsProvider> vendorAds;

  // The framework's services last as long as the process.
  Halvory::Privacy::IConsentService* consentService = nullptr;
  Halvory::Native::IFirebaseMessagingService* FirebaseMessaging = nullptr;
  Halvory::Native::IFirebaseInAppMessagingService* FirebaseInAppMessaging = nullptr;
  Halvory::Native::IFirebaseCrashlyticsService* FirebaseCrashlytics = nullptr;
};

}  // namespace Tarvel::Quickfire
