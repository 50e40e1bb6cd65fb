#include "desktop/plugins/analytics_journal.h"
#include "engine/platform/settings.h"
#include "engine/text/culture.h"
#include "framework/core/core.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/region_utils.h"
#include "publishing/bridge/remote_value_controller.h"
#include "publishing/bridge/store_review.h"
#include "publishing/sdk/analytics/tenjin_provider.h"
#include "publishing/sdk/android/device_region_mechanism.h"
#include "publishing/sdk/firebase_remote_config.h"
#include "publishing/sdk/services/android_firebase_messaging_service.h"
#include "publishing/sdk_fixture.h"
#include "support/console_capture.h"
#include "support/full_disk.h"

namespace test {
namespace {

using namespace Tarvel::Quickfire;
using engine::Engine;
using Halvory::Core;
using Remote = ::Utils::RemoteValueController;

class Sdk : public SdkFixture {
 protected:
  // Pauses and resumes with no frame between, then runs three frames for whatever the return sets
  // off. Remote files and launch extras must be changed before the call to be seen by it.
  static void GoAwayAndReturn() {
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    RunFrames(3);
  }
};

// Consent is stored before Start, so the SDK comes up already denied. A rewarded ad still runs and
// closes in that state, yet the journal file stays empty.
TEST_F(Sdk, WithAnalyticsDeniedNothingIsRecordedUntilThePlayerConsents) {
  settings["consent_status_Analytics"] = 2;
  options.size = {270, 480};
  Start();
  QFSDK::SendEvent("early");
  QFSDK::CrashlyticsLogMessage("early");
  QFSDK::ShowRewarded("TRY_CAR");
  CloseAdAfter(3.2);
  EXPECT_EQ(folder.Read("analytics.jsonl"), "");
  EXPECT_FALSE(engine::Scenes::FindObject("AppsFlyerProvider"));

  // The popup stays open until its close message arrives, so the returned task is kept and checked
  // after that message.
  const auto asked = QFSDK::ShowConsent();
  Send("core_default_pp_tos_view", "NativePopupClosed");
  EXPECT_TRUE(asked.IsCompleted());
  QFSDK::SendEvent("late", {{"text", "a"}, {"count", 3}, {"nothing", {}}, {"share", 0.5}});
  QFSDK::CrashlyticsSetCustomKey("level", 4);
  // The entry without a value is dropped and the others come out ordered by key, so text, count,
  // nothing, share becomes count, share, text.
  EXPECT_EQ(Events("late").at(0).ToString(), R"({"count":3,"share":0.5,"text":"a"})");
  EXPECT_EQ(Events("crash_key").at(0).Number("value"), 4);
  EXPECT_TRUE(engine::Scenes::FindObject("AppsFlyerProvider"));
}

TEST_F(Sdk, RunsWithoutAnyOfTheFrameworksServices) {
  // Filling the platform here keeps Start from calling SetUpHost, which would register the
  // application's types as well as the framework's.
  platform.emplace(Prepare());
  Halvory::RuntimeInitializeBeforeLoad();
  Halvory::RegisterFrameworkTypes();
  Start();
  QFSDK::CrashlyticsLogMessage("unheard");
  EXPECT_TRUE(QFSDK::ShowConsent().IsCompleted());
  EXPECT_TRUE(QFSDK::IsRewardedReady("TRY_CAR"));

  // The static calls have to cope with a missing instance: once the object is gone, readiness is
  // simply false.
  QFSDK::Instance()->Object().Destroy();
  RunFrames();
  EXPECT_FALSE(QFSDK::Instance() || QFSDK::IsRewardedReady("TRY_CAR"));
}

TEST_F(Sdk, AdsWaitTenSecondsForASilentAttributionKitAndNotForAFailedFetch) {
  options.size = {270, 480};
  SetUpHost();
  folder.Write("remote.json", "{broken");
  Bridge().Class("com.tarvel.partners.AppsFlyer").Ignores({"startTracking"});
  // 9.8 seconds are 588 frames, just short of the ten-second wait; the next 0.4 add 24 and end at
  // 10.2. The broken remote file is already in place, so a failed fetch alone neither ends nor
  // prolongs the wait.
  Start(9.8);
  EXPECT_FALSE(QFSDK::InitializationComplete());
  RunSeconds(0.4);
  EXPECT_TRUE(QFSDK::InitializationComplete());
  EXPECT_EQ(Events("user_property").at(0).Text("value"), "unknown");
  EXPECT_EQ(Events("no_tablet").size(), 1u);
}

TEST_F(Sdk, ADeviceWithoutStoreServicesReportsNothingAndStillGetsAds) {
  provider = Provider::Huawei;
  SetUpHost();
  // Bridge answers can be changed only once SetUpHost has made the platform, and must be in place
  // before Start.
  Bridge().SoleInstance("com.ulvo.pelgoandroidnative.Utils", "instance").Gives("IsHmsOnly", true);
  Start();
  QFSDK::SendEvent("unheard");
  GoAwayAndReturn();
  EXPECT_TRUE(Events("unheard").empty());
  EXPECT_FALSE(FirebaseRemoteConfig::FirebaseConfigFetched());
  EXPECT_TRUE(Core::IsInitialized());
  EXPECT_TRUE(QFSDK::IsRewardedReady("TRY_CAR"));
}

TEST_F(Sdk, RemoteValuesAreFetchedAtEachReturnAndOutliveAFailure) {
  remote.Set("appId", "remote").Set("ads_mediation", "");
  Start();
  EXPECT_EQ(QFSDK::GetParameter("appId"), "remote");
  // An empty remote value does not override the built-in one.
  EXPECT_EQ(QFSDK::GetParameter("ads_mediation"), "IS");
  // The first file replaces the whole table, so n appears and appId is gone. The second is valid
  // JSON but no object, so the table from the first pass must survive it.
  for (const char* file : {R"({"n": 12})", "[1]"}) {
    folder.Write("remote.json", file);
    GoAwayAndReturn();
    EXPECT_EQ(QFSDK::GetRemoteParameter("n"), "12");
    EXPECT_EQ(QFSDK::GetRemoteParameter("appId"), "");
  }

  // A table that the plugin hands over as text counts as a failed fetch when it is no object.
  std::string heard;
  FirebaseRemoteConfig::FirebaseRemoteConfigFetchedSuccessfulEvent.AddPermanent([&] { heard += "fetched "; });
  FirebaseRemoteConfig::FirebaseRemoteConfigFetchedFailEvent.AddPermanent([&] { heard += "failed "; });
  for (const char* text : {"[2]", "{broken"}) Send("FirebaseRemoteConfig", "ConfigJsonReceiver", text);
  EXPECT_EQ(heard, "failed failed ");
  EXPECT_EQ(QFSDK::GetRemoteParameter("n"), "12");
  // A number and a string read back alike: 12 gave "12" above, and "13" gives "13" here.
  Send("FirebaseRemoteConfig", "ConfigJsonReceiver", R"({"n": "13"})");
  EXPECT_EQ(QFSDK::GetRemoteParameter("n"), "13");
}

// The body makes no check for exceptions itself; the fixture's destructor fails the test if the
// engine caught one.
TEST_F(Sdk, NoMessageHoweverMalformedThrows) {
  Start();
  const std::string deep = R"({"data": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  const std::pair<const char*, const char*> messages[] = {{"FirebaseRemoteConfig", "ConfigJsonReceiver"},
                                                          {"AppsFlyerProvider", "onConversionDataSuccess"},
                                                          {"IronSourceProvider", "OnImpression"},
                                                          {"IronSourceProvider", "OnInterstitialClosed"},
                                                          {"QFSDK", "Unknown"},
                                                          {"FirebaseMessaging", "OnMessageReceived"},
                                                          {"FirebaseInAppMessaging", "OnMessageReceived"}};
  for (const auto& [object, method] : messages) {
    // In order: nothing, a bare number, an invalid UTF-8 byte with a format placeholder, nesting
    // 100,000 deep that would strain a recursive parser, fields of the wrong type, and a number
    // too large for a double.
    for (const std::string& text : std::vector<std::string>{
             "", "7", "\xff{0}", deep, R"({"data": 1, "af_status": [], "revenue": "x", "{0}": null})",
             R"({"revenue": 1e999})"}) {
      Send(object, method, text);
    }
  }
  EXPECT_TRUE(QFSDK::IsRewardedReady("TRY_CAR"));
}

TEST_F(Sdk, APushMessageThatLaunchedTheGameIsAnnouncedOnce) {
  Start();
  auto& messaging = *Core::GetService<TRSDK::FirebaseMessaging::Android::AndroidFirebaseMessagingService>();
  EXPECT_TRUE(messaging.PushToken());
  int announced = 0;
  messaging.MessageReceived.AddPermanent([&] { ++announced; });
  std::vector<desktop::NativeTable::Entry> extras = {{"tarvel.gift", 5}, {"other", "x"}};
  // The extras are captured by reference, so the entry appended further down shows up at the next
  // return.
  Bridge().Activity().On("getIntentExtras", [&] { return std::make_shared<desktop::NativeTable>(extras); });
  GoAwayAndReturn();
  // Extras without a message id do not count as a push message.
  EXPECT_FALSE(messaging.HasData());

  extras.emplace_back("google.message_id", "m1");
  GoAwayAndReturn();
  GoAwayAndReturn();
  EXPECT_EQ(announced, 1);
  // Only the prefixed extra is kept, under its full key and with the number 5 turned into text.
  EXPECT_EQ(messaging.GetData(), (Halvory::Native::MessageData{{"tarvel.gift", "5"}}));

  Send("FirebaseMessaging", "OnMessageReceived", "[]");
  Send("FirebaseMessaging", "OnMessageReceived", R"({"data": {"coins": "9"}})");
  // One for the launch and one for the object with data; the bare array announces nothing.
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(messaging.GetData(), (Halvory::Native::MessageData{{"coins", "9"}}));

  messaging.Deinitialize();
  RunFrames();
  EXPECT_FALSE(messaging.IsInitialized() || engine::Scenes::FindObject("FirebaseMessaging"));
}

TEST_F(Sdk, OnlyTheFirstDeepLinkReportsItsDelay) {
  SetUpHost();
  Bridge().Class("com.tarvel.partners.AppsFlyer").Ignores({"startTracking"});
  // Zero seconds run no frames, so the two seconds after Initialize are all the simulated time
  // before the first link. The tolerance of 0.05 is three frames.
  Start(0);
  auto& tenjin = engine::SceneObject::Create("Tenjin").Add<TenjinProvider>();
  tenjin.Initialize("key");
  RunSeconds(2);
  tenjin.DeferredDeeplinkCallback({{"ad_network", "first"}});
  tenjin.DeferredDeeplinkCallback({{"ad_network", "second"}, {"campaign_id", "c7"}});
  ASSERT_EQ(Events("TenjinDeeplinkDelay").size(), 1u);
  EXPECT_NEAR(*Events("TenjinDeeplinkDelay")[0].Number("delay"), 2, 0.05);
  // The second link reports no delay but still replaces the stored source.
  EXPECT_EQ(engine::Settings::GetString("QFSDK_ad_source"), "second");
}

TEST_F(Sdk, TypedRemoteValuesMeanTheSameInEveryCulture) {
  remote.Set("share", "0.7")
      .Set("padded", " 12 ")
      .Set("grouped", "1,000")
      .Set("on", " tRUE ")
      .Set("one", "1")
      .Set("mode", "mini");
  Start();
  EXPECT_EQ(Remote::GetParameter("padded", 3), 3) << "the bridge is not ready";
  game::QFPluginsBinding::IsReady = true;
  // German writes a decimal comma, and Turkish upper-cases i to a dotted capital, so culture-bound
  // parsing or casing would break 0.7 or MINI. The checks after the loop still run under tr-TR.
  for (const char* culture : {"de-DE", "tr-TR"}) {
    engine::Culture::SetCurrent(*engine::Culture::Find(culture));
    EXPECT_EQ(Remote::GetParameter("share", 1.f), 0.7f);
    EXPECT_EQ(Remote::GetParameter("mode", "", true), "MINI");
  }
  EXPECT_EQ(Remote::GetParameter("padded", 3), 12);
  // A fraction, a grouped number and a missing key all fall back to the default, whereas the
  // spaces around 12 are ignored.
  for (const char* key : {"share", "grouped", "missing"}) EXPECT_EQ(Remote::GetParameter(key, 3), 3) << key;
  EXPECT_TRUE(Remote::GetParameter("on", false));
  EXPECT_FALSE(Remote::GetParameter("one", false));
  EXPECT_EQ(Remote::GetParameter("missing", "default"), "default");
}

TEST_F(Sdk, TheRegionComesFromTheDevicesCountryOnceTheBridgeIsReady) {
  options.language = "English";
  Start();
  engine::Device::Current().locale = "en_CN";
  // Until the bridge is ready the answer is false, even with a Chinese locale.
  EXPECT_FALSE(::Utils::RegionUtils::IsChineseRegion());
  game::QFPluginsBinding::IsReady = true;
  EXPECT_TRUE(::Utils::RegionUtils::IsChineseRegion());
  for (const auto& [code, country] :
       {std::pair{"deu", "DE"}, {"TAJ", "TJ"}, {"TJK", "US"}, {"SCG", "CS"}, {"", "US"}}) {
    EXPECT_EQ(DeviceRegionMechanism::ConvertISO3ToISO2(code), country);
  }
}

TEST(StoreReview, AVersionIsInReviewWhenItIsNewerOrUnreadable) {
  // Parts compare as numbers, so 1.9 is older than 1.10, and an extra part counts as newer even
  // when it is zero. A comma separates like a dot. In the last three rows the store's text is
  // unreadable, which alone makes the result true.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.2.3", "1.2", true}, {"1.2.0", "1.2", true},     {"1.2", "1.2", false},
      {"2", "2.0", false},    {"1.3", "1,4", false},      {"1.9", "1.10", false},
      {"1.0", "1.2b", true},  {"1.0", "9.1.1.1.1", true}, {"1.0", "", true}};
  for (const auto& [installed, onStore, inReview] : cases) {
    EXPECT_EQ(game::IsVersionInReview(installed, onStore), inReview) << installed << " against " << onStore;
  }
}

