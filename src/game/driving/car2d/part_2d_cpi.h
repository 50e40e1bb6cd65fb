#pragma once

#include "engine/physics2d/body_2d.h"
#include "game/driving/layers.h"

namespace game {

class CarController;

/// A panel of the 2D car that comes off after a few hits. While it is attached its body is kinematic, its collider a
/// trigger and the component enabled.
class Part2D_CPI : public engine::Component {
 public:
  CarController* MyCarController() const { return myCarController; }
  engine::Vec3 Position() const { return Trans().Position(); }
  bool CanDetach() const;
  bool IsDetached() const { return !Enabled(); }

  /// Only once it has come off.
  void SetVelocity(engine::Vec2 velocity);
  void AddForce(engine::Vec2 force, engine::ForceMode2D mode);

  /// Takes it off the car, flung aside with `addForce` and backwards with `inverseForceX`.
  void EnableRigid(bool addForce, bool inverseForceX);
  /// After that many real seconds.
  void EnableCollider(float delay);
  void DisableCollider();

  engine::IVec2 detachMinMaxRandom{2, 5};  ///< The hits that it takes, both ends included.
  /// These come off together with it.
  std::vector<engine::Ref<Part2D_CPI>> partConnected;
  /// These lie under it, and can be hit only once it is gone.
  std::vector<engine::Ref<Part2D_CPI>> partToEnabled;

 private:
  static constexpr std::string_view DontDestroyCarTag = tags::DontDestroyCar;

  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  engine::Routine EnableColliderCor(float delay);
  engine::Collider2D& Collider() const;

  engine::Ref<CarController> myCarController;
  int detachCount = 5;
  float nextDetachTime = 0;
  bool waitingForEnable = false;
};

}  // namespace game
