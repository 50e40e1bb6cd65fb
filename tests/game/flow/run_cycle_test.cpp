/*
 * Launches the whole game and follows a run from start through result page to reset, watching
 * boards, stored counters and the time scale. The fixture adds short accessors for the managers,
 * and the inherited driver lets time pass wherever a load, an animation or a timed change has to
 * finish. Boards are also tested by themselves, with their show and hide events written to a log.
 * Two plain tests cover the time functions without a launch.
 */
#include "engine/platform/device.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/board_anim.h"
#include "game/flow/debug/debug_controller.h"
#include "game/progression/levels/level_select_controller.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "support/running_game.h"

using namespace engine;
using namespace game;

namespace {

class RunCycle : public test::RunningGame {
 protected:
  // Looked up on each call, because a reset destroys the manager and a kept reference would
  // dangle.
  static GameManager& Game() { return *GameManager::Instance(); }
  static BoardManager& Boards() { return *BoardManager::Instance(); }
  // The enum value is the index, so the list of boards must keep the order of the enum.
  static BoardAnim& AnimOf(Board board) { return *Boards().boards[static_cast<int>(board)]; }
};

TEST(TimeString, ShowsHoursOnlyWhenThereAreAny) {
  // Negative time counts as zero. 3725 is one hour, two minutes and five seconds, and hours don't
  // wrap at 24: 360000 seconds give 100.
  const std::pair<int64_t, const char*> cases[] = {{-70, "00:00"},     {0, "00:00"},       {61, "01:01"},
                                                   {3600, "01:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameManager::GetTimeString(seconds), text);
}

TEST(NowSeconds, GoOnAfter2038) {
  // Five billion doesn't fit in 32 bits, whose signed limit is 2147483647. The fraction of 0.4 is
  // dropped.
  Time::SetWallNow(5'000'000'000.4);
  EXPECT_EQ(GameManager::GetNowSeconds(), 5'000'000'000);
}

TEST_F(RunCycle, ARunCountsShowsItsBoardsAndEndsInAFreshScene) {
  Launch();
  int starts = 0, stops = 0;
  Game().OnGameplayStart.AddPermanent([&] { ++starts; });
  Game().OnGameplayStop.AddPermanent([&] { ++stops; });

  Game().StartGameplay();
  EXPECT_EQ(CurrentBoard(), Board::gamePlay);
  EXPECT_TRUE(GameManager::inGameplay && Device::Current().keepScreenAwake);
  // The counter stands at 1 before the first run, as the test of the failed level shows, so one
  // start makes 2.
  EXPECT_EQ(StoredInt("attemptsCounter"), 2);

  Game().EndGameplay();
  EXPECT_EQ(CurrentBoard(), Board::resultPage);
  EXPECT_FALSE(GameManager::inGameplay || Device::Current().keepScreenAwake);

  // A Ref turns empty once its object is destroyed, which is how the test sees below that the
  // scene was really rebuilt.
  const Ref<GameManager> before = Game();
  Game().ResetGameplay();
  EXPECT_TRUE(QFPluginsBinding::showInterstitialAd);
  driver->Wait(0.5);
  EXPECT_FALSE(before);
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
  EXPECT_EQ(Time::TimeScale(), 1);
  // One start is followed by two stops, so a listener must cope with a stop when no run is on.
  EXPECT_EQ(std::pair(starts, stops), std::pair(1, 2));
}

TEST_F(RunCycle, NoRunStartsOnALevelThatFailedToLoad) {
  Launch();
  // No scene has this name, so the load fails, and StartGameplay must then change neither board
  // nor counter.
  LevelSelectController::Instance()->levelParameters[0].sceneName = "Nowhere";
  LevelSelectController::Instance()->LoadCurrentLevel();
  driver->Wait(0.2);
  Game().StartGameplay();
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
  EXPECT_EQ(StoredInt("attemptsCounter"), 1);
}

TEST_F(RunCycle, TheTimeScaleReturnsInRealTimeAndStopsWithTheRun) {
  Launch();
  Game().StartGameplay();
  Time::SetTimeScale(1.66f);
  Game().SetTimescaleAfterjump();
  driver->Wait(0.5);
  // The scale returns to 1 over one real second: halfway it is (1.66 + 1) / 2 = 1.33. After 1.1
  // seconds it is exactly 1.
  EXPECT_NEAR(Time::TimeScale(), 1.33f, 0.02f);
  driver->Wait(0.6);
  EXPECT_EQ(Time::TimeScale(), 1);

  Time::SetTimeScale(3);
  Game().SetTimescaleAfterjump();
  // Ending the run stops the return. A whole second later the scale is still near 3, and the limit
  // of 2.9 leaves room for a first small step.
  Game().EndGameplay();
  driver->Wait(1);
  EXPECT_GT(Time::TimeScale(), 2.9f);
}

TEST_F(RunCycle, WithoutReadoutsTheRunHidesItsCanvasesAndATouchTakesTheCoins) {
  Launch();
  // Set before the start, since the run hides its canvases as it begins.
  DebugController::SetDebugValue(DebugValueType::HUD_ENABLED, false);
  Game().StartGameplay();
  EXPECT_FALSE(Scenes::FindObject("Canvas-Gameplay"));
  Game().EndGameplay();
  driver->Wait(4);
  EXPECT_FALSE(CanTap("Get"));
  driver->Press({0.5f, 0.5f});
  driver->Release();
  driver->Wait(0.5);
  EXPECT_EQ(CurrentBoard(), Board::playMenu);
  EXPECT_TRUE(Scenes::FindObject("Canvas-Gameplay"));
}

TEST_F(RunCycle, AQueuedBoardFollowsAndAnOverlayLeavesTheBoardBelow) {
  Launch();
  std::string log;
  Boards().OnBoardHide.AddPermanent([&](Board board) { log += std::string(" -") + NameOf(board); });
  Boards().OnBoardShow.AddPermanent([&](Board board) { log += std::string(" +") + NameOf(board); });
  // As an overlay, carSelect leaves the board below marked as shown, although the log still
  // reports that board as hidden.
  AnimOf(Board::carSelect).dontHideOther = true;

  Boards().ShowAsNextBoard(Board::carSelect);
  Boards().ShowBoard(Board::playMenu);
  EXPECT_EQ(log, " -playMenu +playMenu -playMenu +carSelect");
  EXPECT_TRUE(AnimOf(Board::playMenu).isShown);

  // Just the overlay on top gives way. The play menu underneath stays shown.
  Boards().ShowBoard(Board::levelSelect);
  EXPECT_FALSE(AnimOf(Board::carSelect).isShown);
  EXPECT_TRUE(AnimOf(Board::playMenu).isShown);
  EXPECT_TRUE(AnimOf(Board::levelSelect).IsAnimating());
  driver->Wait(2.5);
  EXPECT_FALSE(AnimOf(Board::levelSelect).IsAnimating());
}

TEST_F(RunCycle, VideoButtonsWaitForTheirVideo) {
  Launch();
  BoardAnim& board = AnimOf(Board::offlineEarnings);
  const Ref<GuiRectAnim> button = board.controllsAnims.back();
  // Moved out of the ordinary controls, so that it appears with its video and not with the board.
  board.controllsAnims.pop_back();
  board.videoButtonAnims = {button};
  board.cacheBonusTypes = {BonusType::try_car};

  Device::Current().networkReachable = false;
  board.Show();
  driver->Wait(1);
  EXPECT_FALSE(button->show);
  Device::Current().networkReachable = true;
  // Nobody calls Show again: the open board notices by itself that the network is back.
  driver->Wait(0.25);
  EXPECT_TRUE(button->show);
  board.HideControls();
  EXPECT_FALSE(button->show);
}

}  // namespace
