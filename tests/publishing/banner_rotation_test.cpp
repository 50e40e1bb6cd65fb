/*
 * Checks who occupies the banner slot over time: a promoted banner, the network's, or nobody. Each
 * test starts the SDK with a turn length and an interval as remote text, then shows and hides the
 * banner and reads the slot as a string of letters.
 */
#include <thread>

#include "crosspromo/cross_promo_service.h"
#include "engine/render/image.h"
#include "engine/support/background_work.h"
#include "engine/text/culture.h"
#include "framework/core/core.h"
#include "publishing/sdk_fixture.h"
#include "support/scripted_server.h"

namespace {

using namespace Halvory::CrossPromo;

class BannerRotation : public test::SdkFixture {
 protected:
  /// Starts the SDK with one promoted banner ready.
  void StartWith(const std::string& refreshTime, const std::string& interval) {
    remote.Set("BannerRefreshTime", refreshTime);
    remote.Set("ZephyBannerInterval", interval);
    Start();
    const std::string picture = server.Serve("/picture", {engine::Image(32, 5).EncodePng()});
    Halvory::Core::GetService<CrossPromoService>()
        ->GetAdUnitController(AdUnit::Banner)
        .SetWaterfallsData(
            {{.targetPlacement = "default", .hostAssetUrl = picture, .contentAssetsUrl = {{"video", picture}}}});
    test::SettleRequests();
  }

  /// What the slot holds after each such stretch of time: P for a promoted banner, N for the network's, - for none.
  static std::string Slot(int looks = 1, double seconds = 0.5) {
    std::string seen;
    for (int look = 0; look < looks; ++look) {
      // The condition is never true, so the full time runs. Waiting for background work in it
      // keeps the result independent of the machine's speed.
      test::RunUntil(
          [] {
            while (engine::BackgroundWork::IsPending()) std::this_thread::yield();
            return false;
          },
          seconds);
      const bool promoted = engine::Scenes::FindObject("PromoBanner"),
                 network = engine::Scenes::FindObject("TestBanner");
      // Both banners at once give '!', which no test expects, so an overlap fails.
      seen += promoted && network ? '!' : promoted ? 'P' : network ? 'N' : '-';
    }
    return seen;
  }

  int Fetches() const { return console.Count("Get Next Zephy Ad"); }

  test::ScriptedServer server;
};

TEST_F(BannerRotation, EveryThirdTurnIsPromotedAndTheTimeHasADecimalPointEverywhere) {
  StartWith("2.5", "3");
  engine::Culture::SetCurrent(*engine::Culture::Find("de-DE"));
  QFSDK::ShowBanner();
  EXPECT_EQ(Slot(1, 1), "P");
  QFSDK::ShowBanner();
  // Looks fall at 3.5, 6, 8.5 seconds and so on, a second into each 2.5-second turn. The repeated
  // ShowBanner() must not restart the rotation.
  EXPECT_EQ(Slot(6, 2.5), "NNPNNP");
  EXPECT_EQ(Fetches(), 3);
  QFSDK::HideBanner();
  EXPECT_EQ(Slot(2, 3), "--");
}

TEST_F(BannerRotation, APromotedBannerServesUntilItHasBeenSeenForAWholeTurn) {
  StartWith("soon", "1");
  // Seen time adds up over the hides: three showings of 7 seconds share one fetch, and the fourth
  // brings another.
  for (const int fetches : {1, 1, 1, 2}) {
    QFSDK::ShowBanner();
    EXPECT_EQ(Slot(1, 7), "P");
    EXPECT_EQ(Fetches(), fetches);
    QFSDK::HideBanner();
  }
  EXPECT_GT(console.Count("zephy banner time refresh parse error: "), 0);
}

TEST_F(BannerRotation, TheNetworksBannerStaysAndStepsAsideOnlyForAVideo) {
  // An interval that is no number leaves the slot to the network.
  StartWith("1", "often");
  QFSDK::ShowBanner();
  EXPECT_EQ(Slot(3, 1), "NNN");
  EXPECT_EQ(console.Count("vuk banner config parse error: "), 1);

  for (const bool stillWanted : {true, false}) {
    QFSDK::ShowRewarded("TRY_CAR");
    EXPECT_EQ(Slot(), "-");
    // A hide during the video must be remembered when the video ends.
    if (!stillWanted) QFSDK::HideBanner();
    CloseAdAfter(3.2);
    EXPECT_EQ(Slot(), stillWanted ? "N" : "-");
  }
}

}  // namespace
