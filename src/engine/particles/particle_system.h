#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/render/renderable.h"

namespace engine {

/// Emits, moves and draws small camera-facing sprites. Disabling it or its object removes them.
class ParticleSystem : public Renderable {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings, int sortingOrder = 0);

  /// Starts a play from its beginning, with the systems below it unless told otherwise.
  void Play(bool withChildren = true);
  /// Ends emission; the particles live on unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  /// Adds particles now, whether or not it is playing or its emission is on.
  void Emit(int count);
  void Clear() { particles.clear(); }

  /// Whether it is emitting or has particles left.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  Bounds WorldBounds() const override;
  void Submit(RenderQueue& queue) const override;
  /// Each particle's quad in drawing order, as it faces a viewer at `eye` whose picture runs along `right` and `up`:
  /// the quad's bottom left corner, its two sides and its colour.
  void ForEachQuad(Vec3 eye, Vec3 right, Vec3 up,
                   const std::function<void(Vec3 corner, Vec3 right, Vec3 up, Color color)>& add) const;

  /// May be changed at any time, `rate` and `startColor` for instance.
  ParticleSettings settings;
  /// While off, a play goes on but neither its rate nor its bursts emit.
  bool emissionEnabled = true;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age;  ///< Share of its life.
    float lifetime;
    float size;
    float rotation;
    float spin;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void Advance(float seconds);
  void EmitOverTime(float seconds);
  void Spawn(Vec3 origin);
  Vec3 RandomDirection(Vec3 axis) const;
  /// From the space that the particles are kept in.
  Mat4 ToWorld() const;

  std::vector<Particle> particles;
  bool emitting = false;
  bool burstDue = false;
  float playTime = 0;
  float owed = 0;  ///< The fraction of a particle that the rate has built up.
  std::optional<Vec3> lastOrigin;
};

}  // namespace engine
