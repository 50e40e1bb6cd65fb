#pragma once

#include "game/driving/effects/effect.h"
#include "game/flow/scene_singleton.h"

namespace Effects {

/// A pool of effects that are never cut short: when all of a type are playing, one more is not shown.
class EffectMaker : public Utils::SceneSingleton<EffectMaker> {
 public:
  struct EffectSettings {
    engine::Ref<Effect> effect;  ///< On an object built from a template, so that it can be copied.
    int bufferCount = 1;         ///< The original included.
  };

  void Show(EffectTypeEnum effect, engine::Vec3 position);

  std::vector<EffectSettings> effects;

 private:
  void OnCreate() override;
  void OnFrame() override;

  std::vector<engine::Ref<Effect>> effectsPool;
};

}  // namespace Effects
