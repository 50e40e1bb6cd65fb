#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

struct Sprite;

/// Many pictures that never move against their object, such as the stars of a sky or the grass along a track. Each is
/// drawn as a `SpriteRenderer` of its own would be, in the order they were added, but a camera looks at them a run at a
/// time: the thousands of a level that lie out of view cost next to nothing.
class SpriteBatch : public Renderable {
 public:
  /// Add them in the order of where they stand, so that each run covers a small stretch.
  static constexpr std::size_t PicturesPerRun = 16;

  /// A picture of `size` metres whose pivot sits on `placement` (in the object's space), turned and moved by it. It
  /// spins about its pivot by `spin` degrees a second of real time, as a `game::Rotate` would turn an object of its
  /// own.
  void Add(const Sprite& sprite, const Mat4& placement, Vec2 size, Color color = {1, 1, 1, 1}, bool flipX = false,
           float spin = 0);
  std::size_t Count() const { return pictures.size(); }

  Bounds WorldBounds() const override;
  void Submit(RenderQueue& queue) const override;

  bool additive = false;  ///< For all of them, as `SpriteRenderer::additive`.

  SpriteBatch();

 private:
  struct Picture {
    const Sprite* sprite;
    Mat4 placement;
    Vec2 size;
    Color color;
    bool flipX;
    float spin;
  };
  static SpriteQuad QuadOf(const Picture& picture, const Mat4& toWorld);
  /// A box in the world round one in the object's space.
  static Bounds InWorld(const Bounds& local, const Mat4& toWorld);

  /// Where a picture stands now.
  Mat4 PlacementOf(const Picture& picture) const;

  double bornAt;  ///< In real time, from which the pictures have spun.
  std::vector<Picture> pictures;
  /// Round each run of `PicturesPerRun`, in the object's space.
  std::vector<Bounds> runs;
};

}  // namespace engine
