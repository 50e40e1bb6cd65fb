#pragma once

#include "engine/physics2d/shape_2d.h"
#include "engine/physics2d/surface_2d.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body2D;

/// A solid shape, or a trigger that only reports what is in it. It belongs to the nearest body on or above its object,
/// and without one it is fixed scenery. It follows its object's scale; at zero size it touches nothing.
class Collider2D : public Component {
 public:
  enum Role { Solid, Trigger };

  explicit Collider2D(Shape2D shape, Role role = Solid) : shape(std::move(shape)), isTrigger(role == Trigger) {}
  Collider2D(Shape2D shape, std::shared_ptr<Surface2D> surface)
      : shape(std::move(shape)), surface(std::move(surface)) {}

  const Shape2D& Shape() const { return shape; }
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value);
  /// None stands for the default surface.
  const std::shared_ptr<Surface2D>& Surface() const { return surface; }
  void SetSurface(std::shared_ptr<Surface2D> value);
  Body2D* AttachedBody() const;

  /// From now on the two pass through each other unnoticed.
  void IgnoreCollision(Collider2D& other);

 private:
  friend class Simulation2D;
  friend class ContactTracker2D;

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;
  void OnParentChanged() override { stale = true; }

  Shape2D shape;
  std::shared_ptr<Surface2D> surface;
  bool isTrigger = false;
  std::vector<uint64_t> ignored;  ///< By creation order.

  Body2D* body = nullptr;         ///< The one that holds its fixtures.
  b2Body* fixedHandle = nullptr;  ///< What holds them when there is no body.
  std::vector<b2Fixture*> fixtures;
  uint32_t seenVersion = 0, seenMounting = 0;
  Vec2 seenScale;
  bool stale = true;  ///< Its fixtures must be made anew.
  bool moved = true;  ///< Since the triggers last looked.
};

}  // namespace engine
