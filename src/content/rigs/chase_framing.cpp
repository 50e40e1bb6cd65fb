/*
 * Rewrites the distances of the CameraMove on the same object every frame, scaled by the size of
 * the car last selected.
 */
#include "content/rigs/chase_framing.h"

#include "content/cars/car_description.h"
#include "engine/physics3d/rigidbody_3d.h"
#include "game/driving/cameras/camera_move.h"
#include "game/progression/cars/new_car_counter_manager.h"

using namespace engine;
using namespace game;

namespace content {
namespace {

/// Seconds of the car's motion by which the rig trails it.
constexpr float Lag = 0.04f;
/// The start's field of view is much wider for wide cars.
constexpr float WideStartFactor = 0.62f;

// A rough size from length, width and height; only its ratio to the first car's is used, so that
// car gets 1.
float Bulk(const CarDescription& car) { return car.front - car.rear + car.track + 1.5f * car.roof; }

}  // namespace

void ChaseFraming::OnCreate() {
  NewCarCounterManager::SelectedCarEvent.Add(this, [this](const CarSettings& settings) {
    // The result is dereferenced unchecked, so every selectable car needs a description under its
    // settings' name.
    const CarDescription& car = *CarDescription::Find(settings.name);
    carSize = Bulk(car) / Bulk(CarDescription::All().front());
    carHeight = car.belt;
  });
}

void ChaseFraming::OnFrame() {
  using State = CameraMove::State;
  CameraMove& chase = *Get<CameraMove>();
  if (!chase.target) return;
  const State state = chase.CameraState();
  const Vec3 back = axis::Up * carSize;
  const float atStart = waiting * (NewCarCounterManager::Instance()->ItsWideVehicle() ? WideStartFactor : 1);
  // For a narrow car of size 1 this is 4.9 + 0.3 * (12.5 - 4.9) = 7.18.
  chase.deltaVector0 = back * Lerp(downhill, atStart, 0.3f);
  chase.deltaVector1 = back * (state == State::start ? atStart : downhill);
  chase.flyingAndLandingTargetDelta = back * (state == State::landing  ? landing
                                              : state == State::finish ? finished
                                                                       : flying);
  // At 25 metres a second the aim moves 1 metre ahead, cancelling the lag.
  chase.deltaPos = chase.target->Up() * carHeight + chase.targetRigid->Velocity() * Lag;
}

}  // namespace content
