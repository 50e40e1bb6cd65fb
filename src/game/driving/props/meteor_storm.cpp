/*
 * Gives each meteor its size and mass at start and remembers its pose, then switches the bodies
 * between hanging and falling. StartRain and Revert can alternate, since the factor and start pose
 * are kept and neither changes them.
 */
#include "game/driving/props/meteor_storm.h"

#include "engine/math/random.h"
#include "engine/math/scalars.h"
#include "engine/physics2d/body_2d.h"

using namespace engine;

namespace game {
namespace {

constexpr float MeteorAngularDrag = 0.01f;

float Between(Vec2 range, float factor) { return Lerp(range.x, range.y, factor); }

}  // namespace

void MeteorStorm::OnStart() {
  for (Body2D* body : Object().GetAllInChildren<Body2D>()) {
    // One draw ties the traits together: with the default ranges, 0.5 gives size 3.5, mass 200 and
    // a speed multiplier of 37.5.
    const float factor = Random::Value();
    const float size = Between(meteorSizeValues, factor);
    Transform& place = body->Trans();
    place.SetLocalScale({size, size, 0});
    body->SetMass(Between(meteorMassValues, factor));
    body->SetAngularDrag(MeteorAngularDrag);
    body->SetKinematic(true);
    meteors.push_back({body, factor, place.LocalPosition(), place.LocalRotation()});
  }
}

float MeteorStorm::DirectionForceMultiplier(float factor) const { return Between(directionForceMultiplier, factor); }

float MeteorStorm::RotationForceMultiplier(float factor) const {
  // The sign is drawn on each call, so a meteor may spin the other way in the next rain.
  return Between(rotationForceMultiplier, factor) * (Random::Value() >= 0.5f ? 1 : -1);
}

void MeteorStorm::StartRain() {
  for (const Meteor& meteor : meteors) {
    meteor.body->SetKinematic(false);
    // The direction is not normalised: (-1, -1) times 25 is a speed of about 35.
    meteor.body->SetVelocity(addDirectionDir * DirectionForceMultiplier(meteor.factor));
    meteor.body->SetAngularVelocity(RotationForceMultiplier(meteor.factor));
  }
}

void MeteorStorm::Revert() {
  for (const Meteor& meteor : meteors) {
    meteor.body->SetKinematic(true);
    meteor.body->SetVelocity({});
    meteor.body->SetAngularVelocity(0);
    // The start pose is local, so a meteor returns to its place relative to its parent, wherever
    // that is now.
    meteor.body->Trans().SetLocalPosition({meteor.startPosition, 0});
    meteor.body->Trans().SetLocalRotation(meteor.startRotation);
  }
}

}  // namespace game
