#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animation;
class Renderable;
}  // namespace engine

namespace game {

/// An aeroplane in the background. On every third run it crosses the sky again and again, along the clip "Anim".
class PlaneAnim : public engine::Component {
 public:
  /// One fly-by, at a random heading.
  void StartAnim();

 private:
  void OnStart() override;

  void HandleGameplayStart();
  float ClipLength() const;
  engine::Routine AnimLoop();
  engine::Routine DisableRenderer(float delay);

  engine::Ref<engine::Renderable> rend;
  engine::Ref<engine::Animation> anim;
};

}  // namespace game
