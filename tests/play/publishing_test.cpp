/*
 * Runs the game as a separate program to check consent, analytics and the delivery of impressions.
 * The scripts at the top lead through the first launch and through a run with a rewarded video,
 * and the tests then read the data folder, the screen or the server's log. The folder outlives the
 * players, which is how a restart is played.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "support/player.h"
#include "support/save.h"

namespace test {
namespace {

const std::string FirstLaunch = "until control Accept 5\ntap Accept\nuntil control Back 5\ntap Back\nwait 1\n";
const std::string RunAndWatchVideo =
    "tap Start\npress 0.75 0.55\nuntil launched 30\nrelease\nuntil board resultPage 60\nuntil control Video 20\n"
    "tap Video\nuntil control CloseAd 10\nwait 3.1\ntap CloseAd\nuntil control Continue 10\n";

TEST(Privacy, ThePopupComesOnceAndAgainFromTheSettings) {
  const TempFolder data;
  {
    Player player(data);
    player.Do("wait 1\nback\ntap PrivacyPolicy\nwait 1");
    EXPECT_TRUE(player.CanTap("Accept"));
    EXPECT_FALSE(player.CanTap("Back"));
    EXPECT_EQ(player.Board(), "languages") << "the back key must not reach the game";
    EXPECT_NE(player.Log().find("Opening https://hangtime.example/privacy"), std::string::npos);
    player.Do(FirstLaunch);
  }
  Player player(data);
  player.Do("wait 2");
  EXPECT_FALSE(player.CanTap("Accept"));
  player.Do(
      "tap Settings\nuntil control Privacy 3\ntap Privacy\nuntil control Accept 3\ntap Accept\nuntil control Start 3");
}

TEST(Privacy, WithAnalyticsDeniedNothingIsRecorded) {
  const TempFolder data;
  WriteSave(data, {{"consent_status_Analytics", 2}});
  Player(data).Do("wait 2\n" + RunAndWatchVideo);
  EXPECT_EQ(data.Read("analytics.jsonl"), "");
}

TEST(Services, AnImpressionQueuedWhileTheServerIsDownIsDeliveredAfterARestart) {
  const TempFolder data;
  const auto addressOf = [](Program& services) {
    const std::string greeting = services.ReadLine().value();
    return greeting.substr(greeting.find("http"));
  };
  {
    // Started only to get an address and stopped again, so that the game meets a well-formed
    // address where nobody answers.
    Program services("hangtime-services", {"--port", "0"});
    const std::string address = addressOf(services);
    services.Signal(SIGTERM);
    services.Finish();
    Player(data, {"--services", address}).Do(FirstLaunch + RunAndWatchVideo);
  }
  ASSERT_NE(data.Read("settings.json").find("MP_IMP_LIST"), std::string::npos);

  // The port may differ from the first one, so the queue has to go to the address of the new
  // launch.
  Program services("hangtime-services", {"--port", "0"});
  Player(data, {"--services", addressOf(services)}).Do("wait 3");
  // The loop below reads to the end of the output, which comes only when the server stops.
  services.Signal(SIGTERM);
  int delivered = 0;
  while (const auto request = services.ReadLine()) {
    delivered +=
        request->starts_with("POST /send-data/ironsource/v1 200") && request->find("rewarded") != request->npos;
  }
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(data.Read("settings.json").find("MP_IMP_LIST"), std::string::npos);
  EXPECT_NE(data.Read("settings.json").find("999.0"), std::string::npos) << "the remote values come from the services";
}

}  // namespace
}  // namespace test
