#pragma once

#include "engine/scene/component.h"
#include "game/progression/fwd.h"

namespace game {

class RotateButton;

/// One upgrade's button: its level, and its price, its video offer or its cap.
class UpgradeButton : public engine::Component {
 public:
  enum class State { forCoins, forVideo };

  /// Shows the level counted from 1.
  void SetLevel(int level, bool itsMaxLevel);
  void SetPrice(int value);
  void SetState(State value);
  /// A gray button, like one at its cap, cannot be pressed and does not wobble.
  void SetGray(bool gray);
  void SetButtonInteractable(bool interactable);

  /// The click.
  void ButtonAction();
  void PlayDontEnoughCoinsAnim(bool withCoinsManager);

  State state = State::forCoins;
  int price = 0;
  bool maxUpgrade = false;
  engine::Event<> OnButtonAction;

  engine::Ref<engine::ui::Text> coinValueTxt, levelValueTxt;
  /// One of the three is shown.
  engine::Ref<engine::SceneObject> forCoins, forVideoAd, maxLevelContent;
  engine::Ref<engine::ui::Button> button;  ///< By default the one on the same object.
  engine::Vec2 notificationPos;            ///< Where the level-up popup is anchored.
  // Optional.
  engine::Ref<AnimatedObject> dontEnoughCoinsAnim, upgradeAnim;
  engine::Ref<RotateButton> rotateButton;
};

}  // namespace game
