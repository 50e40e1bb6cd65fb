/*
 * Checks which creative an ad unit shows next and in what order asset files are fetched, with a
 * test server and the captured console as witnesses. Turns asks for a banner and then reports its
 * impression, so the letters it returns spell the rotation. Downloads rebuilds the order of
 * fetches from the log, while Queue goes past the ad units and hands files straight to the
 * download manager.
 */
#include <thread>

#include "crosspromo/promo_fixture.h"
#include "crosspromo/units/waterfall.h"

namespace test {
namespace {

class Waterfalls : public PromoFixture {
 protected:
  /// The apps of the next banners, each seen before the next is asked for.
  static std::string Turns(int count) {
    std::string apps;
    for (int turn = 0; turn < count; ++turn) {
      apps += Next(AdUnit::Banner);
      Service().ExecuteImpression(AdUnit::Banner, {.placementIdentifier = "default"});
    }
    return apps;
  }

  /// The last letters of the addresses whose downloads have begun, in order.
  std::string Downloads() const {
    // Takes the character before the last quote of a line, so an address ending in /a gives a.
    // File names must therefore differ in their last letter.
    std::string letters;
    for (const std::string& line : console.Lines()) {
      if (line.starts_with("Downloading resource")) letters += line[line.rfind('"') - 1];
    }
    return letters;
  }

  std::shared_ptr<WaterfallElement> Queue(const std::string& path, int priority, bool isContent = true) {
    const auto element = std::make_shared<WaterfallElement>();
    Service().AssetsDownloadManager().QueueAssetDownload(server.Url(path), isContent, element, priority);
    return element;
  }
};

TEST_F(Waterfalls, CreativesTakeTurnsByImpressionAndNewDataStartsAfresh) {
  EXPECT_FALSE(Service().IsAdAvailable(AdUnit::Banner));
  Offer(AdUnit::Banner, "abc");
  // Asking alone does not use up the turn: the same a opens the four turns below.
  EXPECT_EQ(Next(AdUnit::Banner), "a");
  EXPECT_EQ(Turns(4), "abca");
  EXPECT_EQ(Service().GetAd(AdUnit::Banner, "elsewhere"), nullptr);
  EXPECT_THROW(Service().GetAd(static_cast<AdUnit>(3)), Halvory::ArgumentOutOfRangeError);

  WaterfallEntry withoutContent = Entry("c");
  withoutContent.contentAssetsUrl.clear();
  // Refused data must leave the old rotation untouched, which the b further down also proves.
  EXPECT_ANY_THROW(Service().GetAdUnitController(AdUnit::Banner).SetWaterfallsData({withoutContent}));
  std::thread([&] {
    Service().GetAdUnitController(AdUnit::Banner).SetWaterfallsData({Entry("c"), Entry("a")});
  }).join();
  // The thread has been joined, yet the old list still answers: data set from elsewhere takes
  // effect when frames run.
  EXPECT_EQ(Next(AdUnit::Banner), "b");
  RunFrames();
  EXPECT_EQ(Turns(3), "cac");
  EXPECT_EQ(Downloads(), "aebc") << "every file once, the page behind the first picture";
}

TEST_F(Waterfalls, OneThatMissedItsTurnComesFirstWhenItsFileArrives) {
  Offer(AdUnit::Banner, "bc");
  server.Serve("/a", {"late"});
  Service().GetAdUnitController(AdUnit::Banner).SetWaterfallsData({Entry("a"), Entry("b"), Entry("c")});
  EXPECT_EQ(Turns(1), "b");
  SettleRequests();
  EXPECT_EQ(Next(AdUnit::Banner), "a");
  EXPECT_EQ(Turns(2), "ca");
}

TEST_F(Waterfalls, InstalledFailedAndIncompleteCreativesAreSteppedOver) {
  const auto packages = std::make_shared<desktop::PluginObject>("PackageManager");
  // Package a counts as installed, the check for b fails, and other names get an empty value. A
  // failed check must not cost b its turn.
  packages->On("getLaunchIntentForPackage", [](const engine::NativeArguments& arguments) {
    if (arguments.at(0).AsText() == "b") throw engine::NativeError("broken");
    return arguments.at(0).AsText() == "a" ? engine::NativeValue("intent") : engine::NativeValue();
  });
  bridge->Activity().Gives("getPackageManager", packages);
  Offer(AdUnit::Banner, "abc");
  WaterfallEntry withoutPage = Entry("c");
  withoutPage.hostAssetUrl = "";

  // The second round offers the same list again to show that the file that failed is not requested
  // a second time.
  for (int round = 0; round < 2; ++round) {
    Service()
        .GetAdUnitController(AdUnit::Banner)
        .SetWaterfallsData({Entry("a"), Entry("gone"), withoutPage, Entry("b")});
    SettleRequests();
    EXPECT_EQ(Turns(2), "bb");
  }
  EXPECT_EQ(server.Requests("/gone").size(), 1u);
  // The entry without a page that the banner stepped over is good enough for this unit.
  Service().GetAdUnitController(AdUnit::EmbeddedSquare).SetWaterfallsData({withoutPage});
  EXPECT_EQ(Next(AdUnit::EmbeddedSquare), "c");
}

TEST_F(Waterfalls, DownloadsGoMostUrgentFirstWithinTheLimit) {
  setup.Configure(R"({"CrossPromo":{"maximumConcurrentDownloads":1}})");
  for (const char* path : {"/a", "/b", "/d", "/e"}) server.Serve(path, {"x"});
  // Takes the single slot at once because nothing else is waiting, although lower numbers go
  // first: d with 0 later overtakes b and c with 2.
  Queue("/a", 9);
  Queue("/b", 2);
  Queue("/c", 2);
  Queue("/d", 0);
  const auto asContent = Queue("/e", 4);
  const auto asPage = Queue("/e", 2, false);
  EXPECT_EQ(Downloads(), "a");

  SettleRequests();
  EXPECT_EQ(Downloads(), "adebc");
  EXPECT_EQ(console.Count("[CP] Could not download asset " + server.Url("/c")), 1);
  EXPECT_NE(asContent->localContentAssetUrl, "");
  // One download serves both elements, and isContent decides which field of each receives the
  // path.
  EXPECT_EQ(asPage->localHostAssetUrl, asContent->localContentAssetUrl);
  EXPECT_EQ(asPage->localContentAssetUrl + asContent->localHostAssetUrl, "");
}

TEST_F(Waterfalls, WithoutASoundSourceTheServiceStaysOffAndTheFrameworkStarts) {
  const std::pair<const char*, const char*> cases[] = {{"", "is not set!"},
                                                       {"Halvory.PropertyTree", "is not assignable"}};
  for (const auto& [source, error] : cases) {
    setup.Configure(std::string(R"({"CrossPromo":{"waterfallsSource":")") + source + "\"}}");
    Halvory::Core::Initialize();
    EXPECT_TRUE(Halvory::Core::IsInitialized());
    EXPECT_FALSE(Service().IsInitialized());
    EXPECT_EQ(Next(AdUnit::Banner), "-");
    EXPECT_EQ(console.Count(error), 1);
    // Needed so that the next case starts the framework anew with its own source.
    Halvory::Core::Deinitialize();
  }
}

}  // namespace
}  // namespace test
