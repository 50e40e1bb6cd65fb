/*
 * Turns interface shapes into batches of vertices and indices, with as few batches as drawing
 * order allows. Rectangles become sprites, sprites become quads, and quads and loose triangles
 * both pass through AddCorners, which culls and clips them before BatchFor picks a batch. The clip
 * stack and the visible area act on shapes as they are added, so they must be set beforehand.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

#include "engine/render/sprite.h"

namespace engine {

void DrawList::Clear() {
  // Textures are released so that an idle slot does not keep them alive, while the vectors keep
  // their capacity. The slots stay in place, and batchCount alone tells how many are in use.
  for (Batch& batch : batches) {
    batch.texture.reset();
    batch.rounded = false;
    batch.vertices.clear();
    batch.indices.clear();
    batch.covered.clear();
  }
  batchCount = 0;
  clips.clear();
  opaqueAreas.clear();
}

// Each entry is already cut by the one below it, so AddCorners needs to look only at the last.
void DrawList::PushClip(const Rect& area) { clips.push_back(clips.empty() ? area : area.Intersection(clips.back())); }

void DrawList::PopClip() {
  if (!clips.empty()) clips.pop_back();
}

void DrawList::AddTriangles(std::span<const Corner> corners, std::span<const std::uint32_t> indices,
                            const std::shared_ptr<Texture>& texture, Shading shading) {
  Batch* batch = AddCorners(corners, texture, shading);
  if (!batch) return;
  // The corners were just appended, so they start at the new size less their number. With 8
  // vertices before and 4 added, first is 12 - 4 = 8, and index 2 becomes 10.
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
  // Round the quad from the bottom left: up, across, and down again.
  const Corner corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
  AddQuads(corners, sprite.texture);
}

// Works only from the first six indices and the vertices they name, and gives up at the first
// thing that does not fit a plain rectangle.
std::optional<Color> DrawList::LeadingVeil(const Rect& area) const {
  if (batchCount == 0) return std::nullopt;
  const Batch& batch = batches.front();
  if (batch.texture || batch.clip || batch.indices.size() < VeilIndices) return std::nullopt;
  // Two triangles over four of its corners that share a diagonal tile the rectangle.
  const auto first = std::span(batch.indices).first(VeilIndices);
  // Indices below 4 keep the writes to uses within bounds.
  if (std::ranges::any_of(first, [&](std::uint32_t index) { return index >= 4 || index >= batch.vertices.size(); }))
    return std::nullopt;
  for (std::size_t n = 0; n < VeilIndices; n += 3) {
    if (first[n] == first[n + 1] || first[n] == first[n + 2] || first[n + 1] == first[n + 2]) return std::nullopt;
  }
  // Indices 0 1 2, 0 2 3 give uses of 2, 1, 2, 1, so corners 0 and 2 are shared and form the
  // diagonal, while 1 and 3 are alone.
  std::array<int, 4> uses{};
  for (const std::uint32_t index : first) ++uses[index];
  std::array<std::uint32_t, 2> shared{}, alone{};
  int sharedCount = 0, aloneCount = 0;
  for (std::uint32_t corner = 0; corner < 4; ++corner) {
    if (uses[corner] == 2 && sharedCount < 2) shared[sharedCount++] = corner;
    if (uses[corner] == 1 && aloneCount < 2) alone[aloneCount++] = corner;
  }
  // Passing this means that all of 0 to 3 occur among the indices, so the batch holds at least the
  // four vertices that the span below takes.
  if (sharedCount != 2 || aloneCount != 2) return std::nullopt;
  const std::span corners(batch.vertices.data(), 4);
  const Vec2 a(corners[shared[0]].position), b(corners[shared[1]].position);
  const Vec2 low = glm::min(a, b), high = glm::max(a, b);
  if (!(low.x <= area.min.x && low.y <= area.min.y && high.x >= area.max.x && high.y >= area.max.y))
    return std::nullopt;
  for (const std::uint32_t corner : alone) {
    // The two that the triangles do not share stand at the other two corners.
    const Vec2 at(corners[corner].position);
    if (!((at.x == low.x || at.x == high.x) && (at.y == low.y || at.y == high.y)) || at == a || at == b)
      return std::nullopt;
  }
  // Both on the same corner would cover one half twice and leave the other bare.
  if (Vec2(corners[alone[0]].position) == Vec2(corners[alone[1]].position)) return std::nullopt;
  for (const Vertex& corner : corners) {
    // Not rounded off, not only a band along the edge, and of one colour.
    if (corner.normal.z != 0 || corner.uv.x != 0 || corner.color != corners[0].color) return std::nullopt;
  }
  return corners[0].color.Unpacked();
}

DrawList::Batch* DrawList::AddCorners(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture,
                                      Shading shading) {
  if (corners.empty()) return nullptr;
  Rect area{corners.front().position, corners.front().position};
  for (const Corner& corner : corners)
    area = {glm::min(area.min, corner.position), glm::max(area.max, corner.position)};

  if (visibleArea && !area.Overlaps(*visibleArea)) return nullptr;
  std::optional<Rect> clip;
  // A clip is recorded only if it cuts the shape, so that uncut shapes can share batches. Under a
  // clip from 0 to 100, a shape from 10 to 20 carries none, but one from 90 to 110 does and counts
  // as covering 90 to 100.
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
    // The normal carries the rounding: the distance beyond the corner's centre in x and y, the
    // radius in z. LeadingVeil reads this layout back.
    batch.vertices.push_back({Vec3(corner.position, 0), corner.color, texture ? corner.uv : Vec2(rounding.band, 0),
                              Vec3(rounding.beyondCentre, rounding.radius)});
  }
  return &batch;
}

DrawList::Batch& DrawList::BatchFor(const Rect& area, const std::optional<Rect>& clip,
                                    const std::shared_ptr<Texture>& texture, Shading shading) {
  // Joins the earliest fitting batch that it can reach without passing under anything that it overlaps.
  Batch* chosen = nullptr;
  // Walks back from the newest batch, and each fit replaces a later one. Suppose a picture batch
  // lies under a text batch: a new picture that touches no text joins the first, but one that
  // overlaps the text must start a third.
  for (std::size_t i = batchCount; i-- > 0;) {
    Batch& batch = batches[i];
    // If clip is null and the two differ, batch.clip has a value, so reading it is valid. An uncut
    // shape may join a clipped batch when that clip would not cut it either.
    const bool clipFits = batch.clip == clip || (!clip && area.Intersection(*batch.clip) == area);
    if (batch.texture == texture && batch.shading == shading && clipFits) chosen = &batch;
    // Comes after the fit test because joining the overlapped batch itself is fine: its later
    // triangles draw on top.
    if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return area.Overlaps(other); })) break;
  }
  if (chosen) return *chosen;

  // Reuses a slot emptied by Clear if there is one. Growing the vector can move the batches, so a
  // pointer from AddCorners holds only until the next shape is added.
  if (batchCount == batches.size()) batches.emplace_back();
  Batch& batch = batches[batchCount++];
  batch.texture = texture;
  batch.shading = shading;
  batch.clip = clip;
  return batch;
}

}  // namespace engine
