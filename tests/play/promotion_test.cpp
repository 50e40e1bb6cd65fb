/*
 * Checks the game's own promotion, the square video and the banner, against a real and a scripted
 * server. In the Promotion tests a Player runs the game on a save written by Install, and Services
 * gives the log of what was asked of the server. Reading that log stops the server, so it comes
 * after the play. The Banners test runs the game through its fixture instead and compares the
 * banner's place with the controls of the boards.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/ui/anchored_rect.h"
#include "engine/ui/control.h"
#include "publishing/bridge/banner_controller.h"
#include "support/player.h"
#include "support/running_game.h"
#include "support/save.h"
#include "support/scripted_server.h"

namespace {

using test::Player;
using testing::ElementsAre;
using testing::HasSubstr;

/// The real hangtime-services.
class Services {
 public:
  const std::string& Address() const { return address; }

  /// Stops it, and gives the lines of the requests that begin so.
  std::vector<std::string> Requests(const std::string& beginning) {
    // The first call ends the server, which lets the loop below read up to the end of its output;
    // later calls find the lines stored and only filter them.
    if (requests.empty()) program.Signal(SIGTERM);
    while (const auto line = program.ReadLine()) requests.push_back(*line);
    std::vector<std::string> matching = requests;
    std::erase_if(matching, [&](const std::string& line) { return !line.starts_with(beginning); });
    return matching;
  }

  /// The games whose impressions were reported for that placement, in order.
  std::vector<std::string> Impressions(const std::string& placement) {
    std::vector<std::string> games;
    for (const std::string& line : Requests("POST /api/event 204")) {
      const engine::Data event = engine::Data::Parse(line.substr(line.find('{')), "event");
      if (event["placement_name"].As<std::string>() == placement)
        games.push_back(event["promoted_app_name"].As<std::string>());
    }
    return games;
  }

 private:
  // Declared before address, whose initialiser reads this program's first line. Port 0 lets the
  // system pick a free one, so tests can run side by side.
  test::Program program{"hangtime-services", {"--port", "0"}};
  std::string address = program.ReadLine().value().substr(std::string("Listening on ").size());
  std::vector<std::string> requests;
};

class Promotion : public testing::Test {
 protected:
  /// A player who has made that many runs. A consent is 1 when granted and 2 when denied.
  void Install(int runs, int analytics = 1) const {
    test::WriteSave(folder, {{"attemptsCounter", runs}, {"consent_status_Analytics", analytics}});
  }

  /// The cache ages by the files' real times, so these launches happen now.
  std::vector<std::string> Online() const {
    return {"--services", services.Address(), "--now", std::to_string(std::time(nullptr))};
  }

  test::TempFolder folder;
  Services services;
};

TEST_F(Promotion, VideosAndBannersTakeTurnsAndComeFromTheCacheAfterARestart) {
  Install(2);
  {
    Player player(folder, Online());
    player.Do("until control PromoBanner 5\nuntil control Promo 5\nwait 12");
    EXPECT_TRUE(player.Shows("Test ad") && !player.CanTap("PromoBanner"));
    // This is the second turn of the game's own banner, which is why the tap opens the second game
    // and not the first.
    player.Do("until control PromoBanner 10\ntap PromoBanner\nwait 0.5");
    EXPECT_THAT(player.Log(), HasSubstr("Opening market://details?id=org.example.rocket"));

    player.Do("tap Start\nwait 1");
    EXPECT_FALSE(player.CanTap("Promo") || player.CanTap("PromoBanner"));
    player.Do("press 0.5 0.5\nuntil launched 20\nrelease\nuntil control Get 60\nwait 1");
    EXPECT_TRUE(player.Shows("Test ad") && player.CanTap("Promo"));
    player.Do("tap Get\nuntil control Promo 10");
  }
  Player restarted(folder, Online());
  restarted.Do("until control Promo 5\ntap Promo\nwait 0.5");
  EXPECT_THAT(restarted.Log(), HasSubstr("Opening market://details?id=org.example.puffer"));

  // Two launches ask for the list twice, but the creatives are fetched once: the restarted game
  // plays them from its cache.
  EXPECT_EQ(services.Requests("POST /api/videos 200").size(), 2u);
  EXPECT_EQ(services.Requests("GET /creatives/").size(), 7u);
  auto videos = services.Impressions("default"), banners = services.Impressions("banner");
  // More may have followed, so only the first ones count. If there were too few, empty names would
  // fill the gap and fail the comparison.
  videos.resize(4);
  banners.resize(2);
  EXPECT_THAT(videos, ElementsAre("Puffer Party", "Rocket Picnic", "Cactus Hop", "Puffer Party"));
  EXPECT_THAT(banners, ElementsAre("Puffer Party", "Rocket Picnic"));
}

TEST_F(Promotion, NoImpressionIsReportedWhileAnalyticsIsDenied) {
  Install(2, 2);
  Player(folder, Online()).Do("until control PromoBanner 5\nuntil control Promo 5\nwait 5");
  EXPECT_THAT(services.Requests("POST /api/event"), testing::IsEmpty());
}

TEST_F(Promotion, WaitsForThePlayersFirstRunsAndObeysTheRemoteValues) {
  struct Case {
    int runs;
    std::string remote;
    bool square, banner;
  };
  const std::string live = R"("_GAME_VERSION_ON_STORE":"999.0")";
  // Each remote value is a piece of JSON without braces, joined to the rest below. One run brings
  // the square but not the banner, and the last two cases turn off one of the two while the other
  // stays.
  const Case cases[] = {
      {0, live, false, false},
      {1, live, true, false},
      {2, R"("_GAME_VERSION_ON_STORE":"0.1")", false, false},
      {2, live + R"(,"_GAME_DISABLE_ZEPHY_CROSSPROMO":"true","_GAME_BANNER_BOARDS_CONFIG":"2;x")", false, true},
      {2, live + R"(,"_GAME_DISABLE_ZEPHY_CROSSPROMO":"false","_GAME_BANNER_BOARDS_CONFIG":"2;3")", true, false},
  };
  for (const Case& expected : cases) {
    Install(expected.runs);
    auto options = Online();
    options.insert(options.end(),
                   {"--remote", folder.Write("remote.json", R"({"ZephyBannerInterval":"1",)" + expected.remote + "}")});
    Player player(folder, options);
    player.Do("wait 3");
    EXPECT_EQ(player.CanTap("Promo"), expected.square) << expected.runs << expected.remote;
    EXPECT_EQ(player.CanTap("PromoBanner"), expected.banner) << expected.runs << expected.remote;
  }
}

TEST_F(Promotion, AStallingServerHoldsUpNeitherPlayNorQuitting) {
  test::ScriptedServer stalling;
  for (const char* path : {"/api/banners", "/api/videos"})
    stalling.Serve(path, {.body = "{}", .delivery = test::ScriptedServer::Delivery::Stall});
  Install(2);
  // Declared after the server and so destroyed before it: the game has to quit while its requests
  // are still held up.
  Player player(folder, {"--services", stalling.Url("/"), "--remote",
                         folder.Write("remote.json", R"({"_GAME_VERSION_ON_STORE":"999.0"})")});
  player.Do("until control Start 5\ntap Start\nuntil board gamePlay 1");
  // Without a request on its way the test would prove nothing about stalling.
  EXPECT_EQ(stalling.Requests("/api/videos").size(), 1u);
}

using Banners = test::RunningGame;

TEST_F(Banners, CoverNoControlOnTheirBoards) {
  options.size = {720, 960};
  Launch({{"attemptsCounter", 2}}, R"({"_GAME_VERSION_ON_STORE":"999.0"})");
  for (const game::Board board : game::BannerController::Instance()->boardsWithBanner) {
    if (!game::BoardManager::Instance()->boards[static_cast<size_t>(board)]) continue;
    game::BoardManager::Instance()->ShowBoard(board);
    driver->Wait(8);
    const engine::SceneObject* banner = engine::Scenes::FindObject("TestBanner");
    ASSERT_TRUE(banner);
    const float top = engine::ui::AnchoredRect::Of(*banner->Children().at(0)).ScreenBounds().max.y;
    int controls = 0;
    for (const auto* control : engine::Scenes::FindAll<engine::ui::Control>()) {
      const engine::Rect bounds = engine::ui::AnchoredRect::Of(control->Object()).ScreenBounds();
      // A control that cannot be pressed is skipped when its top edge is below the screen or above
      // the banner. One that ends inside the banner's strip is kept, as the banner may be what
      // blocks it: with top at 100, bounds from 20 to 80 fail below.
      if (!playtest::PressablePixel(*control) && (bounds.max.y < 0 || bounds.max.y > top)) continue;
      EXPECT_GE(bounds.min.y, top) << control->Object().Name();
      ++controls;
    }
    // Keeps a board on which no control was checked from passing.
    EXPECT_GT(controls, 0);
  }
}

}  // namespace
