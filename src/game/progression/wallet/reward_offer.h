#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "game/progression/fwd.h"
#include "publishing/bridge/event_manager.h"

namespace game {

/// Coins on offer on a board: take them as they are, or multiplied after a video. They are paid once.
class RewardOffer {
 public:
  /// Puts the amount on offer and on the labels.
  void Open(int coins);
  void SetVideoMultiplier(int multiplier);
  int VideoMultiplier() const { return currentVideoMultiplier; }
  int totalVideoReward() const;

  void AddResultCoins(EventManager::EventType eventType, bool withCoinsAnim);
  void AddCoinsForVideo(EventManager::EventType eventType, bool withCoinsAnim);

  /// What the plain button pays.
  int totalGetReward = 0;

  std::vector<engine::Ref<engine::ui::Text>> getButtonTxts;
  engine::Ref<engine::ui::Text> videoRewardTxt;
  engine::Ref<engine::ui::Text> videoMultiplierTxt;
  engine::Ref<engine::ui::Text> earnedVideoRewardTxt;

 private:
  void ShowVideoReward() const;
  void PayOnce(int multiplier, EventManager::EventType eventType, bool withCoinsAnim);

  int currentVideoMultiplier = 4;
  bool needToAddResultCoins = false;
};

}  // namespace game
