/*
 * Plays particle systems and animation clips for some simulated seconds and checks the state they
 * reach. Each test builds its own scene objects, then alternates commands with RunSeconds, so the
 * times add up from one step to the next. The expected values follow from the rates, lifetimes,
 * speeds and keys.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "support/frames.h"

using namespace engine;
using test::RunSeconds;

namespace {

TEST(Particles, APlayEmitsItsBurstAndRateThenEndsWithItsLastParticle) {
  SceneObject& root = SceneObject::Create("Effect");
  auto& parent = root.Add<ParticleSystem>(ParticleSettings{.duration = 1, .rate = 20, .burst = 5, .lifetime = 2});
  auto& child = root.AddChild("Child").Add<ParticleSystem>(ParticleSettings{.loop = true, .rate = 10});
  child.emissionEnabled = false;
  parent.Play();
  RunSeconds(1.5);
  // The burst of 5 and 20 a second for 1 s make 25, and none has yet lived its 2 s.
  EXPECT_NEAR(parent.ParticleCount(), 25, 1);
  EXPECT_TRUE(child.IsPlaying());
  EXPECT_EQ(child.ParticleCount(), 0);
  RunSeconds(1.6);
  EXPECT_FALSE(parent.IsPlaying());

  child.Emit(1'000'000'000);
  EXPECT_EQ(child.ParticleCount(), child.settings.maxParticles);
  parent.Stop(true, true);
  EXPECT_FALSE(child.IsPlaying());
}

TEST(Particles, StayBehindInTheWorldAndStopWithGameTime) {
  auto& system =
      SceneObject::Create("Effect").Add<ParticleSystem>(ParticleSettings{.spread = 0, .lifetime = 5, .speed = 2});
  // Turned by 90 degrees, the particle flies along x: 2 m/s for the one second that counts ends at
  // x = 2.
  system.Trans().SetEulerAngles({0, 90, 0});
  system.Emit(1);
  system.Trans().SetPosition({0, 100, 0});
  RunSeconds(1);
  Time::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_LT(Distance(system.WorldBounds().Center(), {2, 0, 0}), 0.05f);
}

TEST(Animation, PlaysAtItsSpeedAndHoldsTheLastPose) {
  using enum AnimationClip::Channel;
  SceneObject& root = SceneObject::Create("Plane");
  const Transform& model = root.AddChild("Model").Trans();
  auto& animation = root.Add<Animation>();
  animation.AddClip(
      {"Fly",
       {{"Model", Position, {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {20, 0, 0}}}, AnimationClip::Easing::Spline}}});
  animation.AddClip({"Pulse", {{"", Scale, {{0, Vec3(1)}, {1, Vec3(3)}}}}, true});
  animation.SetSpeed("Fly", 0.5f);
  EXPECT_FALSE(animation.Play("Swim"));

  animation.Play();
  RunSeconds(0.5);
  EXPECT_NEAR(model.LocalPosition().x, 2.5f, 0.01f);
  // With the 0.5 s before, 4.1 s pass, and at half speed the 2 s clip ends after 4.
  RunSeconds(3.6);
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_EQ(model.LocalPosition().x, 20);

  animation.Play("Pulse");
  RunSeconds(2.5);
  EXPECT_TRUE(animation.IsPlaying());
  // 2.5 s into a looping clip of 1 s is its middle, halfway from 1 to 3.
  EXPECT_NEAR(root.Trans().LocalScale().x, 2, 0.01f);
}

}  // namespace
