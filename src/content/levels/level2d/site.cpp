/*
 * Turns a prop's data into a place in the level and builds the small pieces that its builders
 * share: trigger zones, hidden floors and a pulse. AddZone goes through AddCarTrigger, so zones
 * and single props get the same layer.
 */
#include "content/levels/level2d/site.h"

#include "game/driving/layers.h"
#include "game/flow/animation/animated_object.h"

using namespace engine;

namespace content {

Vec2 Site::PlaceOf(const Data& prop) const {
  const float x = prop["x"].As<float>();
  // The track is asked for its height even when the prop gives its own "y".
  return {x, prop.Get("y", track.HeightAt(x))};
}

SceneObject& Site::AddZone(std::string name, Rect area) const {
  SceneObject& zone = root.AddChild(std::move(name), {area.min, 0});
  // The box is centred half its size from the corner: 4 by 2 metres gives (2, 1).
  AddCarTrigger(zone, Shape2D::Box(area.Size(), area.Size() / 2.f));
  return zone;
}

void Site::AddBed(float from, float to, float height) const {
  root.AddChild("Bed").Add<Collider2D>(Shape2D::Edge({{from, height}, {to, height}}),
                                       std::make_shared<Surface2D>(Surface2D{.softness = 2}));
}

Collider2D& AddCarTrigger(SceneObject& object, Shape2D shape) {
  object.SetLayer(game::layers::Zone2D);
  return object.Add<Collider2D>(std::move(shape), Collider2D::Trigger);
}

game::AnimatedObject& AddPulse(SceneObject& object, float swell) {
  auto& pulse = object.Add<game::AnimatedObject>();
  pulse.animDuration = 0.6f;
  pulse.useScale = true;
  pulse.scaleCurve = Curve::Smooth({{0, 1}, {pulse.animDuration / 2, swell}, {pulse.animDuration, 1}});
  return pulse;
}

}  // namespace content
