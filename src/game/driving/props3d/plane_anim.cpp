/*
 * Keeps the plane hidden except during a fly-by. AnimLoop sets the pace, StartAnim shows the plane
 * and plays the clip, and a separate DisableRenderer routine hides it again.
 */
#include "game/driving/props3d/plane_anim.h"

#include "engine/animation/animation.h"
#include "engine/math/random.h"
#include "engine/render/renderable.h"
#include "game/flow/game_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr int RunsBetweenShows = 3;
constexpr float ClipSpeed = 0.66f;
constexpr float LongestPause = 2;
constexpr float HeadingRange = 275;

}  // namespace

void PlaneAnim::OnStart() {
  GameManager::Instance()->OnGameplayStart.Add(this, &PlaneAnim::HandleGameplayStart);
  anim = Get<Animation>();
  anim->SetSpeed("Anim", ClipSpeed);
  rend = Object().GetInChildren<Renderable>();
  rend->SetEnabled(false);
}

void PlaneAnim::HandleGameplayStart() {
  // Counts of 0, 3 and 6 pass, 1 and 2 do not.
  if (GameManager::AttemptsCounter() % RunsBetweenShows == 0) StartRoutine(AnimLoop());
}

float PlaneAnim::ClipLength() const { return anim->DefaultClip()->Length(); }

Routine PlaneAnim::AnimLoop() {
  while (true) {
    // With a clip length of 10 the next fly-by comes 10 to 12 seconds after the last, so not
    // before the last one's hiding is due.
    co_await Seconds{Random::Range(0.f, LongestPause) + ClipLength()};
    StartAnim();
  }
}

void PlaneAnim::StartAnim() {
  rend->SetEnabled(true);
  Trans().SetLocalEulerAngles({0, Random::Range(0.f, HeadingRange), 0});
  StartRoutine(DisableRenderer(ClipLength()));
  anim->Play();
}

Routine PlaneAnim::DisableRenderer(float delay) {
  co_await Seconds{delay};
  rend->SetEnabled(false);
}

}  // namespace game
