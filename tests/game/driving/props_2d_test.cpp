/*
 * Places boxes in small 2D scenes and checks how driving props answer when something on the car's
 * layer overlaps them, together with the water and particle helpers. Block supplies scenery and
 * trigger zones, while Probe plays the car and is teleported rather than driven. Each move runs a
 * few frames, so expectations can follow it directly. Zones, stars and the finish report through
 * static members of CarController, FinishFlag2D and FinishTrigger, which is why those tests ask
 * the class and not an object.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/body_2d.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/world_2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/effects/effect_maker.h"
#include "game/driving/effects/particle_buffer.h"
#include "game/driving/effects/particles_on_input.h"
#include "game/driving/layers.h"
#include "game/driving/props/kinematic_rigid.h"
#include "game/driving/props/part_disabler.h"
#include "game/driving/props/water_uv_anim.h"
#include "game/driving/triggers/collider_2d_trigger_event.h"
#include "game/driving/triggers/finish_flag_2d.h"
#include "game/driving/triggers/finish_flag_trigger_2d.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/driving/triggers/ignore_game_over_anim.h"
#include "game/flow/animation/animated_object.h"
#include "support/frames.h"

using namespace engine;
using namespace game;
using test::RunFrames;
using test::RunSeconds;

namespace {

SceneObject& Block(Vec2 position, int layer = DefaultLayer, Collider2D::Role role = Collider2D::Solid) {
  SceneObject& block = SceneObject::Create("Block");
  block.SetLayer(layer);
  block.Trans().SetPosition({position, 0});
  block.Add<Collider2D>(Shape2D::Box({1, 1}), role);
  return block;
}

/// Something on the car's layer that goes where it is put.
struct Probe {
  // Const although it moves something, because the probe holds just a reference to its body. The
  // frames run here so that callers can check the effect of the contact on the next line.
  void MoveTo(Vec2 position) const {
    body.SetPosition(position);
    RunFrames(3);
  }
  // A new probe starts at y = 99, far from the blocks near the origin, so it touches nothing until
  // a test moves it.
  Body2D& body = Block({0, 99}, layers::Car2D).Add<Body2D>(1, true);
};

// Two probes act as two colliders of one car. The zone has to keep its flag while either is
// inside, and its enter event must not repeat for the second collider.
TEST(Props2D, ForgivingZoneHoldsUntilTheLastColliderLeavesAndIsShownMeanwhile) {
  SceneObject& object = Block({}, DefaultLayer, Collider2D::Trigger);
  auto& zone = object.Add<Collider2DTriggerEvent>();
  zone.ignoreGameOverVelocity = true;
  int entries = 0;
  zone.TriggerEnterEvent.Add(&zone, [&] { ++entries; });
  auto& display = object.Add<IgnoreGameOverAnim>();
  display.animOnEnterIgnoreGameOverVelocity = true;
  display.anims = {object.Add<AnimatedObject>()};

  const Probe body, wheel;
  body.MoveTo({});
  wheel.MoveTo({});
  // One collider leaves while the other stays, so the flag and the looping animation must both
  // hold. The upside-down flag was not asked for by this zone and stays off.
  body.MoveTo({0, 9});
  EXPECT_TRUE(CarController::IgnoreGameOverVelocity);
  EXPECT_FALSE(CarController::IgnoreGameOverUpsideDown);
  EXPECT_TRUE(display.anims[0]->loop);
  wheel.MoveTo({0, 9});
  EXPECT_FALSE(CarController::IgnoreGameOverVelocity);
  EXPECT_FALSE(display.anims[0]->loop);
  // Coming back after the zone has been empty raises no second enter event, so the count is still
  // 1.
  wheel.MoveTo({});
  EXPECT_EQ(entries, 1);
}

TEST(Props2D, StarsAddUpOnceEachNeverFallAndStopAtThree) {
  SceneObject::Create("Flag").Add<FinishFlag2D>();
  // Returning a reference matters: the settings below must land on the component in the scene, not
  // on a copy.
  const auto prize = [](float x) -> auto& {
    return Block({x, 0}, DefaultLayer, Collider2D::Trigger).Add<FinishFlagTrigger2D>();
  };
  prize(10).increaseStarsCount = prize(20).increaseStarsCount = prize(30).increaseStarsCount = true;
  prize(40).forceReachStars = 2;
  prize(50).forceReachStars = 1;
  prize(60);
  const Probe car;
  // Each pair is a position and the stars expected there. 60 has default settings and gives
  // nothing, 10 adds one, 0 is empty ground, and a second visit to 10 adds nothing. 40 lifts the
  // count to 2, 50 asks for 1 but cannot lower it, 20 makes 3, and 30 leaves it at 3.
  for (const auto& [x, stars] : {std::pair(60, 0), {10, 1}, {0, 1}, {10, 1}, {40, 2}, {50, 2}, {20, 3}, {30, 3}}) {
    car.MoveTo({x, 0});
    EXPECT_EQ(FinishFlag2D::ReachedStars, stars) << x;
  }
}

TEST(Props2D, TheFinishIsWhereItsZoneSaysUntilTheZoneIsGone) {
  Transform& end = SceneObject::Create("End").Trans();
  end.SetPosition({50, 3, 0});
  // The override is given in the setup function, so it is in place before the component wakes. The
  // zone stands at x = 40, which keeps its own position apart from the expected 50.
  SceneObject& zone = SceneObject::Instantiate([&](SceneObject& object) {
    object.Trans().SetPosition({40, 0, 0});
    object.Add<FinishTrigger>().overrideEndPosition = end;
  });
  RunFrames(1);
  EXPECT_EQ(FinishTrigger::FinishWorldPos(), Vec3(50, 3, 0));
  zone.Destroy();
  RunFrames(1);
  // The End object still exists here, so the zero shows that the answer depends on the zone and
  // not on the transform it pointed to.
  EXPECT_EQ(FinishTrigger::FinishWorldPos(), Vec3(0));
}

TEST(Props2D, RelatedPropsAreReleasedOnceAndFallThroughSceneryThatTheyTouched) {
  // The lower box is 0.95 below the prop, less than the box size of 1, so the two overlap from the
  // start. That contact alone must not release the prop.
  const auto propOn = [](float x, int layer) -> KinematicRigid& {
    Block({x, -0.95f}, layer);
    SceneObject& object = Block({x, 0});
    object.Add<Body2D>();
    auto& prop = object.Add<KinematicRigid>();
    prop.playSound = false;
    return prop;
  };
  KinematicRigid &onGround = propOn(0, layers::Ground2D), &onScenery = propOn(5, DefaultLayer);
  // The props name each other, so a release that travelled along the links without remembering
  // where it had been would go round in circles. The counter below proves that one touch gives one
  // release.
  onGround.relatedKinematics = {onScenery};
  onScenery.relatedKinematics = {onGround};
  int releases = 0;
  onScenery.TriggerEnterEvent.Add(&onScenery, [&] { ++releases; });
  RunSeconds(1);
  EXPECT_EQ(onScenery.Trans().Position().y, 0);

  const Probe car;
  // At a distance of 0.99 the probe just overlaps the prop on scenery, then leaves again. The
  // other prop is never touched and can come loose solely through the link.
  car.MoveTo({5, 0.99f});
  car.MoveTo({5, 99});
  RunSeconds(1);
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(onGround.Get<Body2D>()->IsKinematic());
  // The ground layer still carries its prop, while the box on the default layer lets the other
  // fall through, although both floors are built the same way.
  EXPECT_GT(onGround.Trans().Position().y, -0.1f);
  EXPECT_LT(onScenery.Trans().Position().y, -3);
}

TEST(Props2D, CrumblingPassesOnAndFadesAway) {
  auto &touched = Block({}, DefaultLayer, Collider2D::Trigger).Add<PartDisabler>(),
       &related = Block({9, 0}).Add<PartDisabler>();
  const SpriteRenderer& picture = touched.Object().Add<SpriteRenderer>();
  touched.disappearPart = related.disappearPart = true;
  touched.relatedObjects = {related};
  related.autoTrigger = false;
  // The probe is a temporary, but its block belongs to the scene and stays in contact after this
  // statement.
  Probe().MoveTo({});
  // The touched part first moves to a layer of its own and stays visible while it fades, whereas
  // the related one is already inactive.
  EXPECT_EQ(touched.Object().Layer(), layers::IgnoreCarCollisions);
  EXPECT_FALSE(related.Object().ActiveSelf());
  RunSeconds(3);
  // Alpha is about half after 3 s, and 0.6 s later the object is switched off.
  EXPECT_NEAR(picture.color.a, 0.5f, 0.1f);
  RunSeconds(0.6);
  EXPECT_FALSE(touched.Object().ActiveSelf());
}

TEST(Props2D, WaterScrollsAMaterialOfItsOwnAndSwaysInX) {
  const SceneObject& water = SceneObject::Instantiate([](SceneObject& root) {
    auto& flow = root.Add<WaterUVAnim>();
    flow.renderers = {root.Add<MeshRenderer>(), root.AddChild("Second").Add<MeshRenderer>()};
    flow.speed = {5, 1};
    flow.useCurve = flow.useCurveForX = true;
  });
  RunSeconds(3);
  const auto material = water.Children()[0]->Get<MeshRenderer>()->SharedMaterial();
  // In y the offset is speed times time, 1 * 3 = 3. In x the same rule would give 5 * 3 = 15, but
  // the curve swings it back to about 0.
  EXPECT_NEAR(material->mainTextureOffset.y, 3, 0.1f);
  EXPECT_NEAR(material->mainTextureOffset.x, 0, 0.1f);
  // Scrolling must not leak into the stock material, or other objects drawn with it would move
  // too.
  EXPECT_EQ(Material::Lit()->mainTextureOffset, Vec2(0));
}

TEST(ParticlePools, RingReusesItsOldestEntryWhileEffectsWaitForAFreeOne) {
  const auto burst = [](SceneObject& object) {
    object.Add<Effects::Effect>().particles = {
        object.Add<ParticleSystem>(ParticleSettings{.duration = 0.1f, .burst = 1})};
  };
  const SceneObject& pools = SceneObject::Instantiate([&](SceneObject& root) {
    auto& ring = root.Add<ParticleBuffer>();
    ring.firstParticle = SceneObject::Instantiate(burst, &root);
    ring.particlesBufforCount = 3;
    root.Add<Effects::EffectMaker>().effects = {{SceneObject::Instantiate(burst, &root).Get<Effects::Effect>(), 1}};
  });
  RunFrames();
  ParticleBuffer& ring = *pools.Get<ParticleBuffer>();
  // Four shows go through three entries, so the fourth reuses the first and moves it to x = 4. No
  // frame runs in between, so particles from its show at x = 1 are still counted.
  for (float x = 1; x <= 4; ++x) ring.ShowParticle({x, 0, 0}, 2);
  EXPECT_EQ(ring.firstParticle->Trans().Position().x, 4);
  EXPECT_EQ(ring.firstParticle->Get<ParticleSystem>()->ParticleCount(), 4);
  ring.StopParticles(true);
  EXPECT_FALSE(ring.firstParticle->ActiveSelf());

  Effects::EffectMaker& maker = *pools.Get<Effects::EffectMaker>();
  // With a single effect in the pool, a request that comes too early changes nothing. The second
  // call, 0.7 s after the first, finds it busy and it stays at 1; the third, after 1.4 s, moves it
  // to 3.
  const auto showAt = [&](float x) {
    maker.Show(Effects::EffectTypeEnum::WaterSplash, {x, 0, 0});
    RunSeconds(0.7);
    return maker.effects[0].effect->Trans().Position().x;
  };
  EXPECT_EQ(showAt(1), 1);
  EXPECT_EQ(showAt(2), 1);
  EXPECT_EQ(showAt(3), 3);
}

TEST(ParticlePools, EmissionFollowsTheFinger) {
  SceneObject& object = SceneObject::Create("Smoke");
  // The particle system sits on a child, while the component that switches it is on the parent.
  const ParticleSystem& smoke = object.AddChild("Puffs").Add<ParticleSystem>();
  object.Add<ParticlesOnInput>();
  RunFrames();
  EXPECT_FALSE(smoke.emissionEnabled);
  Input::ReportPointerDown({});
  RunFrames(3);
  EXPECT_TRUE(smoke.emissionEnabled);
  Input::ReportPointerUp();
  RunFrames();
  EXPECT_FALSE(smoke.emissionEnabled);
}

}  // namespace
