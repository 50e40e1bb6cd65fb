/*
 * Plays ads through the QFSDK facade on the desktop bridge and checks which outcome events,
 * analytics events, stored counters and server requests come of it. The fixture turns the facade's
 * events into one string of words, so a test can compare both what happened and in which order.
 * Options, provider, remote values and settings have to be in place before Start(); tests that
 * script the native side first call SetUpHost(), then hook the bridge, then start. Later steps
 * either let the desktop ads run or send the native callbacks by hand. The impression tests add a
 * local scripted server that receives the revenue reports.
 */
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/support/main_thread.h"
#include "publishing/sdk/ads/mo_pub_configurator.h"
#include "publishing/sdk_fixture.h"
#include "support/scripted_server.h"

namespace test {
namespace {

using engine::JsonObject;
using engine::Settings;
using engine::Time;
using Arguments = const engine::NativeArguments&;

// Native classes whose calls the tests count, answer or ignore through Bridge().
constexpr const char* MoPubKit = "com.tarvel.partners.MoPub";
constexpr const char* IronSourceKit = "com.tarvel.partners.IronSource";

class Ads : public SdkFixture {
 protected:
  // Each facade event gets a short word, so a video watched to its end reads as "video paid" and
  // one closed early as "video cancelled".
  Ads() {
    Hear(QFSDK::VideoDisplayEvent, "video");
    Hear(QFSDK::VideoSuccessEvent, "paid");
    Hear(QFSDK::VideoCancelEvent, "cancelled");
    Hear(QFSDK::VideoFailEvent, "no-video");
    Hear(QFSDK::InterstitialDisplayEvent, "interstitial");
    Hear(QFSDK::InterstitialCloseEvent, "closed");
    Hear(QFSDK::InterstitialFailEvent, "no-interstitial");
  }

  /// The facade's events since the last call.
  std::string Heard() { return std::exchange(heard, {}); }

  /// The whole seconds from each time to the next.
  static std::vector<int> Gaps(const std::vector<float>& times) {
    // Holds one entry fewer than the times, and is empty for none or one. Rounding absorbs the
    // frame in which a time was noted: 1.0, 3.02, 7.01 gives 2, 4.
    std::vector<int> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(engine::RoundToInt(times[i] - times[i - 1]));
    return gaps;
  }

 private:
  void Hear(engine::Event<>& event, std::string name) {
    // The space goes in front of every word but the first, so the text can be compared without
    // trimming.
    event.AddPermanent([this, name] { heard += (heard.empty() ? "" : " ") + name; });
  }

  std::string heard;
};

class AdsOf : public Ads, public testing::WithParamInterface<Provider> {
 protected:
  // Set in the constructor, so the provider is already chosen when the test body calls Start().
  AdsOf() { provider = GetParam(); }

