#include "desktop/plugins/ads/test_ad_network.h"
#include "desktop/plugins/stand_ins.h"
#include "engine/data/json_object.h"
#include "engine/scene/messages.h"

// Each kit is a thin face of the test network: its own names for the network's calls and news.
namespace desktop {
namespace {

using enum AdFormat;
using enum AdNews;
using engine::Messages;
using Arguments = PluginObject::Arguments;
using Network = std::shared_ptr<TestAdNetwork>;

/// The message by which a kit passes on one piece of news.
struct Report {
  AdFormat format;
  AdNews news;
  const char* method;
  const char* text = "";
};

// Posts a message for each row that matches the news, so two rows with the same format and news
// give two messages, in the order of the list. The handler owns its receiver name and rows, since
// it stays on the network after the caller's arguments are gone.
void Relay(TestAdNetwork& network, const std::string& receiver, std::vector<Report> reports) {
  network.News.AddPermanent([receiver, reports = std::move(reports)](AdFormat format, AdNews news) {
    for (const Report& report : reports) {
      if (report.format == format && report.news == news) Messages::Post(receiver, report.method, report.text);
    }
  });
}

// The methods that the kits have in common.
auto Loads(const Network& network, AdFormat format) {
  // The capture copies the shared pointer behind the reference, so each function registered with a
  // kit helps to keep the network alive.
  return [=] { network->Load(format); };
}
auto Has(const Network& network, AdFormat format) {
  return [=] { return network->IsLoaded(format); };
}
auto Shows(const Network& network, AdFormat format) {
  return [=] { network->Show(format); };
}
auto HidesBanner(const Network& network) {
  return [=] { network->HideBanner(); };
}
auto DestroysBanner(const Network& network) {
  return [=] { network->DestroyBanner(); };
}

// Describes one ad shown as JSON text. A Video gives the format "rewarded", the unit "Test
// rewarded" and a revenue of 0.02 USD.
std::string ImpressionOf(AdFormat format) {
  const std::string name = format == Video ? "rewarded" : format == Interstitial ? "interstitial" : "banner";
  const double dollars = format == Video ? 0.02 : format == Interstitial ? 0.01 : 0.001;
  engine::JsonObject impression;
  impression.Set("network", "Test network").Set("format", name).Set("unit", "Test " + name).Set("currency", "USD");
  return impression.SetNumber("revenue", dollars).ToString();
}

/// What both mediation kits do once started: a banner shows as it arrives, and each new ad shown is an impression.
void StartMediation(TestAdNetwork& network, const std::string& receiver) {
  Relay(network, receiver,
        {{Interstitial, Loaded, "OnInterstitialLoaded"},
         {Interstitial, Shown, "OnInterstitialShown"},
         {Interstitial, ShowFailed, "OnInterstitialFailed"},
         {Interstitial, Closed, "OnInterstitialClosed"},
         {Video, Shown, "OnVideoShown"},
         {Video, ShowFailed, "OnVideoFailed"},
         {Video, Finished, "OnVideoRewarded"},
         {Video, Closed, "OnVideoClosed"},
         {Banner, Loaded, "OnBannerLoaded"},
         {Banner, LoadFailed, "OnBannerLoadFailed"}});
  // The handler lives in the network's own event, so it holds a plain reference. A shared pointer
  // here would make the network own itself and never be freed.
  network.News.AddPermanent([&network, receiver](AdFormat format, AdNews news) {
    // A banner counts on Loaded and a full-screen ad on Shown. Showing a banner that is already up
    // does nothing, so a banner reload keeps the picture but still posts an impression of 0.001
    // USD.
    if (news != (format == Banner ? Loaded : Shown)) return;
    if (format == Banner) network.Show(Banner);
    Messages::Post(receiver, "OnImpression", ImpressionOf(format));
  });
  Messages::Post(receiver, "OnInitialized", "");
}

void AddMoPub(DesktopBridge& bridge, const Network& network) {
  // Shared by two functions: initialize sets it and isInitialized reads it. It is set before the
  // mediation starts, so it is already true when OnInitialized is posted.
  const auto started = std::make_shared<bool>(false);
  const auto initialize = [network, started](Arguments arguments) {
    const std::string& receiver = arguments.at(0).AsText();
    *started = true;
    StartMediation(*network, receiver);
    Relay(*network, receiver,
          {{Interstitial, LoadFailed, "OnInterstitialFailed"},
           {Video, Loaded, "OnVideoLoaded"},
           {Video, LoadFailed, "OnVideoLoadFailed"}});
  };
  bridge.Class("com.tarvel.partners.MoPub")
      .On("initialize", initialize)
      .On("isInitialized", [started] { return *started; })
      .On("loadInterstitial", Loads(network, Interstitial))
      .On("hasInterstitial", Has(network, Interstitial))
      .On("showInterstitial", Shows(network, Interstitial))
      .On("loadVideo", Loads(network, Video))
      .On("hasVideo", Has(network, Video))
      .On("showVideo", Shows(network, Video))
      .On("loadBanner", Loads(network, Banner))
      .On("showBanner", Shows(network, Banner))
      .On("hideBanner", HidesBanner(network))
      .On("destroyBanner", DestroysBanner(network))
      .Ignores({"loadPlugin", "addNetwork", "setConsent"});
}

void AddIronSource(DesktopBridge& bridge, const Network& network) {
  const auto init = [network](Arguments arguments) {
    const std::string& receiver = arguments.at(0).AsText();
    StartMediation(*network, receiver);
    // These rows come on top of the shared ones: an interstitial shown posts both
    // OnInterstitialShown and OnInterstitialShowSucceeded. Availability follows the slot: "true"
    // on Loaded, then "false" on Shown, since showing has used the video up.
    Relay(*network, receiver,
          {{Interstitial, LoadFailed, "OnInterstitialLoadFailed"},
           {Interstitial, Shown, "OnInterstitialShowSucceeded"},
           {Video, Loaded, "OnVideoAvailabilityChanged", "true"},
           {Video, LoadFailed, "OnVideoAvailabilityChanged", "false"},
           {Video, Shown, "OnVideoAvailabilityChanged", "false"},
           {Video, Shown, "OnVideoStarted"},
           {Video, Finished, "OnVideoEnded"}});
    // This kit keeps a video ready by itself.
    network->News.AddPermanent([&ads = *network](AdFormat format, AdNews news) {
      // A failed show also empties the slot, so it needs a new load just as a closed video does.
      // LoadFailed must stay out: with AdsMode::None each load fails, and the kit would start
      // another every 0.25 seconds without end.
      if (format == Video && (news == Closed || news == ShowFailed)) ads.Load(Video);
    });
    network->Load(Video);
  };
  bridge.Class("com.tarvel.partners.IronSource")
      .On("init", init)
      .On("loadInterstitial", Loads(network, Interstitial))
      .On("isInterstitialReady", Has(network, Interstitial))
      .On("showInterstitial", Shows(network, Interstitial))
      .On("isRewardedVideoAvailable", Has(network, Video))
      .On("showRewardedVideo", Shows(network, Video))
      .On("loadBanner", Loads(network, Banner))
      .On("displayBanner", Shows(network, Banner))
      .On("hideBanner", HidesBanner(network))
      .On("destroyBanner", DestroysBanner(network))
      .Gives("isInterstitialPlacementCapped", false)
      .Gives("isRewardedVideoPlacementCapped", false)
      .Ignores({"setClientSideCallbacks", "setConsent", "setMetaData", "setSegment", "onApplicationPause"});
}

// Unlike the two mediation kits, this one has a fixed receiver, posts no impressions and does not
// itself show a banner that has loaded; that takes a call to showBanner.
void AddVendorKit(DesktopBridge& bridge, const Network& network) {
  static constexpr const char* ClassName = "com.tarvel.plugins.huawei.ads.HuaweiAds";
  static constexpr const char* Receiver = "HuaweiAds";
  const auto initialize = [network] {
    // A video watched to the end posts OnVideoFinished, OnVideoRewarded and then OnVideoClosed;
    // one that was cut short posts OnVideoCancelled and then OnVideoClosed.
    Relay(*network, Receiver,
          {{Interstitial, Loaded, "OnInterstitialLoadSucceeded"},
           {Interstitial, LoadFailed, "OnInterstitialLoadFailed"},
           {Interstitial, Shown, "OnInterstitialOpened"},
           {Interstitial, ShowFailed, "OnInterstitialFailed"},
           {Interstitial, Closed, "OnInterstitialClosed"},
           {Video, Loaded, "OnVideoLoadSucceeded"},
           {Video, LoadFailed, "OnVideoLoadFailed"},
           {Video, Shown, "OnVideoOpened"},
           {Video, ShowFailed, "OnVideoFailed"},
           {Video, Finished, "OnVideoFinished"},
           {Video, Finished, "OnVideoRewarded"},
           {Video, Skipped, "OnVideoCancelled"},
           {Video, Closed, "OnVideoClosed"},
           {Banner, Loaded, "OnBannerLoadSucceeded"},
           {Banner, LoadFailed, "OnBannerLoadFailed"},
           {Banner, Shown, "OnBannerOpened"},
           {Banner, ShowFailed, "OnBannerFailed"},
           {Banner, Closed, "OnBannerClosed"}});
  };
  bridge.Class(ClassName).SetField("RECEIVER_OBJECT_NAME", Receiver);
  bridge.SoleInstance(ClassName, "getInstance")
      .On("initialize", initialize)
      .On("loadInterstitial", Loads(network, Interstitial))
      .On("isInterstitialLoaded", Has(network, Interstitial))
      .On("isInterstitialLoading", [network] { return network->IsLoading(Interstitial); })
      .On("showInterstitial", Shows(network, Interstitial))
      .On("loadRewardedVideo", Loads(network, Video))
      .On("isRewardedVideoLoaded", Has(network, Video))
      .On("isRewardedVideoShown", [network] { return network->IsShowing(Video); })
      .On("showRewardedVideo", Shows(network, Video))
      .On("loadBanner", Loads(network, Banner))
      .On("isBannerLoaded", Has(network, Banner))
      .On("showBanner", Shows(network, Banner))
      .On("hideBanner", HidesBanner(network))
      .Ignores({"setTestMode", "setConsent"});
}

}  // namespace

// The local pointer ends with this function; the copies in the kits' functions keep the network
// alive. With one network for all three, an ad loaded through one kit can be shown, and used up,
// through another.
void AddAdKits(DesktopBridge& bridge, AdsMode mode) {
  const auto network = std::make_shared<TestAdNetwork>(mode);
  AddMoPub(bridge, network);
  AddIronSource(bridge, network);
  AddVendorKit(bridge, network);
}

}  // namespace desktop
