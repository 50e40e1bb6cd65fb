/*
 * Builds tyre trails into a single mesh. Add stores a section in a ring and returns its running
 * number, which the caller hands back to extend that trail; OnFrame then rebuilds the whole mesh,
 * but only after something was added. OnCreate sizes the ring, so it has to run before the first
 * Add.
 */
#include "game/driving/car3d/skidmarks.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/support/console.h"

namespace game {

using namespace engine;

Skidmarks* Skidmarks::Instance() {
  Skidmarks* found = SceneSingleton::Instance();
  if (!found) Console::Error("[Kelp] Skidmarks not found!");
  return found;
}

void Skidmarks::OnCreate() {
  SceneSingleton::OnCreate();
  mesh = Mesh::Create();
  Get<MeshRenderer>()->SetMesh(mesh);
  skidmarks.resize(maxMarks);
  // Each section yields at most one quad, so a full ring fits without growing.
  vertices.reserve(4 * skidmarks.size());
  triangles.reserve(6 * skidmarks.size());
}

int Skidmarks::AddSkidMark(Vec3 position, float intensity, int lastIndex) {
  return Add(position, defaultUp, intensity, lastIndex, minDistance);
}

int Skidmarks::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
  return Add(position, normal, intensity, lastIndex, 0);
}

int Skidmarks::Add(Vec3 position, Vec3 up, float intensity, int lastIndex, float leastDistance) {
  if (intensity < 0) return NoSection;
  if (useFixedYPos) position.y = fixedYPos;
  MarkSection section{
      .pos = position + up * groundOffset, .intensity = std::min(intensity, 1.f), .lastIndex = lastIndex};

  if (lastIndex != NoSection) {
    MarkSection& last = Section(lastIndex);
    // Returning the old number keeps the distance measured from the same point until it is large
    // enough.
    if (Distance(section.pos, last.pos) < leastDistance) return lastIndex;
    const Vec3 side = Normalized(Cross(section.pos - last.pos, up)) * markWidth / 2.f;
    section.posl = section.pos + side;
    section.posr = section.pos - side;
    // A trail's first section has no direction yet, so it borrows the edges of the second.
    if (last.lastIndex == NoSection) {
      last.posl = section.posl;
      last.posr = section.posr;
    }
  }
  Section(numMarks) = section;
  updated = true;
  return numMarks++;
}

void Skidmarks::ClearSkidmarks() {
  numMarks = 0;
  mesh->Clear();
}

void Skidmarks::OnFrame() {
  if (!std::exchange(updated, false)) return;
  vertices.clear();
  triangles.clear();
  for (int slot = 0; slot < std::min(numMarks, maxMarks); ++slot) {
    const MarkSection& section = skidmarks[slot];
    // Skips links to sections that the ring has overwritten. With 1024 slots and 1030 sections
    // added, numbers below 6 are gone, and links to 6 or lower are dropped.
    if (section.lastIndex == NoSection || section.lastIndex <= numMarks - maxMarks) continue;
    const MarkSection& last = Section(section.lastIndex);
    if (section.intensity == 0 && last.intensity == 0) continue;

    const Color from = colors::Black.WithAlpha(last.intensity), to = colors::Black.WithAlpha(section.intensity);
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(
        vertices.end(),
        {{last.posl, from, {0, 0}}, {last.posr, from, {1, 0}}, {section.posl, to, {0, 1}}, {section.posr, to, {1, 1}}});
    triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
  }
  mesh->Set(vertices, triangles);
}

}  // namespace game
