#pragma once

#include "game/flow/scene_singleton.h"

namespace engine {
class Animation;
class ParticleSystem;
class Rigidbody3D;
}  // namespace engine

namespace game {

/// The flag that is planted where the 3D car comes to rest.
class FlagMarker : public Utils::SceneSingleton<FlagMarker> {
 public:
  /// Plants it on that object, facing the way that the chase camera does.
  void Show(engine::Vec3 pos, engine::Transform& parent);

  engine::Ref<engine::Animation> anim;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::Collider3D> boxCollider;  ///< A trigger until it is planted.
  engine::Ref<engine::Rigidbody3D> rigidbody;
};

}  // namespace game
