#pragma once

#include "engine/physics2d/axle_2d.h"
#include "engine/physics2d/body_2d.h"
#include "engine/scene/event.h"
#include "game/driving/layers.h"
#include "game/flow/feedback/clip_type.h"
#include "game/flow/scene_singleton.h"

namespace engine {
class Axle2D;
class ParticleSystem;
class SteadyForce2D;
struct Surface2D;
}  // namespace engine

namespace game {

class Part2D;
class Part2D_CPI;
class WheelCollisions;

/// The 2D car: it drives while the screen is held, launches with a boost, earns coins in the air and ends the run.
/// It is enabled from the start of the run to its end.
class CarController : public Utils::SceneSingleton<CarController> {
 public:
  // The car as a whole, wheels included. Without a car these read zero and do nothing.
  static engine::Vec3 Position();
  static void SetPosition(engine::Vec3 position);
  static engine::Vec2 Velocity();
  static void SetVelocity(engine::Vec2 velocity);
  /// Of the body alone, in degrees a second.
  static float AngularVelocity();
  static void SetAngularVelocity(float degreesPerSecond);
  static void AddForce(engine::Vec2 force, engine::ForceMode2D mode);
  static int CarLayerValue();

  engine::Vec3 MyPosition() const { return {carRigid->Position(), 0}; }
  void SetMyPosition(engine::Vec3 position);
  engine::Vec2 MyVelocity() const { return carRigid->Velocity(); }
  void SetMyVelocity(engine::Vec2 velocity);
  engine::Body2D& CarRigid() const { return *carRigid; }
  ClipType engineClipType() const;

  /// Sets the drive and the launch boost for an engine level.
  void SetVehicleParameters(int level);

  /// It has launched.
  bool AfterJump() const { return afterJump; }
  /// The launch boost is over.
  bool AfterJumpDelay() const { return afterJumpDelay; }
  /// It has touched something since the air time last looked.
  bool AirTimeReset() const { return airTimeReset; }

  bool FrontWheelTouchingSomething() const;
  bool BackWheelTouchingSomething() const;
  bool AnyWheelsTouchingSomething() const { return FrontWheelTouchingSomething() || BackWheelTouchingSomething(); }
  bool AllWheelsTouchingSomething() const { return FrontWheelTouchingSomething() && BackWheelTouchingSomething(); }

  /// The launch.
  void Jump();
  /// Ends the run, once. A destroyed car throws off its wheels and parts.
  void GameOver(bool destroyCar);
  /// Wrecks the car after the launch; before it, restarts the level.
  void TryGameOver();
  /// Parks the car at the finish.
  void TeleportAtTheEnd();

  // The wheels' contact counters report here.
  void OnWheelCollisionEnter2D(const engine::Collision2D&) { NoteWheelContact(); }
  void OnWheelCollisionStay2D(const engine::Collision2D&) { NoteWheelContact(); }

  /// Set while the car is in a zone that forgives being too slow, or lying on the roof.
  static inline bool IgnoreGameOverVelocity = false, IgnoreGameOverUpsideDown = false;
  /// In every frame in which such a zone keeps the run going.
  static inline engine::Event<> TriggeredGameOverVelocityEvent, TriggeredGameOverUpsideDownEvent;

  engine::Event<> OnJump;
  /// At the end of the launch boost.
  engine::Event<> OnJumpDelay;

  engine::Ref<engine::Axle2D> frontwheel, backwheel;
  bool powerOnRearWheels = true;    ///< Drives `frontwheel` with `motorFront`.
  bool powerOnFrontWheels = false;  ///< Drives `backwheel` with `motorBack`.
  engine::Motor2D motorFront, motorBack;
  std::shared_ptr<engine::Surface2D> wheelMat;
  float motorSpeedLerpSpeed = 1;  ///< Per second.

  engine::Ref<engine::SceneObject> boostObject;
  std::vector<engine::Ref<engine::ParticleSystem>> exhoustParticles;
  bool itsElectricCar = false;
  bool itsAirplane = false;

  float expectedRampDistance = 2;     ///< Metres over the track from which the car is pulled back onto it.
  float rolloverDistance = 3;         ///< Metres within which the ground counts as under the roof.
  float airTimeStartDelay = 1.25f;    ///< Real seconds without a contact before the air pays.
  float airTimeCoinsInterval = 0.2f;  ///< Real seconds between payments.
  float airTimeCoinsIncrease = 6;     ///< The first payment.

 private:
  static constexpr std::string_view SoundFiredTag = tags::SoundFired, DontDestroyCarTag = tags::DontDestroyCar;
  static constexpr std::string_view JumpDelayName = "JumpDelay", AirTimeCorName = "AirTimeCor",
                                    ArriveAtTheEndName = "ArriveAtTheEnd";
  static constexpr float IdleEnginePitch = 0.01f;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& hit) override;
  void OnCollisionStay2D(const engine::Collision2D& hit) override;
  void HandleGameplayStart();
  void HandleGameplayStop();

  // The drive and the launch.
  std::vector<engine::Body2D*> WheelBodies() const;
  void SetExhaust(bool on);
  /// Switches the colliders of the parts that had theirs on at the start.
  void EnableStartingPartColliders(bool on);
  void UpdateEnginePitch();
  void KeepHorizontalSpeed();
  void CheckDistanceFromRamp();
  engine::Routine JumpDelay();

  // The flight and the end of the run.
  engine::Routine AirTimeCor();
  void ThrowOffFrontPart();
  void NoteWheelContact();
  void PlayHitSound(const engine::Collision2D& hit);
  void UpdateFlight();
  void CheckGameOver();
  bool CheckVelocity() const;
  bool LiesOnRoof() const;
  void ReportDistance(int outOf) const;
  void StopFlightRoutines();
  void ReleaseWheels(bool thrown);
  /// Holds the end-of-run checks back until the physics has seen the car where the teleport put it.
  engine::Routine ArriveAtTheEnd();

  /// The ground under the car, for the pull back onto the ramp and the test for lying on the roof.
  engine::LayerMask groundLayerMask = 0;
  /// The car's own parts, which it does not crash into.
  int carPartLayer = -1;
  engine::Ref<engine::Body2D> carRigid;
  engine::Ref<engine::SteadyForce2D> cf2d;
  engine::Ref<engine::Collider2D> capsule;
  std::vector<engine::Ref<engine::Axle2D>> wheelJoints2D;
  engine::Ref<WheelCollisions> frontWheelCollision, backWheelCollision;
  /// The breakable parts, and for each whether its collider was on at the start. Those colliders are off from the start
  /// of the run to the flight.
  std::vector<engine::Ref<Part2D>> allParts;
  std::vector<bool> partColliderEnabledOnStart;
  std::vector<engine::Ref<Part2D_CPI>> allPartsCPI;

  float speedF = 0;       ///< Degrees a second.
  float torqueF = 0;      ///< Newton metres.
  float boostFactor = 0;  ///< Metres a second added by the boost's last step.
  float currentMotorSpeed = 0;
  float minVelocityX = 0;
  float enginePitchMin = IdleEnginePitch;

  engine::Vec3 startHopPos;
  int maxDistance = 0;
  bool afterJump = false;
  bool afterJumpDelay = false;
  bool itsFirstHit = true;
  bool airTimeReset = false;
  bool arrivingAtTheEnd = false;
  float nextHornSoundTime = 0;
};

}  // namespace game