  static bool IsBannerUp() { return engine::Scenes::FindObject("TestBanner"); }
};
INSTANTIATE_TEST_SUITE_P(, AdsOf, EveryProvider, ProviderName);

TEST_P(AdsOf, EachShowingEndsInOneOutcomeAndTheNextAdIsLoaded) {
  Start();
  // The array is indexed by the enumerator's value, so its order must stay that of Provider:
  // MoPub, IronSource, Huawei.
  EXPECT_EQ(console.Count(std::array{"END Init MoPub", "END Init IronSource",
                                     "HuaweiAdsService::Initialize"}[static_cast<size_t>(provider)]),
            1);
  // Closing after 3.2 seconds earns the reward, after 1 second it does not. The cancelled showing
  // is in the middle to prove that the next video is loaded after a cancel as well as after a
  // payment.
  for (const auto& [seconds, outcome] : {std::pair{3.2, "video paid"}, {1.0, "video cancelled"}, {3.2, "video paid"}}) {
    ASSERT_TRUE(QFSDK::IsRewardedReady("TRY_CAR"));
    QFSDK::ShowRewarded("TRY_CAR");
    EXPECT_TRUE(QFSDK::IsRewardedShowed() && engine::Input::IsCaptured());
    CloseAdAfter(seconds);
    EXPECT_EQ(Heard(), outcome);
    EXPECT_FALSE(QFSDK::IsRewardedShowed() || engine::Input::IsCaptured());
  }
  for (int i = 0; i < 3; ++i) {
    QFSDK::ShowInterstitial("GAME");
    CloseAdAfter(0.5);
    EXPECT_EQ(Heard(), "interstitial closed");
  }

  // Three videos and three interstitials make six "ad" events, of which three are videos. "ads_5"
  // is expected once, although the count went on to six.
  EXPECT_EQ(Events("ad").size(), 6u);
  EXPECT_EQ(Events("ad_video").size(), 3u);
  EXPECT_EQ(Events("ads_5").size(), 1u);
  // The facade reports the cancel for every provider, but with Huawei the stored counter stays at
  // 0.
  EXPECT_EQ(Settings::GetInt("qfsdk_canceled_video"), provider == Provider::Huawei ? 0 : 1);
  EXPECT_FALSE(Settings::Has("MP_IMP_LIST")) << "nothing piles up when there is no server to send it to";
}

TEST_P(AdsOf, AnAdThatFailsToPlayIsReported) {
  options.ads = desktop::AdsMode::Fail;
  Start();
  QFSDK::ShowRewarded("TRY_CAR");
  QFSDK::ShowInterstitial("GAME");
  RunSeconds(2);
  const std::string heard = Heard();
  // Both failures arrive while time runs, after both ads were asked for, so either order is
  // accepted.
  EXPECT_TRUE(heard == "no-video no-interstitial" || heard == "no-interstitial no-video") << heard;
  EXPECT_EQ(Events("ad_fail").at(0).Text("ad_type"), "rewarded");
  EXPECT_EQ(Settings::GetInt("qfsdk_showed_video"), 0);
}

// The interstitial is asked for first, yet only the video's failure may be heard.
TEST_P(AdsOf, WithoutFillAVideoFailsAndAnInterstitialIsSilent) {
  options.ads = desktop::AdsMode::None;
  Start();
  EXPECT_FALSE(QFSDK::IsRewardedReady("TRY_CAR"));
  QFSDK::ShowInterstitial("GAME");
  QFSDK::ShowRewarded("TRY_CAR");
  RunSeconds(2);
  EXPECT_EQ(Heard(), "no-video");
}

TEST_P(AdsOf, ABannerFollowsTheLastRequest) {
  Start();
  for (int round = 0; round < 2; ++round) {
    QFSDK::ShowBanner();
    RunSeconds(1);
    EXPECT_TRUE(IsBannerUp());
    QFSDK::HideBanner();
    RunSeconds(1);
    EXPECT_FALSE(IsBannerUp());
  }
}

// No frame runs between the two calls, so the hide comes before the load can finish.
TEST_P(AdsOf, ABannerThatIsHiddenWhileItLoadsStaysAway) {
  Start();
  QFSDK::ShowBanner();
  QFSDK::HideBanner();
  RunSeconds(1);
  EXPECT_FALSE(IsBannerUp());
}

// Counts loads by hand: showing makes 1, the failure's retry makes 2, hiding and showing again
// after a failure makes 3 and not 4, and hiding after a failure adds none.
TEST_F(Ads, AFailedBannerIsLoadedAgainOnlyWhileItIsWanted) {
  Start();
  int loads = 0;
  Bridge().Class(IronSourceKit).On("loadBanner", [&] { ++loads; });
  const auto failLoadAndThen = [](std::function<void()> inTheSameFrame) {
    engine::Messages::Post("IronSourceProvider", "OnBannerLoadFailed", "");
    // Queued right behind the failure message, so the action can fall between the failure and the
    // retry it causes.
    engine::MainThread::Post(std::move(inTheSameFrame));
    RunFrames(3);
  };

  QFSDK::ShowBanner();
  failLoadAndThen([] {});
  EXPECT_EQ(loads, 2);
  failLoadAndThen([] {
    QFSDK::HideBanner();
    QFSDK::ShowBanner();
  });
  EXPECT_EQ(loads, 3) << "the new request takes the retry's place";
  failLoadAndThen(QFSDK::HideBanner);
  EXPECT_EQ(loads, 3) << "a banner that arrived now would lie over the run";
}

TEST_F(Ads, AnInterstitialStandsInForAVideoOnlyUnderTheExactSwitch) {
  provider = Provider::MoPub;
  remote.Set("QFSDK_SHOW_INTERSTITIAL_WHEN_VIDEO_FAIL", "true");
  Start();
  // Without a ready video the facade has to choose between failing and the interstitial, which is
  // what the switch decides.
  Bridge().Class(MoPubKit).Gives("hasVideo", false);
  QFSDK::ShowRewarded("TRY_CAR");
  RunFrames(2);
  EXPECT_EQ(Heard(), "no-video");

  // The new value arrives while the game runs; only the upper-case "TRUE" turns the switch on.
  Send("FirebaseRemoteConfig", "ConfigJsonReceiver", R"({"QFSDK_SHOW_INTERSTITIAL_WHEN_VIDEO_FAIL": "TRUE"})");
  QFSDK::ShowRewarded("TRY_CAR");
  CloseAdAfter(0.5);
  // The player is paid after half a second, because an interstitial that stands in for a video
  // needs no watching time.
  EXPECT_EQ(Heard(), "video paid");
  // The first entry is already the interstitial, so the failed request before it left no "ad"
  // event.
  EXPECT_EQ(Events("ad").at(0).ToString(), R"({"ad_location":"TRY_CAR","ad_type":"interstitial"})");
}

TEST_F(Ads, ARewardThatComesJustAfterTheCloseStillCounts) {
  Start();
  // Keeps the desktop ad from playing, so that the only callbacks are those sent below.
  Bridge().Class(IronSourceKit).Ignores({"showRewardedVideo"});
  QFSDK::ShowRewarded("TRY_CAR");
  Send("IronSourceProvider", "OnVideoClosed");
  RunSeconds(0.8);
  Send("IronSourceProvider", "OnVideoRewarded");
  // By now 1.2 seconds have passed since the close. A cancel reported alongside the payment would
  // show up in the text.
  RunSeconds(0.4);
  EXPECT_EQ(Heard(), "paid");
}

TEST_F(Ads, MoPubRetriesEverMoreSlowlyUntilALoadSucceeds) {
  provider = Provider::MoPub;
  SetUpHost();
  std::vector<float> loads;
  // The hook must be there before Start() makes the first load. Only the fourth load succeeds; the
  // failures are posted as messages and not raised inside the call.
  Bridge().Class(MoPubKit).On("loadVideo", [&] {
    loads.push_back(Time::RealNow());
    engine::Messages::Post("MoPubProvider", loads.size() == 4 ? "OnVideoLoaded" : "OnVideoLoadFailed", "");
  });
  Start(9);
  // Four loads: the first retry comes at once, the next after 2 seconds, the last after 4.
  EXPECT_EQ(Gaps(loads), (std::vector{0, 2, 4}));
  Send("MoPubProvider", "OnVideoExpired");
  RunSeconds(0.5);
  // The expiry causes a fifth load, which fails, and a sixth straight after it. That is possible
  // within half a second only if the success set the waits back to the beginning.
  EXPECT_EQ(loads.size(), 6u);
}

TEST_F(Ads, TheVendorsRetriesDouble) {
  provider = Provider::Huawei;
  options.ads = desktop::AdsMode::None;
  Start(0);
  std::vector<float> failures;
  while (failures.size() < 5) {
    RunFrames();
    // Notes at most one failure a frame, with the time at which its log line was first seen.
    if (console.Count("OnVideoLoadFailed") > std::ssize(failures)) failures.push_back(Time::RealNow());
    // Ends the loop if the retries stop. The expected waits add up to 15 seconds, well within the
    // limit.
    ASSERT_LT(Time::RealNow(), 30);
  }
  EXPECT_EQ(Gaps(failures), (std::vector{1, 2, 4, 8}));
}

TEST_F(Ads, IronSourceGetsTheSegmentAndHonoursCaps) {
  // 2 cancelled out of 8 shown gives the CancelPercent of 25 expected below.
  settings.insert({{"qfsdk_showed_video", 8}, {"qfsdk_canceled_video", 2}});
  remote.Set("ironsource_segment_custom_property_name", "tier").Set("ironsource_segment_custom_property_value", "gold");
  SetUpHost();
  engine::Device::Current().systemMemoryMB = 2048;
  std::string segment;
  Bridge()
      .Class(IronSourceKit)
      .On("setSegment", [&](Arguments arguments) { segment = arguments.at(0).AsText(); })
      .On("isRewardedVideoPlacementCapped", [](Arguments arguments) { return arguments.at(0).AsText() == "TRY_CAR"; });
  Bridge().Class("com.tarvel.partners.AppsFlyer").Ignores({"startTracking"});
  Start(1);
  Send("AppsFlyerProvider", "onConversionDataSuccess",
       R"({"af_status": "Non-organic", "media_source": "big-ad_net 2"})");
  RunSeconds(1);
  // The media source loses its hyphen, underscore and space: "big-ad_net 2" becomes "bigadnet2".
  EXPECT_EQ(
      segment,
      R"({"tier":"gold","CancelPercent":"25","RAMMemory":"2048","QFSDKVersion":"1dot20dot1","AdSource":"bigadnet2","FbInstalled":"FALSE"})");
  // The hook caps TRY_CAR alone, so a cap on one placement must not close the others.
  EXPECT_FALSE(QFSDK::IsRewardedReady("TRY_CAR"));
  EXPECT_TRUE(QFSDK::IsRewardedReady("TRY_LEVEL"));
}

TEST_F(Ads, ANetworkIsMediatedUnderItsOwnAdapterWhenAllItsParametersAreSet) {
  remote.Set("Fyber_AppId", "1").Set("AdColony_appId", "2").Set("MP_LOG_LEVEL", "Debug");
  Start();
  const auto configuration = Tarvel::Quickfire::MoPubConfigurator::GetConfiguration("unit");
  EXPECT_EQ(configuration.logLevel, Tarvel::Partners::MoPub::LogLevel::Debug);
  // An assertion that stops the test, since the lines below index both entries.
  ASSERT_EQ(configuration.mediatedNetworks.size(), 2u);
  EXPECT_EQ(configuration.mediatedNetworks[0].adapterConfigurationClass,
            "com.mopub.mobileads.FyberAdapterConfiguration");
  EXPECT_TRUE(configuration.mediatedNetworks[1].configuration.contains("applicationKey"));
}

class Impressions : public Ads {
 protected:
  static constexpr const char* Path = "/send-data/ironsource/v1";

