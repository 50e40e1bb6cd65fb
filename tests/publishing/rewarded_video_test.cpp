/*
 * Asks for rewarded videos from the game's own boards and checks that each bonus is paid exactly
 * once, or not at all when the video is cancelled, fails or never comes. A test launches the game,
 * taps the control that offers a video, and then lets WatchFor() play it or ExpectNothingPaid()
 * check the way back. Analytics events, the saved values and the visible board serve as evidence,
 * together with sound and time being restored.
 */
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "game/flow/board_manager.h"
#include "game/progression/cars/new_car_counter_manager.h"
#include "publishing/bridge/video_content_enabler.h"
#include "publishing/game_fixture.h"
#include "publishing/sdk/qfsdk.h"

namespace test {
namespace {

using engine::Settings;
using Tarvel::Quickfire::QFSDK;

class RewardedVideo : public GameFixture {
 protected:
  /// Watches the ad, and checks that the bonus is paid once even if the network reports it twice.
  engine::JsonObject WatchFor(const char* bonus, const char* paymentEvent) {
    WatchAd();
    // Raised by hand after the ad has already paid. The counts below stay at 1 only if the request
    // was used up by the first success.
    QFSDK::VideoSuccessEvent.Raise();
    EXPECT_TRUE(IsSoundAndTimeBack());
    EXPECT_EQ(Events("VIDEO_AD_SUCCESS").size(), 1u);
    EXPECT_EQ(Events("VIDEO_AD_SUCCESS").at(0).Text("TYPE"), bonus);
    EXPECT_EQ(Events(paymentEvent).size(), 1u);
    return Events(paymentEvent).at(0);
  }

  // Throws, and so fails the test, if the payment carries no reward or one that is not a number.
  static int Reward(const engine::JsonObject& payment) { return std::stoi(payment.Text("REWARD_VALUE").value()); }

  // Leaves the game just after the request, so the caller decides how the video ends. Ad options
  // must be set before it, because it launches the game.
  void AskToTryALevel() {
    Launch();
    Tap("Levels");
    Tap("TryLevel2");
  }

