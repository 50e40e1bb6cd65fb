#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
class Rigidbody3D;
class WheelCollider;
}  // namespace engine

namespace game {

struct CarParameters;

/// A car placed in a scene: it rolls without a motor, shows its speed and brakes on a switch.
class SceneCar : public engine::Component {
 public:
  /// Takes on the record's grip.
  void SetParameters(const CarParameters& parameters);

  float maxAngle = 30;          ///< The brake torque is ten times this.
  engine::Template wheelShape;  ///< Optional: a visible wheel, made once for each wheel.
  engine::Ref<engine::MeshRenderer> stopMatRend;
  int stopMatIndex = 0;
  bool brakin = false;
  bool forceBraking = false;  ///< Brakes to a stop.
  float currentAngle = 0;     ///< Degrees of steering.

 private:
  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<engine::Rigidbody3D> rigid;
  std::vector<engine::Ref<engine::WheelCollider>> wheels;
  std::shared_ptr<engine::Material> stopMaterial;
  engine::Color stopMatColorOff;
};

}  // namespace game
