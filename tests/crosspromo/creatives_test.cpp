/*
 * Shows banners, interstitials and embedded squares and checks the events they raise and the
 * impressions and clicks that reach the server. Offer gives a unit its creatives, Take fetches the
 * next one and writes its events into the journal, and Hears runs frames until enough has been
 * written, then compares and empties it. Each call of Hears therefore covers only what has
 * happened since the one before.
 */
#include "crosspromo/ads/embedded_square.h"
#include "crosspromo/ads/web_view_ads.h"
#include "crosspromo/promo_fixture.h"
#include "engine/render/render_texture.h"
#include "engine/scene/messages.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/video/video_player.h"

namespace test {
namespace {

using engine::Scenes;

class Creatives : public PromoFixture {
 protected:
  /// The unit's next creative, with its events going into the journal.
  std::shared_ptr<IAd> Take(AdUnit unit) {
    const auto ad = Service().GetAd(unit);
    // The handlers are never removed here, so taking the same creative twice would write each
    // event twice. Tests keep the pointer and show it again instead.
    ad->Shown.AddPermanent([this] { journal += "shown "; });
    ad->Hidden.AddPermanent([this] { journal += "hidden "; });
    ad->ShowFailed.AddPermanent([this] { journal += "failed "; });
    ad->Clicked.AddPermanent([this] { journal += "clicked "; });
    return ad;
  }

  std::shared_ptr<EmbeddedSquare> ShowSquare() {
    const auto square = std::dynamic_pointer_cast<EmbeddedSquare>(Take(AdUnit::EmbeddedSquare));
    // The callback's "gone" is separate from the Hidden event, which lets a test check the order
    // of the two.
    square->Show(texture, &engine::SceneObject::Create("Host"), [this](EmbeddedSquare&) { journal += "gone "; });
    return square;
  }

  /// Runs frames until the journal says just this, and clears it.
  testing::AssertionResult Hears(const std::string& expected) {
    // Waits for the length alone; the comparison below catches other events of the same length.
    RunUntilAnswered([&] { return journal.size() >= expected.size(); });
    // The journal is emptied even on a mismatch, so one failure does not spill into the next
    // check.
    const std::string heard = std::exchange(journal, "");
    return testing::AssertionResult(heard == expected) << heard;
  }

  static void Press(const char* control) { Scenes::FindObject(control)->Get<engine::ui::Button>()->Clicked.Raise(); }

