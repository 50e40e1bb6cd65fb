#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/flow/utility/objects.h"
#include "game/progression/fwd.h"

namespace UI::LevelSelect {

/// One level on the level board, or the coming-soon card after the last.
class LevelSelectButton : public engine::Component {
 public:
  void Init(int levelIndex, const engine::Sprite* sprite, bool comingSoon, int starsReached);
  void SetButtonState(bool isUnlocked, bool isUnlockedTemporary);
  int Index() const { return index; }

  /// Loads the level, if it can be played.
  void ButtonClicked();
  void TryLevelByVideo();

  /// With the level's index, at the end of Init.
  engine::Event<int> InitializedEvent;
  /// After a level was picked.
  engine::Event<> ButtonClickedEvent;

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> title;        ///< Optional.
  engine::Ref<engine::ui::Image> levelImage;  ///< Optional.
  engine::Color unlockColor;
  engine::Color lockedColor{0.35f, 0.35f, 0.35f, 1};
  engine::Ref<engine::SceneObject> lockedContent;    ///< Stays during a trial.
  engine::Ref<engine::SceneObject> unlockedContent;  ///< While the level can be played.
  engine::Ref<engine::SceneObject> tryContent;       ///< While it cannot.
  engine::Ref<engine::SceneObject> comingSoonContent;
  engine::Ref<engine::SceneObject> starsContent;
  game::ObjectList starsObjects;

 private:
  int index = 0;
  bool itsComingSoon = false;
  std::optional<bool> playable;  ///< None until a state is set.
};

}  // namespace UI::LevelSelect
