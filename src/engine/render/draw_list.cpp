#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace engine {

void DrawList::Clear() {
  for (Batch& batch : batches) {
    batch.texture.reset();
    batch.rounded = false;
    batch.vertices.clear();
    batch.indices.clear();
    batch.covered.clear();
  }
  batchCount = 0;
  clips.clear();
}

void DrawList::PushClip(const Rect& area) { clips.push_back(clips.empty() ? area : area.Intersection(clips.back())); }

void DrawList::PopClip() {
  if (!clips.empty()) clips.pop_back();
}

void DrawList::AddTriangles(std::span<const Corner> corners, std::span<const std::uint32_t> indices,
                            const std::shared_ptr<Texture>& texture, Shading shading) {
  Batch* batch = AddCorners(corners, texture, shading);
  if (!batch) return;
  const auto first = static_cast<std::uint32_t>(batch->vertices.size() - corners.size());
  for (const std::uint32_t index : indices) batch->indices.push_back(first + index);
}

void DrawList::AddQuads(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture, Shading shading) {
  Batch* batch = AddCorners(corners, texture, shading);
  if (batch) AppendQuadIndices(batch->indices, batch->vertices.size() - corners.size(), corners.size());
}

void DrawList::AddRect(const Rect& area, Color color, const std::shared_ptr<Texture>& texture) {
  Sprite whole;
  whole.texture = texture;
  AddSprite(area, whole, color);
}

void DrawList::AddSprite(const Rect& area, const Sprite& sprite, Color color) {
  const auto corner = [&](Vec2 fraction) {
    return Corner{glm::mix(area.min, area.max, fraction), sprite.Uv(fraction), color};
  };
  const Corner corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
  AddQuads(corners, sprite.texture);
}

DrawList::Batch* DrawList::AddCorners(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture,
                                      Shading shading) {
  if (corners.empty()) return nullptr;
  Rect area{corners.front().position, corners.front().position};
  for (const Corner& corner : corners)
    area = {glm::min(area.min, corner.position), glm::max(area.max, corner.position)};

  if (visibleArea && !area.Overlaps(*visibleArea)) return nullptr;
  std::optional<Rect> clip;
  if (!clips.empty() && area.Intersection(clips.back()) != area) {
    clip = clips.back();
    area = area.Intersection(*clip);
  }
  if (area.IsEmpty()) return nullptr;

  Batch& batch = BatchFor(area, clip, texture, shading);
  batch.covered.push_back(area);
  // A plain shape has no use for texture coordinates, which carry the band instead.
  for (const Corner& corner : corners) {
    const Rounding& rounding = corner.rounding;
    batch.rounded = batch.rounded || rounding.radius > 0;
    batch.vertices.push_back({Vec3(corner.position, 0), corner.color, texture ? corner.uv : Vec2(rounding.band, 0),
                              Vec3(rounding.beyondCentre, rounding.radius)});
  }
  return &batch;
}

DrawList::Batch& DrawList::BatchFor(const Rect& area, const std::optional<Rect>& clip,
                                    const std::shared_ptr<Texture>& texture, Shading shading) {
  // Joins the earliest fitting batch that it can reach without passing under anything that it overlaps.
  Batch* chosen = nullptr;
  for (std::size_t i = batchCount; i-- > 0;) {
    Batch& batch = batches[i];
    const bool clipFits = batch.clip == clip || (!clip && area.Intersection(*batch.clip) == area);
    if (batch.texture == texture && batch.shading == shading && clipFits) chosen = &batch;
    if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return area.Overlaps(other); })) break;
  }
  if (chosen) return *chosen;

  if (batchCount == batches.size()) batches.emplace_back();
  Batch& batch = batches[batchCount++];
  batch.texture = texture;
  batch.shading = shading;
  batch.clip = clip;
  return batch;
}

}  // namespace engine
