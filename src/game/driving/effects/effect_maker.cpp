/*
 * Fills the pool from the configured effects, polls it each frame so that finished entries come
 * free, and gives a request to the first free entry of its type.
 */
#include "game/driving/effects/effect_maker.h"

namespace Effects {

void EffectMaker::OnCreate() {
  SceneSingleton::OnCreate();
  for (const auto& [original, bufferCount] : effects) {
    engine::SceneObject* parent = effects.front().effect->Object().Parent();
    effectsPool.push_back(original);
    // Starts at 1 because the original is already in: a bufferCount of 3 makes two copies.
    for (int i = 1; i < bufferCount; ++i) effectsPool.push_back(original->Object().Copy(parent).Get<Effect>());
  }
}

void EffectMaker::OnFrame() {
  for (Effect* pooled : effectsPool) pooled->UpdateEffect();
}

void EffectMaker::Show(EffectTypeEnum effect, engine::Vec3 position) {
  for (Effect* pooled : effectsPool) {
    if (pooled->EffectType() == effect && !pooled->IsUsed()) return pooled->Show(position);
  }
}

}  // namespace Effects
