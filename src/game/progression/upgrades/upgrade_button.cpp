/*
 * Shows one upgrade's level, price and way of paying, and passes presses on through
 * OnButtonAction. SetLevel has to come before SetState and SetGray, because both read the
 * maxUpgrade flag it stores.
 */
#include "game/progression/upgrades/upgrade_button.h"

#include "engine/ui/button.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/animation/rotate_button.h"
#include "game/flow/utility/objects.h"
#include "game/progression/labels.h"
#include "game/progression/wallet/coin_math.h"
#include "game/progression/wallet/coins_manager.h"

using namespace engine;

namespace game {

void UpgradeButton::SetLevel(int level, bool itsMaxLevel) {
  maxUpgrade = itsMaxLevel;
  // Stored levels start at 0 but are shown from 1: level 4 reads as 5.
  ShowParameter(levelValueTxt, SaturatedSum(level, 1));
}

void UpgradeButton::SetPrice(int value) {
  price = value;
  ShowNumber(coinValueTxt, price);
}

void UpgradeButton::SetState(State value) {
  state = value;
  // The maximum overrides the state, so neither coins nor video is offered there.
  SetActive(maxLevelContent, maxUpgrade);
  SetActive(forCoins, !maxUpgrade && state == State::forCoins);
  SetActive(forVideoAd, !maxUpgrade && state == State::forVideo);
}

void UpgradeButton::SetGray(bool gray) {
  // At the maximum the button stays unusable even when `gray` is false.
  const bool usable = !gray && !maxUpgrade;
  SetButtonInteractable(usable);
  if (rotateButton) usable ? rotateButton->Enable() : rotateButton->Reset();
}

void UpgradeButton::SetButtonInteractable(bool interactable) {
  if (!button) button = Get<ui::Button>();
  button->SetInteractable(interactable);
  ui::Graphic* graphic = button->targetGraphic;
  // A target graphic on another object has its hit target switched along with the button; one on
  // the button's own object is left alone.
  if (graphic && &graphic->Object() != &button->Object()) graphic->hitTarget = interactable;
}

// Checks neither price nor state; that is up to the subscribers.
void UpgradeButton::ButtonAction() {
  if (upgradeAnim) upgradeAnim->Enable();
  OnButtonAction.Raise();
}

void UpgradeButton::PlayDontEnoughCoinsAnim(bool withCoinsManager) {
  if (dontEnoughCoinsAnim) dontEnoughCoinsAnim->Enable();
  if (withCoinsManager) CoinsManager::Instance()->PlayDontEnoughCoinsAnim();
}

}  // namespace game
