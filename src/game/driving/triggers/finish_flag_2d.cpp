/*
 * Animates the cloth and the flag's height each frame, and turns hits announced by
 * FinishFlagTrigger2D's static events into stars. HandleHit measures the car's height and hands a
 * star count to AwardStars, which the other event reaches directly. ReachedStars is shared with
 * that class; after the reset in OnStart, this code only raises it.
 */
#include "game/driving/triggers/finish_flag_2d.h"

#include "engine/math/scalars.h"
#include "engine/time/time.h"
#include "game/driving/car2d/car_controller.h"
#include "game/driving/triggers/finish_flag_trigger_2d.h"
#include "game/flow/animation/animated_object.h"

using namespace engine;

namespace game {

void FinishFlag2D::OnStart() {
  ReachedStars = 0;
  FinishFlagTrigger2D::OnFlagHittedEvent.Add(this, &FinishFlag2D::HandleHit);
  FinishFlagTrigger2D::OnFlagForceStarsEvent.Add(this, &FinishFlag2D::AwardStars);
  if (const CarController* car = CarController::Instance()) targetParent = car->Trans();
  if (flagFrames.empty() && !MeasuresHeight()) SetEnabled(false);
}

void FinishFlag2D::OnFrame() {
  Wave();
  if (MeasuresHeight()) Slide();
}

void FinishFlag2D::Wave() {
  constexpr float CycleStart = 0.00001f, CycleEnd = 0.99999f;
  timeFactor += Time::DeltaTime() * flagFrameSpeed;
  // Staying below 1 keeps the index in range: with 4 frames, 0.99999 gives 3.99996 and so frame 3,
  // while 1 would give 4 and hide them all.
  if (timeFactor > CycleEnd) timeFactor = CycleStart;
  const auto shown = static_cast<size_t>(timeFactor * flagFrames.size());
  for (size_t i = 0; i < flagFrames.size(); ++i) flagFrames[i]->SetActive(i == shown);
}

void FinishFlag2D::Slide() {
  Vec3 place = flagParent->LocalPosition();
  place.y = Lerp(place.y, GetLocalTargetY(true), Time::DeltaTime() * flagMoveSpeed);
  flagParent->SetLocalPosition(place);
}

float FinishFlag2D::GetLocalTargetY(bool overrideByStarPos) const {
  if (overrideByStarPos && startHitPosition) return *startHitPosition;
  const Transform* pole = flagParent->Parent();
  const Vec3 car = targetParent->Position();
  // The clamp bounds the scoring too: with a range of 0 to 100, a car at 120 counts as 100, so a
  // marker above 100 is out of reach.
  return Clamp((pole ? pole->InverseTransformPoint(car) : car).y, minLocalFlagY, maxLocalFlagY);
}

void FinishFlag2D::HandleHit() {
  if (ReachedStars == MostStars || !MeasuresHeight()) return;
  const float height = GetLocalTargetY(false);
  startHitPosition = std::max(height, startHitPosition.value_or(height));
  const auto reaches = [&](const Transform* marker) { return marker && height >= marker->LocalPosition().y; };
  // Judged by this hit's own height, not by the highest one kept for the flag.
  AwardStars(reaches(positionStar3) ? 3 : reaches(positionStar2) ? 2 : reaches(positionStar1) ? 1 : 0);
}

void FinishFlag2D::AwardStars(int stars) {
  if (stars <= ReachedStars || stars > MostStars) return;
  ReachedStars = stars;
  const std::array animsByStar{&animsStar1, &animsStar2, &animsStar3};
  // Lower stars play as well: an award of 3 enables all three sets.
  for (int star = stars - 1; star >= 0; --star) {
    for (AnimatedObject* anim : *animsByStar[star]) anim->Enable();
  }
}

}  // namespace game