  /// The apology is up over the levels board, and everything is given back.
  void ExpectNothingPaid(const char* outcomeEvent) {
    EXPECT_EQ(Events(outcomeEvent).size(), 1u);
    EXPECT_TRUE(IsSoundAndTimeBack());
    EXPECT_FALSE(engine::Device::Current().keepScreenAwake);
    // The apology has to be closed first; the back key then leads from the levels board to the
    // play menu, still on level 1.
    Tap("Ok");
    player->Wait(1);
    EXPECT_EQ(State().board, "levelSelect");
    player->Back();
    player->Wait(1);
    EXPECT_EQ(State().board, "playMenu");
    EXPECT_EQ(State().level, 1);
  }
};

TEST_F(RewardedVideo, MultipliesTheResult) {
  Launch();
  QFSDK::VideoSuccessEvent.Raise();
  EXPECT_TRUE(Events("VIDEO_AD_SUCCESS").empty()) << "nobody asked for this one";
  PlayRun();
  Tap("Video");
  const int reward = Reward(WatchFor("result_page_multiplier", "RESULT_MULTIPLIER"));
  Tap("Continue");
  player->Wait(1);
  EXPECT_GT(reward, 0);
  // The balance is exactly the reported reward, so the plain result is not paid on top of the
  // multiplied one.
  EXPECT_EQ(State().coins, reward);
}

TEST_F(RewardedVideo, MultipliesOfflineEarnings) {
  Launch();
  player->Away(2 * 3600);
  Tap("Video");
  const int reward = Reward(WatchFor("offline_earnings_multiplier", "OFFLINE_EARNINGS_MULTIPLIER"));
  player->Wait(4);
  EXPECT_GT(reward, 0);
  EXPECT_EQ(State().coins, reward);
  EXPECT_EQ(State().board, "playMenu");
}

TEST_F(RewardedVideo, LendsALevel) {
  AskToTryALevel();
  // The lent level is reported by an index from 0, hence "1" for the button of level 2, while
  // LEVEL_ID is the level being played, counted from 1.
  EXPECT_EQ(WatchFor("try_level", "TRY_LEVEL_FOR_VIDEO").ToString(), R"({"LEVEL_ID":"1","TRY_LEVEL_ID":"1"})");
  player->Wait(1);
  EXPECT_EQ(State().level, 2);
}

TEST_F(RewardedVideo, LendsACarAndReturnsToThePlayMenu) {
  Launch();
  Tap("Cars");
  Tap("TryCar3");
  // Cars are counted from 0 here too: TryCar3 lends car 2.
  EXPECT_EQ(WatchFor("try_car", "TRY_CAR_FOR_VIDEO").Text("CAR_ID"), "2");
  EXPECT_EQ(State().board, "playMenu");
  EXPECT_TRUE(game::NewCarCounterManager::Instance()->IsCarUnlockedTemporary(2));
}

// One upgrade button on one level, with what a video for it must change and report.
struct Upgrade {
  const char* name;
  int level;
  // The button to tap, the setting that holds its index, the TYPE expected on success, and the
  // event that records the payment.
  const char *control, *key, *bonus, *event;
  /// How the button's level ends afterwards. The 2D engine shows only what was gained on the present level.
  const char* shownLevel = " 92";
};

class UpgradeVideo : public RewardedVideo, public testing::WithParamInterface<Upgrade> {};
// The index goes from 90 to 91 and is shown one higher, as 92. The space in front keeps a number
// such as 192 from matching.
INSTANTIATE_TEST_SUITE_P(, UpgradeVideo,
                         testing::Values(Upgrade{"Engine2D", 1, "UpgradeEngine", "engineUpgradeIndex", "upgrade_engine",
                                                 "UPGRADE_ENGINE_FOR_VIDEO", " 2"},
                                         Upgrade{"Bonus2D", 1, "UpgradeBonus", "offlineEarningUpgradeIndex",
                                                 "upgrade_bonus", "UPGRADE_BONUS_FOR_VIDEO"},
                                         Upgrade{"Engine3D", 3, "UpgradeEngine", "engineUpgradeIndex", "upgrade_engine",
                                                 "UPGRADE_ENGINE_FOR_VIDEO"},
                                         Upgrade{"Boost3D", 3, "UpgradeBoost", "tiresUpgradeIndex", "upgrade_boost",
                                                 "UPGRADE_BOOST_FOR_VIDEO"},
                                         Upgrade{"Bonus3D", 3, "UpgradeBonus", "offlineEarningUpgradeIndex",
                                                 "upgrade_bonus", "UPGRADE_BONUS_FOR_VIDEO"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(UpgradeVideo, RaisesTheUpgradeOnTheBoardThatAsked) {
  const Upgrade& upgrade = GetParam();
  // Only this upgrade is too dear, so it is the one that offers a video.
  settings = {{"currentSelectedLevelPrefsID", upgrade.level},
              {"lu" + std::to_string(upgrade.level), 1},
              {"coinsValue", 1000},
              {upgrade.key, 90}};
  Launch();
  // Buttons of the same name exist on both kinds of level, so the test stops here if the wrong one
  // was loaded.
  ASSERT_EQ(State().level, upgrade.level);
  Tap(upgrade.control);
  WatchFor(upgrade.bonus, upgrade.event);
  player->Wait(3);
  EXPECT_EQ(Settings::GetInt(upgrade.key), 91);
  // The coins are untouched: the video has replaced the price.
  EXPECT_EQ(State().coins, 1000);
  EXPECT_TRUE(std::ranges::any_of(playtest::VisibleTexts(),
                                  [&](const auto& text) { return text.ends_with(upgrade.shownLevel); }));
}

TEST_F(RewardedVideo, OneThatIsLeftWithTheBackKeyPaysNothing) {
  AskToTryALevel();
  player->Wait(1);
  // While the ad is up, none of the game's own controls can be reached.
  EXPECT_EQ(playtest::TappableControls(), std::vector<std::string>{"CloseAd"});
  // The back key closes the ad after about a second, too early for the reward.
  player->Back();
  player->Wait(1.5);
  ExpectNothingPaid("VIDEO_AD_CANCELED");
}

TEST_F(RewardedVideo, OneThatFailsPaysNothing) {
  options.ads = desktop::AdsMode::Fail;
  AskToTryALevel();
  player->Wait(1);
  ExpectNothingPaid("VIDEO_AD_FAILED");
}

TEST_F(RewardedVideo, OneThatNeverComesIsGivenUpAfterSixAndAHalfSeconds) {
  options.ads = desktop::AdsMode::None;
  AskToTryALevel();
  // The back key does not end this wait: 6.2 seconds later the waiting board is still up and time
  // is still stopped. The limit must therefore run on real time.
  player->Back();
  player->Wait(6.2);
  EXPECT_EQ(State().board, "waitForPM");
  EXPECT_EQ(State().timeScale, 0);
  // Takes the wait to 6.8 seconds, just past the limit.
  player->Wait(0.6);
  ExpectNothingPaid("VIDEO_AD_FAILED");
}

TEST_F(RewardedVideo, TheBackKeyReturnsEvenWhenAnotherBoardTookTheWaitingBoardsPlace) {
  options.ads = desktop::AdsMode::None;
  AskToTryALevel();
  // Replaces the waiting board while the request is still open. The key press then has to end it
  // as cancelled within a second, instead of leaving it to the time limit.
  game::BoardManager::Instance()->ShowBoard(game::Board::levelSelect);
  engine::Input::ReportKey(engine::Key::C, true);
  player->Wait(1);
  ExpectNothingPaid("VIDEO_AD_CANCELED");
}

TEST_F(RewardedVideo, ContentThatWaitsForOneIsSwappedWhenItIsReady) {
  Launch();
  // Without a network no video can be ready, so the check starts in its waiting state.
  engine::Device::Current().networkReachable = false;
  engine::SceneObject& root = engine::SceneObject::Create("Offer");
  engine::SceneObject &spinner = root.AddChild("Spinner"), &icon = root.AddChild("Icon");
  auto& enabler = root.Add<Utils::UI::VideoContentEnabler>();
  // Objects in videoContents are up while there is no video and go when one is ready; those in
  // hideWhenLoading do the opposite. Both lists are filled before the checking starts.
  enabler.videoContents = {spinner};
  enabler.hideWhenLoading = {icon};
  enabler.videoType = game::BonusType::try_car;
  enabler.StartCheckingVideo();
  player->Wait(1);
  EXPECT_TRUE(spinner.ActiveSelf() && !icon.ActiveSelf());
  engine::Device::Current().networkReachable = true;
  // The swap happens without another call, so readiness is looked at again within a quarter of a
  // second.
  player->Wait(0.25);
  EXPECT_TRUE(!spinner.ActiveSelf() && icon.ActiveSelf());
}

}  // namespace
}  // namespace test
