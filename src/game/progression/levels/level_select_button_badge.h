#pragma once

#include "engine/scene/component.h"
#include "game/flow/utility/objects.h"

namespace UI::LevelSelect {

/// The "new" mark on the level button above it.
class LevelSelectButtonBadge : public engine::Component {
 public:
  void SetBadge(bool state) { game::SetActive(badgeObjects, state); }

  game::ObjectList badgeObjects;

 private:
  void OnCreate() override;

  void InitializeLevelButtonBadgeEvent();
  void LevelSelectIndexEvent(int index, bool enableBadge);

  int levelIndex = -1;
};

}  // namespace UI::LevelSelect
