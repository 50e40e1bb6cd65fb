/*
 * Launches the game with chosen saved values and checks which levels are unlocked, loaded, on
 * trial or marked as new. Saved keys and scene names count from 1 while the controller counts from
 * 0, so index 1, key lu2 and scene Level2 belong together. Actions go through taps on the boards
 * or straight to the controller, and the results are read from storage and from the loaded scene.
 */
#include "engine/physics2d/world_2d.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/levels/level_select_panel_badge.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;
using UI::LevelSelect::LevelSelectPanelBadge;

namespace {

class Levels : public test::RunningGame {
 protected:
  static LevelSelectController& List() { return *LevelSelectController::Instance(); }
  static int Current() { return LevelSelectController::CurrentLevelIndex(); }
};

TEST_F(Levels, GapsBelowAnUnlockedLevelCloseAtTheStart) {
  // Level 4 is unlocked, so the start fills in level 2 below it. A 2 isn't an unlocked state: it
  // is kept for level 5, and the choice of that level falls back to the first.
  Launch({{"lu4", 1}, {"lu5", 2}, {"currentSelectedLevelPrefsID", 5}});
  EXPECT_EQ(StoredInt("lu2"), 1);
  EXPECT_EQ(StoredInt("lu5"), 2);
  EXPECT_EQ(Current(), 0) << "the stored level is locked";
}

TEST_F(Levels, AnUnknownStoredLevelCountsAsTheFirstForStarsToo) {
  Launch({{"currentSelectedLevelPrefsID", 99}, {"ReachedStars_2", 17}});
  EXPECT_TRUE(List().IsLevelLoaded());
  List().SetReachedStars(2);
  // A poorer result doesn't overwrite the better one, so 2 stays stored.
  List().SetReachedStars(1);
  EXPECT_EQ(StoredInt("ReachedStars_1"), 2);
  // Index 1 reads the key ending in 2, whose 17 is limited to three stars.
  EXPECT_EQ(List().GetReachedStars(1), 3);
}

TEST_F(Levels, TheBoardLoadsOnlyWhatIsUnlocked) {
  Launch({{"lu2", 1}});
  // Changed before the level is loaded, since loading is what applies its gravity to the world.
  List().levelParameters[1].gravity = -3;
  Tap("Levels");
  // Level 3 is locked, so the tap leaves the board open.
  Tap("Level3");
  EXPECT_EQ(CurrentBoard(), Board::levelSelect);
  Tap("Level2");
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
  EXPECT_EQ(StoredInt("currentSelectedLevelPrefsID"), 2);
  EXPECT_TRUE(Scenes::Named("Level2") && !Scenes::Named("Level1") && Shows("LEVEL 2"));
  EXPECT_EQ(World2D::Gravity().y, -3);

  Tap("Levels");
  driver->Back();
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
}

TEST_F(Levels, ATrialIsGoodForOneRun) {
  Launch();
  Tap("Levels");
  WatchVideo("TryLevel2");
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
  EXPECT_EQ(Current(), 1);
  EXPECT_TRUE(List().IsLevelUnlockedTemporary(1));

  Tap("Start");
  // Chosen once more during the trial run, to show that even an explicit choice isn't saved.
  List().SetCurrentLevel(1);
  EXPECT_EQ(StoredInt("currentSelectedLevelPrefsID"), -99) << "the level on trial is never stored";
  Reload();
  // The reload ends the trial: the first level is current again, and the video offer is back.
  EXPECT_EQ(Current(), 0);
  EXPECT_TRUE(List().CanUnlockLevelByVideo(1));
}

TEST_F(Levels, AfterTheLastLevelComesTheLastAgain) {
  Launch();
  // The count is one past the last index and is cut back to it. The last level is its own
  // successor, so "next" counts as unlocked but shows the coming-soon picture.
  List().SetCurrentLevel(List().LevelCount());
  EXPECT_EQ(Current(), List().LevelCount() - 1);
  EXPECT_TRUE(List().IsNextLevelUnlocked());
  EXPECT_EQ(List().GetNextLevelSprite(), List().ComingSoonSprite());
}

TEST_F(Levels, OnlyLevelsAddedLaterAreMarkedNewUntilTheBoardIsLeft) {
  Launch();
  EXPECT_FALSE(LevelSelectPanelBadge::CanShowBadge());
  // A smaller stored count and a missing mark make level 2 look as if it had been added since the
  // last start.
  Settings::SetInt("LevelSelectCount", List().LevelCount() - 1);
  Settings::Delete("LevelWasInBuild_2");
  Reload();
  EXPECT_TRUE(LevelSelectPanelBadge::Instance()->badgeObjects[0]->ActiveInHierarchy());

  Tap("Levels");
  EXPECT_EQ(std::ranges::count(playtest::VisibleTexts(), "NEW"), 1);
  // Leaving the board stores the mark, so "NEW" is gone on the second visit.
  Tap("Back");
  Tap("Levels");
  EXPECT_FALSE(Shows("NEW") || LevelSelectPanelBadge::CanShowBadge());
  EXPECT_EQ(StoredInt("LevelWasInBuild_2"), 1);
}

}  // namespace
