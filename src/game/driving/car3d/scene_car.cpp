/*
 * Steers and brakes a rolling car from its public fields: each frame it shows the forward speed
 * and hands the same controls to every wheel. OnCreate must come first, as it collects the body
 * and wheels that the other methods use.
 */
#include "game/driving/car3d/scene_car.h"

#include "engine/physics3d/rigidbody_3d.h"
#include "engine/physics3d/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/car3d/wheel_controls.h"
#include "game/driving/readouts/speedometer.h"

namespace game {

using namespace engine;

void SceneCar::OnCreate() {
  rigid = Get<Rigidbody3D>();
  for (WheelCollider* wheel : Object().GetAllInChildren<WheelCollider>()) {
    wheels.push_back(wheel);
    if (wheelShape) SceneObject::Instantiate(wheelShape, &wheel->Object()).Trans().SetLocalScale(Vec3(1));
  }
  stopMaterial = stopMatRend->MaterialInstance(stopMatIndex);
  if (stopMaterial) stopMatColorOff = stopMaterial->GetColor();
}

void SceneCar::SetParameters(const CarParameters& parameters) {
  for (const auto& wheel : wheels) SetGrip(*wheel, parameters);
}

void SceneCar::OnFrame() {
  const float currentForwardSpeed = Dot(rigid->Velocity(), Trans().Forward());
  if (auto* readout = Speedometer::Instance()) readout->SetSpeed(ToKilometresPerHour(currentForwardSpeed));
  if (forceBraking) {
    // Forward speed alone decides, so brake and light go off once the car stands or rolls
    // backwards. Without forceBraking, brakin stays as it was set from outside.
    brakin = currentForwardSpeed > 0;
    if (stopMaterial) stopMaterial->SetColor(brakin ? BrakeLightColor : stopMatColorOff);
  }
  const WheelControls controls{currentAngle, 0, 10 * maxAngle, brakin, forceBraking};
  for (const auto& wheel : wheels) {
    controls.ApplyTo(*wheel);
    // Relies on the visible wheel being the first child of the wheel's object.
    if (wheelShape) PlaceAtWheel(wheel->Object().Children().front()->Trans(), *wheel);
  }
}

}  // namespace game
