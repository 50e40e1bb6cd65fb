/*
 * Mistreats the game with random input, absences, kills and a full disk, and checks that it
 * neither gets stuck nor harms its save. Monkey sends random input and then has FindTheWayHome
 * lead back to the menu. Purchases compares the level and coins on the disk, read by Saved, with
 * those of an undisturbed game.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "engine/math/random.h"
#include "support/full_disk.h"
#include "support/player.h"
#include "support/save.h"

namespace {

using engine::Data;
using test::Player;

/// Presses whatever leads onwards until a run can be started on a regular level. False for a screen with no way out.
bool FindTheWayHome(Player& player) {
  // The random input may have left the finger down.
  player.Do("release");
  for (int attempt = 0; attempt < 60; ++attempt) {
    player.Do("wait 2");
    if (player.Board() == "playMenu" && player.CanTap("Start")) return true;
    // One press a round, on the first of these that can be tapped; then the loop waits and looks
    // again, as each press may bring up another screen.
    for (const char* control : {"Accept", "CloseAd", "Ok", "Close", "Get", "Continue", "NextLevel", "Back", "Skip"}) {
      if (!player.CanTap(control)) continue;
      player.Do(std::string("tap ") + control);
      break;
    }
  }
  return false;
}

class Monkey : public testing::TestWithParam<const char*> {};

// With --gtest_repeat and --gtest_random_seed this becomes the long version: each round has a seed of its own.
TEST_P(Monkey, NeitherBreaksTheGameNorGetsStuckInIt) {
  // Shared by the parameters and repeats within one process, and raised before each use: from 0
  // they get 1, 2, 3 and so on. Odd seeds start with 50,000 coins and even ones with none.
  static int seed = GTEST_FLAG_GET(random_seed);
  const test::TempFolder folder;
  test::Stored save{{"coinsValue", ++seed % 2 ? 50'000 : 0}};
  for (int level = 2; level <= 12; ++level) save["lu" + std::to_string(level)] = 1;
  test::WriteSave(folder, save);
  const std::string live =
      folder.Write("remote.json", R"({"_GAME_VERSION_ON_STORE": "99.0", "_GAME_END_AD_TIME_INTERVAL": "5"})");

  SCOPED_TRACE("seed " + std::to_string(seed));
  Player player(folder, {"--ads", GetParam(), "--remote", live, "--seed", std::to_string(seed)});
  for (const char* absence : {"30", "7200", "50000"}) {
    player.Do(std::string("monkey 30\naway ") + absence + "\nmonkey 10");
    ASSERT_TRUE(FindTheWayHome(player)) << player.State().ToJson();
    EXPECT_EQ(player.State()["timeScale"].As<float>(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Ads, Monkey, testing::Values("fill", "none", "fail"),
                         [](const auto& info) { return info.param; });

class Purchases : public testing::Test {
 protected:
  static constexpr int Fortune = 5'000'000;
  const std::string Buy = "tap UpgradeEngine\nwait 0.2\n";

  Purchases() { test::WriteSave(folder, {{"coinsValue", Fortune}}); }

  /// The engine level and the coins that are on the disk.
  std::pair<int, int> Saved() const {
    const Data save = Data::Parse(folder.Read("settings.json"), "settings.json");
    return {save.Get("engineUpgradeIndex1", 0), save["coinsValue"].As<int>()};
  }

  test::TempFolder folder;
};

TEST_F(Purchases, AreNeverHalfMadeWhenTheGameIsKilled) {
  constexpr int Count = 12;
  std::vector<int> coinsAfter{Fortune};
  std::string spree;
  std::chrono::duration<float> spreeLength;
  {
    Player unharmed(folder);
    unharmed.Do("wait 2");
    const auto start = std::chrono::steady_clock::now();
    // coinsAfter[i] is the balance after i purchases, with the untouched fortune at index 0. The
    // loop also builds spree, the same purchases as one script.
    for (int i = 0; i < Count; ++i, spree += Buy) coinsAfter.push_back(unharmed.Do(Buy)["coins"].As<int>());
    spreeLength = std::chrono::steady_clock::now() - start;
  }
  ASSERT_EQ(Saved(), std::pair(Count, coinsAfter.back()));

  engine::RandomStream dice(getpid() + std::clock());
  for (int kills = 0; kills < 10; ++kills) {
    test::WriteSave(folder, {{"coinsValue", Fortune}});
    test::Program game("hangtime-playtest", {"--data-dir", folder.Path(), "-"});
    game.Write("wait 2\nstate\n" + spree + "tap Start\npress 0.5 0.5\nwait 3\n");
    // This line answers the state command, so the sleep starts once the game is up and the
    // purchases begin.
    ASSERT_TRUE(game.ReadLine()) << game.Errors();
    std::this_thread::sleep_for(spreeLength * dice.Value());
    game.Signal(SIGKILL);
    game.Finish();
    const auto [level, coins] = Saved();
    // Whatever level reached the disk, the coins must be those of the same moment: level 3 goes
    // only with coinsAfter[3].
    EXPECT_EQ(coins, coinsAfter.at(level));
  }
}

TEST_F(Purchases, GoOnWithAFullDiskAndLeaveTheOldSave) {
  Player(folder).Do("wait 2");
  const std::string oldSave = folder.Read("settings.json");

  // The child inherits a limit that no save fits into.
  std::optional<Player> player;
  {
    const test::FullDisk full(64);
    // Started inside the block to inherit the limit, but kept in the outer variable so that it
    // plays on afterwards.
    player.emplace(folder);
  }

  player->Do("wait 2");
  player->Do(Buy + "tap Start\npress 0.5 0.5\nuntil launched 20\nrelease\nuntil control Get 60");
  EXPECT_LT(player->Coins(), Fortune);
  const std::string log = player->Log();
  // Quitting is one more chance to spoil the old save, so the game ends before the file is
  // compared.
  player.reset();
  EXPECT_EQ(folder.Read("settings.json"), oldSave);

  // Each file that cannot be written is named once, and none is left with half a line.
  for (const char* name : {"settings.json", "analytics.jsonl", "notifications.json"}) {
    const std::string complaint = "Cannot write " + folder / name;
    size_t count = 0;
    for (size_t at = log.find(complaint); at != log.npos; at = log.find(complaint, at + 1)) ++count;
    EXPECT_LE(count, 1) << log;
  }
  std::istringstream journal(folder.Read("analytics.jsonl"));
  for (std::string line; std::getline(journal, line);) EXPECT_NO_THROW(Data::Parse(line, "analytics.jsonl")) << line;
}

}  // namespace
