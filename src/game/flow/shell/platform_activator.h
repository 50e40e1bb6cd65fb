#pragma once

#include "engine/scene/scenes.h"

namespace game {

/// Removes its object when that is not meant for this platform. The desktop host stands in for Android.
class PlatformActivator : public engine::Component {
 public:
  bool iOS = true;
  bool Android = true;

  void CheckActivation() {
    if (!std::exchange(checked, true) && !Android) Object().Destroy();
  }

 private:
  void OnStart() override { CheckActivation(); }

  bool checked = false;
};

/// Runs the check of every active PlatformActivator at the scene's start, disabled ones included.
class PlatfromActivatorChecker : public engine::Component {
  void OnStart() override {
    for (PlatformActivator* activator : engine::Scenes::FindAll<PlatformActivator>()) activator->CheckActivation();
  }
};

}  // namespace game