TEST(AnalyticsJournal, KeepsItsNewestLinesWholeUnderTheCap) {
  const TempFolder folder;
  desktop::AnalyticsJournal journal(folder / "log");
  // Over 10,000 bytes a line makes about 3 MB in all.
  for (int i = 0; i < 300; ++i) journal.Write("event" + std::to_string(i), {{"padding", std::string(10'000, 'x')}});
  const std::string lines = folder.Read("log");
  EXPECT_LE(std::ssize(lines), desktop::AnalyticsJournal::MaxBytes);
  // Starting with a whole record shows that old text was cut at a line's end.
  EXPECT_TRUE(lines.starts_with(R"({"event")"));
  EXPECT_NE(lines.find("event299"), lines.npos);
}

TEST(AnalyticsJournal, LeavesNoTornLineOnAFullDisk) {
  const TempFolder folder;
  const ConsoleCapture console;
  desktop::AnalyticsJournal journal(folder / "log");
  journal.Write("before");
  const std::string before = folder.Read("log");

  {
    // Leaves room for 20 more bytes, less than one of the padded lines, so a write can stop
    // partway and its remains must be removed.
    const FullDisk full(before.size() + 20);
    for (int i = 0; i < 3; ++i) journal.Write("lost", {{"padding", std::string(100, 'x')}});
  }
  journal.Write("after");

  EXPECT_EQ(folder.Read("log"), before + R"({"event":"after","parameters":{}})" + "\n");
  // Three lines were lost, but the failure is reported once.
  EXPECT_EQ(console.Count("Cannot write"), 1);
}

}  // namespace
}  // namespace test