  // Points the SDK's services at the local server. Members are constructed before this body runs,
  // so the server already has its address.
  Impressions() { options.services = server.Url(""); }

  static void Report(const std::string& table) {
    Send("IronSourceProvider", "OnImpression", table);
    // Lets the request and its answer finish, so the caller can look at the server or the queue at
    // once.
    SettleRequests();
  }

  ScriptedServer server;
};

TEST_F(Impressions, AreSentInOrderWithGrowingWaitsOfGameTime) {
  server.Serve(Path, {.status = 503});
  Start();
  Report(R"({"id": 1, "nested": {"list": [true]}, "app_id": "theirs"})");
  Report(R"({"id": 2})");
  // Five seconds at time scale 0 must not bring a retry nearer.
  Time::SetTimeScale(0);
  RunSeconds(5);
  Time::SetTimeScale(1);
  // The second report adds no request while the first waits. The retry comes after 1 second, the
  // next not after 7 more but after 8.
  for (const auto& [seconds, attempts] : {std::pair{0.0, 1u}, {1.0, 2u}, {7.0, 2u}, {1.0, 3u}}) {
    RunSeconds(seconds);
    SettleRequests();
    EXPECT_EQ(server.Requests(Path).size(), attempts);
  }

  server.Serve(Path, {.body = R"({"status": "ok"})"});
  RunSeconds(27);
  // The queue is kept in the settings, and its key disappears once the last impression is
  // accepted.
  ASSERT_TRUE(RunUntilAnswered([] { return !Settings::Has("MP_IMP_LIST"); }));
  const auto requests = server.Requests(Path);
  ASSERT_EQ(requests.size(), 5u);
  // The first three requests were refused, so the fourth is the first impression again and the
  // fifth is the second one.
  const JsonObject first = *JsonObject::Parse(requests[3].body);
  EXPECT_EQ(first.Number("id"), 1);
  EXPECT_EQ(first.Text("nested"), R"({"list":[true]})");
  EXPECT_EQ(first.Text("app_id"), QFSDK::GetAppId());
  EXPECT_EQ(first.Text("ad_mediation"), "IronSource");
  // The request time is stamped anew for each attempt while the event time stays: 1 + 7 + 1 + 27 =
  // 36 seconds of game time lie between them.
  EXPECT_GT(std::stoll(*first.Text("request_timestamp")), std::stoll(*first.Text("event_timestamp")) + 35);
  EXPECT_EQ(JsonObject::Parse(requests[4].body)->Number("id"), 2);
}

TEST_F(Impressions, ARefusedOneAndADamagedQueueAreDroppedWithALogLine) {
  SetUpHost();
  // An unclosed list, stored before Start() so that the SDK finds it there.
  Settings::SetString("MP_IMP_LIST", "[{}, 7");
  Start();
  EXPECT_EQ(console.Count("Can't Deserialize impression list"), 1);
  // Unlike the 503 above, an answer that refuses or cannot be parsed empties the queue, so there
  // is no retry.
  for (const auto& [reply, line] : {std::pair{R"({"status": "no", "message": "stale"})", "Server Error :: stale"},
                                    {"<html>", "Can't Deserialize server response"}}) {
    server.Serve(Path, {.body = reply});
    Report("{}");
    EXPECT_EQ(console.Count(line), 1);
    EXPECT_FALSE(Settings::Has("MP_IMP_LIST"));
  }
}

TEST_F(Impressions, EachRevenueFloorIsReportedOnceWhenItIsExceeded) {
  // Marks the 0.1 floor as already reported, so it stays silent although the revenue is above it.
  settings["event_ad_revenue_over_0_1_tracked"] = 1;
  SetUpHost();
  Settings::SetString("QF_LIFETIME_REVENUE", "0.25");
  Start();
  const auto reported = [&](const char* floor) { return Events(std::string("ad_revenue_over_") + floor).size(); };
  Report(R"({"revenue": 0.25})");
  // 0.25 + 0.25 is exactly 0.5: above the 0.4 floor, but only equal to the 0.5 one, which is
  // therefore not reported.
  EXPECT_EQ((std::array{reported("0_1"), reported("0_4"), reported("0_5")}), (std::array<size_t, 3>{0, 1, 0}));
  Report(R"({"revenue": 0.75})");
  // The total is now 1.25, which passes 1 but not 2, and 0.4 is not reported again. These amounts
  // are exact in binary, so no rounding blurs the limits.
  EXPECT_EQ((std::array{reported("0_4"), reported("1"), reported("2")}), (std::array<size_t, 3>{1, 1, 0}));
  EXPECT_EQ(Settings::GetString("QF_LIFETIME_REVENUE"), "1.25");
  EXPECT_EQ(Events("ad_impression").at(1).Number("value"), 0.75);
}

}  // namespace
}  // namespace test
