/*
 * Decides what each upgrade button offers and what a press on it does. ShowOffers sets the
 * button's state and price, and Sell later acts on those same two fields, so the offers must have
 * been shown before a press is answered. Sell only takes the payment: storing the new level and
 * showing the offers again are left to the caller.
 */
#include "game/progression/upgrades/upgrade_shop.h"

#include "engine/math/random.h"
#include "game/flow/animation/hit_point_anim.h"
#include "game/flow/board_manager.h"
#include "game/flow/feedback/vibration.h"
#include "game/flow/game_manager.h"
#include "game/progression/feedback.h"
#include "game/progression/upgrades/upgrade_button.h"
#include "game/progression/upgrades/upgrade_levels.h"
#include "game/progression/wallet/coin_math.h"
#include "game/progression/wallet/coins_manager.h"
#include "publishing/bridge/qf_plugins_binding.h"

using namespace engine;

namespace game::upgrade_shop {
namespace {

bool IsCapped(int level) { return level >= UpgradeLevels::MaxUpgradesLevels; }

// The result points into the caller's list, so ShowOffers can recognise the drawn offer by its
// address. Null means that no video is offered, because the bridge is not ready or everything can
// be paid.
const Offer* DrawVideoOffer(std::initializer_list<Offer> offers, int balance) {
  std::vector<const Offer*> tooDear;
  for (const Offer& offer : offers) {
    if (offer.price > balance) tooDear.push_back(&offer);
  }
  if (!QFPluginsBinding::IsReady || tooDear.empty()) return nullptr;
  return tooDear[Random::Range(0, static_cast<int>(tooDear.size()))];
}

}  // namespace

void KeepRefreshed(const Tracked& board, const std::function<void()>& refresh) {
  const ListenerId onCoins = CoinsManager::CoinsChangedEvent.Add(&board, [refresh](int, int) { refresh(); });
  BoardManager::Instance()->OnBoardShow.Add(&board, [onCoins](Board shown) {
    // From the run on, coins no longer refresh the offers.
    if (shown == Board::gamePlay) CoinsManager::CoinsChangedEvent.Remove(onCoins);
  });
  BoardManager::Instance()->OnBoardHide.Add(&board, [refresh](Board hidden) {
    if (hidden == Board::levelSelect) refresh();
  });
  if (QFPluginsBinding::IsReady) {
    refresh();
  } else {
    QFPluginsBinding::InitializationEvent.Add(&board, refresh);
  }
}

// With 100 coins and prices of 80, 150 and 300, the first sells for coins, one of the other two
// offers a video, and the last one turns gray.
void ShowOffers(std::initializer_list<Offer> offers) {
  const int balance = CoinsManager::Instance()->coinValue;
  const Offer* forVideo = DrawVideoOffer(offers, balance);
  for (const Offer& offer : offers) {
    offer.button.SetLevel(offer.level, IsCapped(offer.level));
    offer.button.SetState(&offer == forVideo ? UpgradeButton::State::forVideo : UpgradeButton::State::forCoins);
    offer.button.SetGray(offer.price > balance && &offer != forVideo);
    offer.button.SetPrice(offer.price);
  }
}

bool Sell(UpgradeButton& button, int level, BonusType video, UpgradeBoard seller) {
  if (IsCapped(level)) return false;
  if (button.state == UpgradeButton::State::forVideo) {
    PlayClick();
    QFPluginsBinding::Instance()->ShowVideo(video, seller);
    return false;
  }
  CoinsManager& wallet = *CoinsManager::Instance();
  // On a refusal HasCoins also plays the wallet's own animation, because of the true.
  if (!wallet.HasCoins(button.price, true)) {
    PlayClip(SfxManager::ClipType::buttonInactive);
    button.PlayDontEnoughCoinsAnim(false);
    return false;
  }
  PlayClick();
  // This raises no CoinsChangedEvent, so the listener from KeepRefreshed does not run for a
  // purchase.
  wallet.SpendCoins(button.price);
  return true;
}

void Celebrate(HitPointAnim& levelUpAnim, const UpgradeButton& button) {
  levelUpAnim.Show(button.notificationPos);
  Vibration::PlayMediumVibe();
  PlayClip(SfxManager::ClipType::upgrade);
}

void Report(EventManager::EventType eventType, int newLevel) {
  // Stored level 0 is reported as 1, and 199 as 200.
  EventManager::LogEventUpgrade(eventType, SaturatedSum(newLevel, 1));
}

void HideControlsBeforeFirstRun() {
  BoardManager& boards = *BoardManager::Instance();
  if (GameManager::AttemptsCounter() == 0 && boards.CurrentBoardIs(Board::playMenu)) boards.HideControlls();
}

}  // namespace game::upgrade_shop
