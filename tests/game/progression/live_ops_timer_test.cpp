/*
 * Takes the live-ops cycle from stored mission and variant indices to the cool-down that follows
 * the last win. The index lookups are checked without a game. The cycle itself runs in a launched
 * one, where stored integers carry progress across the reload.
 */
#include "game/progression/live_ops/live_ops_timer.h"
#include "game/progression/live_ops/live_ops_manager.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;

namespace {

using LiveOpsCycle = test::RunningGame;

TEST(LiveOpsIndices, OutOfRangeCountAsZeroAndPickTheCoolDown) {
  for (const int stored : {-1, 3}) {
    LiveOpsManager::SetMissionIndex(stored);
    EXPECT_EQ(LiveOpsManager::missionIndex(), 0);
  }
  const std::pair<int, int> cases[] = {{-5, 300}, {1, 300}, {2, 900}, {6, 21600}, {70, 21600}};
  // Variant -5 gives the same 300 s as 1, and 70 the same 21600 s as 6.
  for (const auto& [variant, seconds] : cases) {
    LiveOpsManager::SetVariantIndex(variant);
    EXPECT_EQ(LiveOpsTimer::TimeIntervalForNextLiveOps(), seconds) << variant;
  }
}

TEST_F(LiveOpsCycle, TheThirdWinStartsACoolDownThatRunsOut) {
  Launch({{"lomi", 1}});
  EXPECT_TRUE(LiveOpsTimer::LiveOpsUnlocked());
  LiveOpsManager& missions = *LiveOpsManager::Instance();
  missions.InitMissions(false);
  missions.LiveOpsSuccess();
  // Without InitMissions in between, this second win is ignored, so "lomi" goes from 1 to 2 and
  // not to 3.
  missions.LiveOpsSuccess();
  EXPECT_EQ(StoredInt("lomi"), 2) << "a mission is won once";
  EXPECT_FALSE(missions.allMissionsDone);

  missions.InitMissions(false);
  missions.LiveOpsSuccess();
  EXPECT_TRUE(missions.allMissionsDone);
  EXPECT_EQ(std::pair(StoredInt("lomi"), StoredInt("lovi")), std::pair(0, 1));
  EXPECT_EQ(LiveOpsTimer::TimeToUnlockString(), "05:00");

  Reload();
  int unlocks = 0;
  LiveOpsTimer::UnlockedLiveOpsEvent.Add(LiveOpsTimer::Instance(), [&] { ++unlocks; });
  // The cool-down is 300 s: 295 leave it locked, and 7 more take it past the end.
  driver->Away(295);
  EXPECT_FALSE(LiveOpsTimer::LiveOpsUnlocked());
  driver->Wait(7);
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(StoredInt("LiveOpsTimer"), LiveOpsTimer::Ended);
}

}  // namespace
