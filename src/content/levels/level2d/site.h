#pragma once

#include "content/levels/level2d/look.h"
#include "content/levels/level2d/track.h"
#include "engine/math/rect.h"
#include "engine/physics2d/collider_2d.h"

namespace game {
class AnimatedObject;
}

namespace content {

/// The 2D level that is being built, as the builders of its props see it.
struct Site {
  /// Zones that nothing may fly over reach this high.
  static constexpr float Ceiling = 3000;

  /// A prop's "x" and "y"; without a "y", the ground's.
  engine::Vec2 PlaceOf(const engine::Data& prop) const;
  /// A new object at the area's lower left corner with a trigger over the area.
  engine::SceneObject& AddZone(std::string name, engine::Rect area) const;
  /// An unseen floor, on which what has dropped out of sight comes to rest.
  void AddBed(float from, float to, float height) const;

  engine::SceneObject& root;
  const Track track;
  const Look look;
};

/// Gives an object a trigger that only the car sets off.
engine::Collider2D& AddCarTrigger(engine::SceneObject& object, engine::Shape2D shape);
/// Lets an object swell and shrink again each time that the animation is played.
game::AnimatedObject& AddPulse(engine::SceneObject& object, float swell);

}  // namespace content
