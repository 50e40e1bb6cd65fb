#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/progression/fwd.h"

namespace game {

/// The play menu's live-ops button: the way in, or the cool-down with its video offer.
class LiveOpsTimerText : public engine::Component {
 public:
  void EnableLiveOps();
  void TryUnlockForVideo();

  engine::Ref<engine::ui::Text> timerText;
  std::vector<engine::Ref<engine::SceneObject>> timerContent;   ///< Shown while the mode cools down.
  std::vector<engine::Ref<engine::SceneObject>> normalContent;  ///< Shown while it can be played.

 private:
  void OnCreate() override;

  void UnlockLiveOps();
  void LockLiveOps(const std::string& timeLeft);
  void UpdateTime(const std::string& timeLeft);
};

}  // namespace game
