#pragma once

#include "engine/physics3d/rigidbody_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/progression/results/result_screen_manager.h"
#include "support/running_game.h"

namespace test {

/// The running game on one of its 3D levels.
class Game3D : public RunningGame {
 protected:
  static constexpr int Alpine = 3, Motorway = 6, Stadium = 9, Orbit = 12;

  /// With every level and car unlocked, and engine and boost at that upgrade level.
  void Open(int level, int upgrades = 0, Stored stored = {}, std::string_view remoteJson = "{}") {
    stored.insert({{"lu12", 1},
                   {"lu" + std::to_string(level), 1},
                   {"currentSelectedLevelPrefsID", level},
                   {"engineUpgradeIndex", upgrades},
                   {"tiresUpgradeIndex", upgrades}});
    for (int car = 1; car < 8; ++car) stored.emplace("cu" + std::to_string(car), 1);
    Launch(stored, remoteJson);
  }

  void Hold() { driver->Press({0.5f, 0.5f}); }
  /// Starts a run and holds until the car has left the ramp; the finger stays down.
  bool Jump() {
    driver->Tap("Start");
    Hold();
    return driver->Until([] { return Car().HasLaunched(); }, 20);
  }
  /// Launches the car and waits in the air, the finger lifted, until everything that the launch arms is armed.
  void Fly() {
    ASSERT_TRUE(Jump());
    driver->Release();
    driver->Wait(1.5);
  }
  bool UntilResults(double seconds = 45) {
    return driver->Until([] { return CurrentBoard() == game::Board::resultPage; }, seconds);
  }

  /// Throws the car, level and without spin, from that place.
  static void Throw(engine::Vec3 from, engine::Vec3 velocity) {
    Car().Trans().SetPose(from, {});
    Body().SetVelocity(velocity);
    Body().SetAngularVelocity({});
  }
  static engine::SceneObject& AddBox(engine::Vec3 center, engine::Vec3 size) {
    engine::SceneObject& box = engine::SceneObject::Create("Box");
    box.Trans().SetPosition(center);
    box.Add<engine::BoxCollider3D>(size);
    return box;
  }

  static game::RearWheelDrive& Car() { return *game::RearWheelDrive::Instance(); }
  static engine::Rigidbody3D& Body() { return *Car().Rigid(); }
  static float Speed() { return engine::Length(Body().Velocity()); }
  static game::ResultScreenManager& Results() { return *game::ResultScreenManager::Instance(); }
  static bool Hears(game::ClipType clip) { return game::SfxManager::Instance()->IsPlaying(clip); }
};

}  // namespace test
