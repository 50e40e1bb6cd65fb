#pragma once

#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "game/flow/feedback/clip_type.h"

namespace engine {
class ConstantForce3D;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderable;
class Rigidbody3D;
class Suspension;
class WheelCollider;
}  // namespace engine

namespace game {

class CarDamageController;
struct CarParameters;
struct CarSettings;

/// The player's 3D car. Holding the screen drives it and, after the launch, boosts it; letting go brakes.
/// It rolls downhill, launches at the jump trigger, lands, brakes to a stop and ends the run.
/// The component is enabled only during a run.
class RearWheelDrive : public engine::Component {
 public:
  struct AdditionalEvents {
    void OnParametersSet() const { ParametersSetEvent.Raise(); }
    void OnCarJump() const { CarJumpEvent.Raise(); }
    void OnFirstCollision() const { FirstCollisionEvent.Raise(); }

    engine::Event<> ParametersSetEvent, CarJumpEvent, FirstCollisionEvent;
  };

  /// Metres a second below which the car counts as standing.
  static constexpr float minVelocityMagnitude = 0.5f;

  /// The car created last, or none.
  static RearWheelDrive* Instance() { return instance; }
  /// The car that the collider is a part of, or none.
  static RearWheelDrive* Of(const engine::Collider3D& collider);
  // Of that last car; zero without one.
  static engine::Vec3 Velocity();
  static engine::Vec3 AngularVelocity();

  /// Sets up a freshly loaded car.
  void Init(const CarSettings& settings);
  /// Makes it the one that is driven.
  void SelectCar();
  /// Takes on upgraded grip and torque, and the boosts of the current upgrades.
  void SetParameters(const CarParameters& parameters);

  bool IsSelected() const { return isSelected; }
  bool HasLaunched() const { return afterJump; }
  /// It has come down on static ground, or its run was ended in place.
  bool HasLanded() const { return braking; }
  /// Its run is over, and the results board opens as soon as the banners are through.
  bool AwaitsResults() const;
  bool IsBoosting() const { return addFlyingBoost; }
  engine::Rigidbody3D* Rigid() const { return rigid; }
  ClipType engineClipType() const;
  /// Round all of its renderers, and the world's origin.
  engine::Bounds GetRendererBounds() const;

  void SetBrakeMatColor(engine::Color color);
  void EnableBoost();
  void DisableBoost();
  // Both return the fill, 0..1.
  float SetExhoustParticles(float fill);
  float SetBoostParticles(float fill);

  void Jump();
  bool CanUseSoftReset() const;
  /// The skip control: ends the run in place where that is allowed, and restarts the level otherwise.
  /// It does nothing to a run that awaits its results.
  void TrySoftResetGameplay();
  /// Ends the run in place, once; the car vanishes, with a burst if `destroyCar`.
  void SoftResetGameplay(bool destroyCar);
  /// Puts a launched car at the finish.
  void TeleportAtTheEnd();
  /// One turn about its own length.
  void StartBarellRoll();
  /// A moment of slow motion and back.
  engine::Routine SloMoCor();

  AdditionalEvents additionalEvents;
  engine::Event<> OnCarStartEvent, OnCarStopEvent;

  bool INACTIVE = false;            ///< It ignores triggers and collisions.
  bool SHOW_TRIGGER_DEBUG = false;  ///< It logs the triggers that it acts on.
  bool itsElectricCar = false;
  bool itsAirplane = false;                     ///< It may boost on the ground too.
  float performanceAccelerationMultiplier = 1;  ///< On the downhill boost.
  float maxAngle = 30;                          ///< Degrees of steering; the brake torque is ten times this.
  float maxTorque = 300;                        ///< Newton-metres on each rear wheel.
  float skidmarkWidth = 0.33f;                  ///< Metres.

  engine::Ref<CarDamageController> carDamageController;
  engine::Ref<engine::MeshRenderer> stopMatRend, stopMatRend2;  ///< The brake lights; optional.
  int stopMatIndex = 0;
  engine::Ref<engine::SceneObject> flyParticles;
  engine::Ref<engine::SceneObject> capsuleHelper;  ///< Its only solid collider until the launch.
  std::vector<engine::Ref<engine::ParticleSystem>> exhoustParticles, boostParticles;

 private:
  struct Wheel {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::Transform> visual;
    engine::Ref<engine::ParticleSystem> dust;
    int skidmarkID = -1;
  };

  void OnCreate() override { instance = this; }
  void OnFrame() override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;
  void OnCollisionEnter3D(const engine::Collision3D& hit) override;
  void OnCollisionStay3D(const engine::Collision3D& hit) override;

  void FindWheels();
  void FindBrakeLights();
  void GameplayStart();
  void GameplayStop();
  void LogTrigger(const char* what, const engine::Collider3D& trigger) const;

  // The driving step.
  void ReportProgress();
  /// Sets the brakes and the boost, and returns the motor torque.
  float FollowInput();
  void SetBrakes(bool on);
  void FireBoost();
  void DriveWheels(float torque);
  /// Whether any wheel skids.
  bool MarkGround(engine::Vec3 velocity);
  void PushDownhillOrUp();
  float BrakeTorque() const { return 10 * maxAngle; }
  float Speed() const;

  // From the launch to the end of the run.
  bool IsClearOfRamp() const;
  void HitBody(const engine::Collision3D& hit);
  void NoteFirstHit();
  void Land();
  void ScoreLanding();
  void Finish();
  void PlantFlag() const;
  void SplashIfOverWater() const;
  engine::Routine GetJumpSpeed();
  engine::Routine RestoreRigidbodyConstraints(unsigned constraints, float delay);
  engine::Routine EnableDamageCollisions(float delay);
  engine::Routine BrakingCor();
  engine::Routine Swerve();
  engine::Routine WaitUntilStanding();
  engine::Routine WaitForEndGameplay();
  engine::Routine BarellRollCor();

  static inline engine::Ref<RearWheelDrive> instance;

  engine::Ref<engine::Rigidbody3D> rigid;
  engine::Ref<engine::Suspension> suspension;
  engine::Ref<engine::ConstantForce3D> constantForce;
  std::vector<Wheel> wheels;
  std::vector<engine::Ref<engine::Renderable>> renderers;
  std::vector<std::shared_ptr<engine::Material>> stopMaterials;
  engine::Color stopMatColorOff, exhoustParticlesColor;
  float defaultDampingRatio = 0, defaultNaturalFrequency = 0;
  float performanceFlyBoostMultiplier = 1;
  bool isSelected = false, itsWideVehicle = false, useWheelTrans = true;

  float forwardSpeed = 0;
  float currentDistanceFloat = 0;
  float currentAngle = 0;
  float enginePitchMin = 0.01f;
  float exhoustParticlesFactor = 0;
  bool brakin = false, allWheelsInAir = false;

  bool allowBoost = false;  ///< The downhill and take-off boosts.
  float boostVelocity = 1, boostVelocityScaleFactor = 1, targetAccelerationBoost = 0;
  bool allowInputBoost = true, addFlyingBoost = false;  ///< The player's own boost.
  float targetFlyBoost = 0, targetFlyingBoostTime = 0, currentFlyingBoostTime = 0;

  bool afterJump = false, flying = false, afterFirstHit = false;
  bool landing = false;  ///< The next touch of static ground is the landing.
  bool braking = false, forceBraking = false;
  bool finished = false, hasReseted = false;
  double jumpTime = 0;
  engine::Vec3 startHopPos;
};

}  // namespace game
