/*
 * Keeps one amount on offer and pays it out through the wallet at most once per Open. Both ways of
 * taking it meet in PayOnce, which differs only in the multiplier, so the plain and the video
 * payment exclude each other.
 */
#include "game/progression/wallet/reward_offer.h"

#include "game/progression/labels.h"
#include "game/progression/wallet/coin_math.h"
#include "game/progression/wallet/coins_manager.h"
#include "localization/set_text_parameter.h"

using Utils::Localizations::SetTextParameter;

namespace game {

void RewardOffer::Open(int coins) {
  totalGetReward = coins;
  needToAddResultCoins = true;
  for (const auto& label : getButtonTxts) ShowNumber(label, coins);
  ShowVideoReward();
}

void RewardOffer::SetVideoMultiplier(int multiplier) {
  currentVideoMultiplier = multiplier;
  ShowVideoReward();
}

// With 250 coins and the multiplier 4 this is 1000; a larger product stops at int's limit.
int RewardOffer::totalVideoReward() const { return SaturatedProduct(currentVideoMultiplier, totalGetReward); }

void RewardOffer::ShowVideoReward() const {
  ShowNumber(videoRewardTxt, totalVideoReward());
  ShowText(videoMultiplierTxt, "x" + std::to_string(currentVideoMultiplier));
  if (earnedVideoRewardTxt) SetTextParameter::SetValueTxt(*earnedVideoRewardTxt, totalVideoReward(), "EARNED: ");
}

void RewardOffer::AddResultCoins(EventManager::EventType eventType, bool withCoinsAnim) {
  PayOnce(1, eventType, withCoinsAnim);
}

void RewardOffer::AddCoinsForVideo(EventManager::EventType eventType, bool withCoinsAnim) {
  PayOnce(currentVideoMultiplier, eventType, withCoinsAnim);
}

void RewardOffer::PayOnce(int multiplier, EventManager::EventType eventType, bool withCoinsAnim) {
  // Clearing the flag before paying makes a second press, or a video reward after a plain one, do
  // nothing. Before the first Open nothing is paid either.
  if (!std::exchange(needToAddResultCoins, false)) return;
  const int coins = SaturatedProduct(multiplier, totalGetReward);
  CoinsManager::Instance()->AddCoins(coins, true, withCoinsAnim);
  EventManager::LogGetCoinsEvent(eventType, coins, multiplier);
}

}  // namespace game