  std::string journal;
  std::shared_ptr<engine::RenderTexture> texture = engine::RenderTexture::Create(64, 64);
};

TEST_F(Creatives, ABannerCountsOnceHoweverOftenItIsShown) {
  Offer(AdUnit::Banner, "ab");
  const auto banner = Take(AdUnit::Banner);
  banner->Show();
  ASSERT_TRUE(Hears("shown "));
  banner->Hide();
  EXPECT_FALSE(Scenes::FindObject("PromoBanner"));
  banner->Show();
  Press("PromoBanner");
  // Nothing has been read since Hide, so its event comes first.
  EXPECT_TRUE(Hears("hidden shown clicked "));
  // The banner was shown twice but reported once.
  EXPECT_EQ(Impressions(), 1u);
  EXPECT_EQ(server.Requests("/click").size(), 1u);

  const auto second = Take(AdUnit::Banner);
  second->Show();
  EXPECT_TRUE(Hears("shown "));
  EXPECT_EQ(console.Count("You've shown another banner w/o properly destroying previous banner."), 1);
  // The second banner has taken the first one's place, which ends the first for good.
  EXPECT_THROW(banner->Show(), Halvory::InvalidOperationError);
  second->Destroy();
  RunFrames();
  EXPECT_FALSE(Scenes::FindObject("PromoBanner"));
  // Only the test's own pointer is left, so neither the service nor a pending task still holds the
  // destroyed banner.
  EXPECT_EQ(second.use_count(), 1);
}

TEST_F(Creatives, AnInterstitialIsUsedUpWhenThePlayerClosesIt) {
  Offer(AdUnit::Interstitial, "a");
  const auto ad = Take(AdUnit::Interstitial);
  ad->Show();
  ASSERT_TRUE(Hears("shown "));
  Press("PromoInterstitial");
  Press("CloseAd");
  EXPECT_TRUE(Hears("clicked hidden "));
  EXPECT_EQ(Impressions(), 1u);
  EXPECT_THROW(ad->Show(), Halvory::InvalidOperationError);

  // News of an interstitial that has gone is logged and goes no further.
  const std::string id = dynamic_cast<Halvory::CrossPromo::Interstitial&>(*ad).Identifier();
  engine::Messages::Post("core_CrossPromo_Interstitials", "OnAdClicked", id);
  RunFrames();
  // One line comes from the real press and one from the message posted after the interstitial was
  // closed.
  EXPECT_EQ(console.Count("[CP] Managed - OnAdClicked `" + id + "`"), 2);
  EXPECT_EQ(console.Count("Received a 'clicked' event for interstitial which is no longer available."), 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(server.Requests("/click").size(), 1u);
}

TEST_F(Creatives, AFileThatIsNoPictureOrNoVideoShowsNothingAndIsNotRetried) {
  for (const AdUnit unit : {AdUnit::Banner, AdUnit::Interstitial}) {
    Offer(unit, "ab", "<script>");
    Take(unit)->Show();
    EXPECT_TRUE(Hears("failed "));
  }
  EXPECT_EQ(Impressions(), 0u);

  Offer(AdUnit::EmbeddedSquare, "ab");
  const auto square = ShowSquare();
  // The square reports itself shown before its content has proved playable, then gives up once
  // neither file is a video.
  EXPECT_TRUE(Hears("shown gone hidden "));
  RunSeconds(5);
  EXPECT_EQ(Impressions(), 0u);
}

TEST_F(Creatives, OneThatFailsToShowGivesTheNextItsTurn) {
  const std::string picture = engine::Image(32, 5).EncodePng();
  // Each unit's creative that cannot be shown, and one that can.
  const std::tuple<AdUnit, std::string, std::string> units[] = {
      {AdUnit::Banner, "<script>", picture},
      {AdUnit::Interstitial, "<script>", picture},
      {AdUnit::EmbeddedSquare, picture, Sample("puffer.mp4")}};
  for (const auto& [unit, bad, good] : units) {
    // The unit's number keeps the paths apart: unit 0 would get "bad0" and "goodbad0".
    const std::string failing = "bad" + std::to_string(static_cast<int>(unit)), next = "good" + failing;
    server.Serve("/" + failing, {bad});
    server.Serve("/" + next, {good});
    Service().GetAdUnitController(unit).SetWaterfallsData({Entry(failing), Entry(next)});
    SettleRequests();
    if (unit == AdUnit::EmbeddedSquare) {
      const auto square = ShowSquare();
      EXPECT_TRUE(Hears("shown gone hidden "));
    } else {
      // Tried again, it still gives up its turn only once, even when it shows in the end.
      const auto ad = Take(unit);
      for (int tries = 0; tries < 2; ++tries) {
        ad->Show();
        EXPECT_TRUE(Hears("failed "));
      }
      if (unit == AdUnit::Banner) {
        // Brings late news that the failed banner is showing after all. This accounts for the
        // single impression at the end, yet the turn stays with the next creative.
        engine::Messages::Post("core_CrossPromo_banners", "OnBannerShown",
                               dynamic_cast<Halvory::CrossPromo::Banner&>(*ad).Identifier());
        EXPECT_TRUE(Hears("shown "));
      }
    }
    EXPECT_EQ(Next(unit), next);
  }
  EXPECT_EQ(Impressions(), 1u);
}

TEST_F(Creatives, TheSquarePlaysItsVideosInTurnUntilNoneIsLeft) {
  Offer(AdUnit::EmbeddedSquare, "ab", Sample("puffer.mp4"));
  const auto square = ShowSquare();
  // Both videos play in turn without a click, so the second one, "b", is current now.
  EXPECT_TRUE(Hears("shown shown "));
  EXPECT_EQ(square->Info().promotedAppId, "b");
  // A video counts as seen once it shows.
  EXPECT_TRUE(RunUntilAnswered([&] { return Impressions() == 2; }));
  square->Click();
  // A click moves on to the next video, which after "b" is "a" again.
  EXPECT_TRUE(Hears("clicked shown "));
  EXPECT_EQ(square->Info().promotedAppId, "a");
  EXPECT_TRUE(RunUntilAnswered([&] { return Impressions() == 3; }));

  // No letters means an empty list, so the square finds nothing to follow and closes.
  Offer(AdUnit::EmbeddedSquare, "");
  EXPECT_TRUE(Hears("gone hidden "));
  RunFrames();
  EXPECT_FALSE(Scenes::Find<engine::VideoPlayer>());
  EXPECT_THROW(square->Hide(), Halvory::InvalidOperationError);
}

TEST_F(Creatives, AClickOnTheSquareDoesWhatIsConfigured) {
  Offer(AdUnit::EmbeddedSquare, "a", Sample("puffer.mp4"));
  const auto square = ShowSquare();
  // The square needs a texture and a host, so the plain Show that other creatives offer is
  // refused.
  EXPECT_THROW(square->Show(), Halvory::NotSupportedError);
  for (const std::string behaviour : {"DoNothing", "Hide"}) {
    // The patch is applied while the square is already showing, so the setting has to be read at
    // the click.
    Halvory::Config::ConfigTools::ApplyPatch(
        R"({"CrossPromo":{"embeddedSquareConfiguration":{"behaviourOnClick":")" + behaviour + "\"}}}", false);
    square->Click();
  }
  // No frames run after the clicks, so these events must be raised within the calls themselves.
  EXPECT_EQ(journal, "shown clicked clicked gone hidden ");
}

}  // namespace
}  // namespace test
