/*
 * Draws many pictures fixed to one object, testing them against the camera in runs. Add stores a
 * picture and grows its run's box in object space; WorldBounds and Submit carry those boxes into
 * the world with the object's current matrix. Submit passes over unseen runs and works out each
 * spin from the clock as it draws.
 */
#include "engine/render/sprite_batch.h"

#include "engine/math/rotation.h"
#include "engine/render/render_queue.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"

namespace engine {

SpriteQuad SpriteBatch::QuadOf(const Picture& picture, const Mat4& toWorld) {
  return SpriteQuad::Of(*picture.sprite, toWorld, picture.size, picture.flipX);
}

Bounds SpriteBatch::InWorld(const Bounds& local, const Mat4& toWorld) {
  const Vec3 centre(toWorld * Vec4(local.Center(), 1));
  const glm::mat3 turn(toWorld);
  Vec3 reach(0);
  // Absolute values make this hold for any turn: half sizes (2, 1, 0) turned 90 degrees about z
  // reach (1, 2, 0).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(turn[axis]) * local.Extents()[axis];
  return {centre - reach, centre + reach};
}

SpriteBatch::SpriteBatch() : bornAt(Time::PreciseRealNow()) {}

Mat4 SpriteBatch::PlacementOf(const Picture& picture) const {
  if (picture.spin == 0) return picture.placement;
  const double turns = picture.spin * (Time::PreciseRealNow() - bornAt) / 360;
  // Whole turns are dropped while still in double, so the float stays precise however long it
  // spins: 90 degrees a second for 5 s is 1.25 turns, giving 90.
  const auto degrees = static_cast<float>((turns - std::floor(turns)) * 360);
  return picture.placement * Mat4(glm::mat3_cast(AngleAxis(degrees, axis::Forward)));
}

void SpriteBatch::Add(const Sprite& sprite, const Mat4& placement, Vec2 size, Color color, bool flipX, float spin) {
  const Picture& picture = pictures.emplace_back(Picture{&sprite, placement, size, color, flipX, spin});
  const SpriteQuad quad = QuadOf(picture, picture.placement);
  Bounds box = quad.Box();
  if (spin != 0) {
    const auto [bottomLeft, right, up] = quad;
    // Spinning, it sweeps a ball round its pivot.
    const Vec3 pivot(placement[3]);
    // The farthest corner sets the radius, so the stored box holds at every angle.
    float reach = 0;
    for (const Vec3& corner : {bottomLeft, bottomLeft + right, bottomLeft + up, bottomLeft + right + up})
      reach = std::max(reach, glm::length(corner - pivot));
    box = {pivot - Vec3(reach), pivot + Vec3(reach)};
  }
  // The picture is already in the list, so the 17th has index 16 and opens the second run.
  if ((pictures.size() - 1) % PicturesPerRun == 0) {
    runs.push_back(box);
  } else {
    runs.back().Encapsulate(box);
  }
}

Bounds SpriteBatch::WorldBounds() const {
  if (runs.empty()) return {Trans().Position(), Trans().Position()};
  const Mat4& toWorld = Trans().Matrix();
  Bounds all = InWorld(runs.front(), toWorld);
  for (const Bounds& run : runs) all.Encapsulate(InWorld(run, toWorld));
  return all;
}

void SpriteBatch::Submit(RenderQueue& queue) const {
  const Mat4& toWorld = Trans().Matrix();
  for (std::size_t run = 0; run < runs.size(); ++run) {
    if (!queue.Sees(InWorld(runs[run], toWorld))) continue;
    const std::size_t end = std::min(pictures.size(), (run + 1) * PicturesPerRun);
    for (std::size_t i = run * PicturesPerRun; i < end; ++i) {
      const Picture& picture = pictures[i];
      QuadOf(picture, toWorld * PlacementOf(picture)).Submit(queue, *this, *picture.sprite, additive, picture.color);
    }
  }
}

}  // namespace engine
