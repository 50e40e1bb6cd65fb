#pragma once

#include "publishing/bridge/bonus_type.h"

namespace game {

/// The game's analytics vocabulary. Events are dropped while the bridge is not ready, TRY_LEVEL_FOR_VIDEO excepted.
class EventManager {
 public:
  /// A member's name is the name of the event sent.
  enum class EventType {
    UPGRADE_ENGINE_FOR_COINS,
    UPGRADE_BOOST_FOR_COINS,
    UPGRADE_BONUS_FOR_COINS,
    RESULT_GET,
    LIVE_OPS_RESULT_GET,
    UPGRADE_ENGINE_FOR_VIDEO,
    UPGRADE_BOOST_FOR_VIDEO,
    UPGRADE_BONUS_FOR_VIDEO,
    RESULT_MULTIPLIER,
    OFFLINE_EARNINGS_MULTIPLIER,
    OFFLINE_EARNINGS_GET,
    LIVE_OPS_RESULT_MULTIPLIER,
    LEVEL_START,
    LEVEL_END,
    UNLOCKED_NEW_LEVEL,
    TRY_CAR_FOR_VIDEO,
    VIDEO_AD_CLICKED,
    VIDEO_AD_SUCCESS,
    VIDEO_AD_CANCELED,
    VIDEO_AD_FAILED,
    FB_BUTTON_DOWN,
    SKIP_BUTTON,
    TRY_LEVEL_FOR_VIDEO,
  };

  static void LogEventUpgrade(EventType eventType, int upgradeLevel);
  static void LogGetCoinsEvent(EventType eventType, int rewardValue, int multiplier);
  /// Sends two events: one with the level's number in its name, one with it as a parameter.
  static void LogGameplayEvent(EventType eventType);
  static void LogTryCarEvent(int carID);
  /// `tryLevelID` is the tried level's list index.
  static void LogTryLevelEvent(int tryLevelID);
  static void LogVideoAdEvent(EventType eventType, BonusType bonus);
  static void LogFbButtonEvent(EventType eventType);
  static void LogSkipButtonEvent(EventType eventType);
};

}  // namespace game
