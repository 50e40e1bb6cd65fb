#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class RenderQueue;

/// A component that cameras draw while it is enabled: a sprite, a mesh or particles.
class Renderable : public Component {
 public:
  /// All that are enabled, in no order.
  static const std::vector<Renderable*>& AllEnabled();

  /// A box in the world round what it draws.
  virtual Bounds WorldBounds() const = 0;
  /// Hands what the queue's camera sees of it to the queue.
  virtual void Submit(RenderQueue& queue) const = 0;

  /// Among sprites, particles, and flat or see-through meshes: higher is painted later. Ties go from far to near, then
  /// in the order of creation. Keep neighbours in this order in one atlas and they share a draw call.
  int sortingOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::size_t slot = 0;
};

}  // namespace engine
