/*
 * Turns moments of the game into analytics events: a logging method builds a list of names and
 * numbers and hands it to QFSDK::SendEvent under the event's name. Nothing is stored or queued
 * here. The level, upgrade levels and attempt count are read from the game's controllers at the
 * moment of the call, so a caller must log before it changes what the event should describe.
 */
#include "publishing/bridge/event_manager.h"

#include "game/flow/game_manager.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/sdk/qfsdk.h"

namespace game {
namespace {

using EventType = EventManager::EventType;
using Tarvel::Quickfire::QFSDK;
using Parameter = Tarvel::Quickfire::Parameters::value_type;

// Indexed by the enum's value, so the order must be that of EventType. A new member needs its name
// at the same position.
constexpr const char* EventNames[] = {"UPGRADE_ENGINE_FOR_COINS",
                                      "UPGRADE_BOOST_FOR_COINS",
                                      "UPGRADE_BONUS_FOR_COINS",
                                      "RESULT_GET",
                                      "LIVE_OPS_RESULT_GET",
                                      "UPGRADE_ENGINE_FOR_VIDEO",
                                      "UPGRADE_BOOST_FOR_VIDEO",
                                      "UPGRADE_BONUS_FOR_VIDEO",
                                      "RESULT_MULTIPLIER",
                                      "OFFLINE_EARNINGS_MULTIPLIER",
                                      "OFFLINE_EARNINGS_GET",
                                      "LIVE_OPS_RESULT_MULTIPLIER",
                                      "LEVEL_START",
                                      "LEVEL_END",
                                      "UNLOCKED_NEW_LEVEL",
                                      "TRY_CAR_FOR_VIDEO",
                                      "VIDEO_AD_CLICKED",
                                      "VIDEO_AD_SUCCESS",
                                      "VIDEO_AD_CANCELED",
                                      "VIDEO_AD_FAILED",
                                      "FB_BUTTON_DOWN",
                                      "SKIP_BUTTON",
                                      "TRY_LEVEL_FOR_VIDEO"};
// This compares only the count, with TRY_LEVEL_FOR_VIDEO as the last member. Two swapped names
// would still compile and send each other's events.
static_assert(std::size(EventNames) == static_cast<size_t>(EventType::TRY_LEVEL_FOR_VIDEO) + 1);

std::string NameOf(EventType eventType) { return EventNames[static_cast<size_t>(eventType)]; }

// Levels are reported from one, so list index 0 goes out as 1. The level controller must exist,
// which holds for every event that calls Level() without a number.
int LevelNumber() { return LevelSelectController::Instance()->CurrentSelectedLevelIndex() + 1; }

Parameter Number(const char* name, int64_t value) { return {name, std::to_string(value)}; }
// The default argument is evaluated anew at each call, so it gives the level selected at that
// moment.
Parameter Level(int number = LevelNumber()) { return Number("LEVEL_ID", number); }
// The engine's level saturates at the largest int, so one more is counted in 64 bits.
Parameter EngineLevel() { return Number("ENGINE_UPGRADE_LEVEL", int64_t{Car2DParameters::engineUpgradeIndex()} + 1); }
Parameter BonusLevel() { return Number("BONUS_UPGRADE_LEVEL", Car2DParameters::offlineEarningUpgradeIndex() + 1); }
Parameter GamesPlayed() { return Number("GAMES_PLAYED", GameManager::AttemptsCounter()); }

}  // namespace

void EventManager::LogEventUpgrade(EventType eventType, int upgradeLevel) {
  if (QFPluginsBinding::IsReady) QFSDK::SendEvent(NameOf(eventType), {Number("UPGRADE_LEVEL", upgradeLevel)});
}

// The reward and its multiplier go out side by side; they are not multiplied here.
void EventManager::LogGetCoinsEvent(EventType eventType, int rewardValue, int multiplier) {
  if (!QFPluginsBinding::IsReady) return;
  QFSDK::SendEvent(NameOf(eventType), {Level(), Number("REWARD_VALUE", rewardValue), Number("MULTIPLIER", multiplier),
                                       EngineLevel(), BonusLevel()});
}

void EventManager::LogGameplayEvent(EventType eventType) {
  if (!QFPluginsBinding::IsReady) return;
  // An unlock is logged while the earlier level is still the selected one. With index 4 selected,
  // LEVEL_END is sent as LEVEL_END_5 and UNLOCKED_NEW_LEVEL as UNLOCKED_NEW_LEVEL_6, the latter
  // with 0 stars because the controller's stars are not the new level's.
  const bool isAboutNextLevel = eventType == EventType::UNLOCKED_NEW_LEVEL;
  const int level = LevelNumber() + (isAboutNextLevel ? 1 : 0);
  const Parameter stars =
      Number("LEVEL_STARS_REACHED", isAboutNextLevel ? 0 : LevelSelectController::Instance()->GetReachedStars());
  QFSDK::SendEvent(NameOf(eventType) + "_" + std::to_string(level), {EngineLevel(), BonusLevel(), stars});
  QFSDK::SendEvent(NameOf(eventType), {Level(level), EngineLevel(), BonusLevel(), stars});
}

void EventManager::LogTryCarEvent(int carID) {
  if (QFPluginsBinding::IsReady)
    QFSDK::SendEvent(NameOf(EventType::TRY_CAR_FOR_VIDEO), {Level(), Number("CAR_ID", carID)});
}

// The two numbers count differently: with index 4 selected and index 7 tried, LEVEL_ID is 5 and
// TRY_LEVEL_ID is 7.
void EventManager::LogTryLevelEvent(int tryLevelID) {
  QFSDK::SendEvent(NameOf(EventType::TRY_LEVEL_FOR_VIDEO), {Level(), Number("TRY_LEVEL_ID", tryLevelID)});
}

// The bonus's name is the TYPE, so the click and its outcome can be matched. The bridge calls this
// before it clears its current bonus.
void EventManager::LogVideoAdEvent(EventType eventType, BonusType bonus) {
  if (QFPluginsBinding::IsReady) QFSDK::SendEvent(NameOf(eventType), {{"TYPE", NameOf(bonus)}, GamesPlayed()});
}

void EventManager::LogFbButtonEvent(EventType eventType) {
  if (QFPluginsBinding::IsReady) QFSDK::SendEvent(NameOf(eventType), {GamesPlayed()});
}

void EventManager::LogSkipButtonEvent(EventType eventType) {
  if (QFPluginsBinding::IsReady)
    QFSDK::SendEvent(NameOf(eventType), {GamesPlayed(), Level(), EngineLevel(), BonusLevel()});
}

}  // namespace game
