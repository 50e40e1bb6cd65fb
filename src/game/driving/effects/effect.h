#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Effects {

enum class EffectTypeEnum { WaterSplash, LENGTH };

/// A few particle systems that play together; it is in use until all of them have stopped.
class Effect : public engine::Component {
 public:
  EffectTypeEnum EffectType() const { return effectType; }
  bool IsUsed() const { return isUsed; }

  /// Does nothing while in use.
  void Show(engine::Vec3 position);
  /// Frees it once it has played out.
  void UpdateEffect();
  /// Stops its systems. Does nothing while in use.
  void Reset(bool clear);
  /// An empty list is ignored.
  void SetParticles(std::vector<engine::Ref<engine::ParticleSystem>> systems);

  EffectTypeEnum effectType = EffectTypeEnum::WaterSplash;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  engine::Vec3 positionOffset;

 private:
  bool isUsed = false;
};

}  // namespace Effects
