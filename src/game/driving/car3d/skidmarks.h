#pragma once

#include <memory>
#include <vector>

#include "engine/render/vertex.h"
#include "game/flow/scene_singleton.h"

namespace engine {
class Mesh;
}

namespace game {

/// Draws tyre marks with the mesh renderer on its object: a ring of cross-pieces, each joined to the one before it in
/// its trail. The newest overwrite the oldest.
class Skidmarks : public Utils::SceneSingleton<Skidmarks> {
 public:
  static constexpr int NoSection = -1;

  /// Logs an error when there is none.
  static Skidmarks* Instance();
  /// The one that has been created, if any, without a search or a complaint.
  static Skidmarks* Present() { return instance; }

  /// Continues the trail that ends in `lastIndex`, and returns the number to pass next time. A point too near to the
  /// last adds nothing; a negative intensity ends the trail.
  int AddSkidMark(engine::Vec3 position, float intensity, int lastIndex);
  /// The same on a surface with that normal, however near.
  int AddSkidMark(engine::Vec3 position, engine::Vec3 normal, float intensity, int lastIndex);
  void ClearSkidmarks();

  int maxMarks = 1024;
  float markWidth = 0.275f;  ///< Metres.
  engine::Vec3 defaultUp{0, -1, 0};
  float groundOffset = 0.02f;  ///< Metres along the up direction.
  float minDistance = 0.1f;    ///< Metres.
  bool useFixedYPos = false;
  float fixedYPos = 0;

 private:
  struct MarkSection {
    engine::Vec3 pos, posl, posr;
    float intensity = 0;
    int lastIndex = 0;
  };

  void OnCreate() override;
  void OnFrame() override;

  int Add(engine::Vec3 position, engine::Vec3 up, float intensity, int lastIndex, float leastDistance);
  MarkSection& Section(int number) { return skidmarks[number % maxMarks]; }

  std::shared_ptr<engine::Mesh> mesh;
  std::vector<MarkSection> skidmarks;
  std::vector<engine::Vertex> vertices;
  std::vector<uint32_t> triangles;
  int numMarks = 0;  ///< Sections ever added.
  bool updated = false;
};

}  // namespace game
