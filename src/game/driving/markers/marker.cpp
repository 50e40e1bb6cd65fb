/*
 * Puts the line at the landing's height and distance, centred on x = 0, and widens it from nothing
 * in a routine.
 */
#include "game/driving/markers/marker.h"

namespace game {

using namespace engine;

void Marker::Show(Vec3 landingPos, bool ramp) {
  constexpr float FieldWidth = 1000, FieldSlowdown = 0.1f;
  Vec3 fullScale = Trans().LocalScale();
  if (!ramp) {
    fullScale.x = FieldWidth;
    speed *= FieldSlowdown;
  }
  Trans().SetPosition({0, landingPos.y, landingPos.z});
  Object().SetActive(true);
  StartRoutine(ScaleUpCor(fullScale), "ScaleUpCor");
}

Routine Marker::ScaleUpCor(Vec3 fullScale) {
  for (float progress = 0; progress < 1;) {
    // At speed 2 this takes half a real second; slowed once to 0.2, it takes five.
    progress += Time::RealDeltaTime() * speed;
    Trans().SetLocalScale(fullScale * Vec3(Clamp01(progress), 1, 1));
    co_await NextFrame{};
  }
}

}  // namespace game
