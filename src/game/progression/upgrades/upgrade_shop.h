#pragma once

#include <functional>
#include <initializer_list>

#include "engine/scene/ref.h"
#include "game/progression/fwd.h"
#include "publishing/bridge/event_manager.h"

namespace game {

class UpgradeButton;

/// The selling that the 2D and the 3D upgrade board have in common.
namespace upgrade_shop {

struct Offer {
  UpgradeButton& button;
  int level;
  int price;
};

/// Calls `refresh` whenever the offers may have changed, for as long as the board exists: when the bridge gets ready,
/// when the level board closes, and when coins arrive before the run.
void KeepRefreshed(const engine::Tracked& board, const std::function<void()>& refresh);

/// Shows levels and prices. Of the upgrades that the player cannot pay, one drawn at random offers a video.
void ShowOffers(std::initializer_list<Offer> offers);

/// Answers a press: asks for the video on offer, or takes the price. True when it was paid and the upgrade is due.
bool Sell(UpgradeButton& button, int level, BonusType video, UpgradeBoard seller);

/// The popup, haptic and sound of an upgrade.
void Celebrate(HitPointAnim& levelUpAnim, const UpgradeButton& button);

/// Tells analytics the new level, counted from 1.
void Report(EventManager::EventType eventType, int newLevel);

/// Until the first run has started, the play menu shows without its controls.
void HideControlsBeforeFirstRun();

}  // namespace upgrade_shop
}  // namespace game
