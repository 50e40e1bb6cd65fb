/*
 * Places a camera around a car, at a distance that grows with the car's length and height.
 */
#include "content/models/showroom.h"

#include "content/cars/car_description.h"
#include "engine/render/camera.h"

namespace content {

using namespace engine;

void AimAtShowpiece(Camera& camera, const CarDescription& car, float bearing, float margin) {
  constexpr float FieldOfView = 20, Elevation = 16;
  const float distance = margin * (1.2f * (car.front - car.rear) + 2.3f * car.roof + 1.5f);
  const Quat view = Euler(Elevation, bearing + 180, 0);
  camera.Trans().SetLocalRotation(view);
  // Backs away from a point at 0.46 of the roof's height, along the view, so that point stays in
  // the middle of the picture. Clip planes scale with the distance.
  camera.Trans().SetLocalPosition(Vec3(0, car.roof * 0.46f, 0) - view * axis::Forward * distance);
  camera.fieldOfView = FieldOfView;
  camera.nearClip = distance / 3;
  camera.farClip = distance * 2;
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = colors::Clear;
  camera.lighting = Lighting{.towardsSun = view * Vec3(-0.5f, 0.7f, -0.6f)};
}

}  // namespace content
