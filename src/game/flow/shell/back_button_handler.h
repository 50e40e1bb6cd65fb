#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
}

namespace game {

/// Lets the back key click the button on its object while that button is the topmost one that asked for it.
class BackButtonHandler : public engine::Component {
 public:
  /// Blocks the key altogether.
  static inline bool IsWaitingScreen = false;

  /// After a click the key passes to the handler below, until this one's board is shown again.
  bool unsubscribeOnClick = true;
  /// When not empty, this handler acts only while those are on top and cannot be clicked.
  std::vector<engine::Ref<BackButtonHandler>> itsAlternativeFor;

  /// With checkForAlternative: whether this handler stands in the way of its alternative.
  bool CanClick(bool checkForAlternative = false) const;

 private:
  /// Real seconds after a click or a registration in which the key is ignored.
  static constexpr float GuardSeconds = 0.5f;

  void OnEnable() override { Register(); }
  void OnDisable() override { Unregister(); }
  void OnFrame() override;

  void Init();
  void Register();
  void Unregister();
  void ButtonClicked();

  /// The last one is the topmost.
  static inline std::vector<engine::Ref<BackButtonHandler>> buttons;
  static inline float allowTimeClick = 0;

  engine::Ref<engine::ui::Button> button;
  bool canClick = false;
};

}  // namespace game
