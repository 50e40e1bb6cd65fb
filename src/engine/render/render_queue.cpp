#include "engine/render/render_queue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_materials.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr float MinVisibleRadiusPixels = 0.6f;
/// The cosine, between a triangle's facing and the way to the eye, below which it surely faces away.
constexpr float BackFaceMargin = 1e-3f;
/// Metres by which a vertex must lie beyond a side of the view to count as outside it.
constexpr float OutsideMargin = 1e-3f;
constexpr std::uint32_t NotMerged = ~std::uint32_t{0};
constexpr float Everywhere = std::numeric_limits<float>::infinity();
/// A pixel and a half of margin in clip space around what a draw call touches, for edges rounded outwards.
constexpr float AreaMargin = 0.01f;
/// Stand for a vertex not yet put on screen, and for one too near the eye's plane to put there.
constexpr float Unprojected = std::numeric_limits<float>::max();
constexpr float NearTheEye = std::numeric_limits<float>::lowest();

/// Whether two areas of the screen, in x and y, have a point in common.
bool MeetOnScreen(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// Where a point lands on screen, in clip space; `NearTheEye` in x and y when it is too near the eye's plane to tell.
Vec2 OnScreen(const Mat4& worldToClip, Vec3 point) {
  const Vec4 clip = worldToClip * Vec4(point, 1);
  return clip.w > 1e-4f ? Vec2(clip) / clip.w : Vec2(NearTheEye);
}

/// The part of the screen between two corners in clip space, with a margin.
Bounds AreaBetween(Vec2 low, Vec2 high) { return {Vec3(low - AreaMargin, 0), Vec3(high + AreaMargin, 0)}; }

/// A point near or behind the eye can reach anywhere once clipped.
constexpr Bounds Anywhere{Vec3(-Everywhere), Vec3(Everywhere)};

/// Whether a triangle, its corners given in pixels, holds no pixel centre, so that it would colour no pixel of a
/// picture with one sample each.
bool MissesEveryPixelCentre(Vec2 a, Vec2 b, Vec2 c) {
  // Well over how far the corners may be rounded, here and by the device.
  constexpr float Margin = 1.f / 64;
  const Vec2 low = glm::min(a, glm::min(b, c)) - Margin, high = glm::max(a, glm::max(b, c)) + Margin;
  // The centres lie at whole numbers and a half: none lies between the two corners of the box in x or in y.
  return glm::any(glm::greaterThan(glm::ceil(low - 0.5f), glm::floor(high - 0.5f)));
}

int QueueOf(const Material& material) {
  return material.renderQueue < 0 ? Material::OpaqueQueue : material.renderQueue;
}

}  // namespace

bool RenderQueue::Item::CanBeMerged() const { return !mesh || mesh->Vertices().size() <= MaxMergedVertices; }

bool RenderQueue::Item::IsDrawnBefore(const Item& other) const {
  const int queue = QueueOf(*material), otherQueue = QueueOf(*other.material);
  if (queue != otherQueue) return queue < otherQueue;
  if (material->IsSorted()) {
    return std::tuple(sortingOrder, -distance, serial, first) <
           std::tuple(other.sortingOrder, -other.distance, other.serial, other.first);
  }
  // Solid things: those that share a draw call together, and near before far so that hidden pixels are skipped.
  return std::tuple(!CanBeMerged(), material, distance, serial) <
         std::tuple(!other.CanBeMerged(), other.material, other.distance, other.serial);
}

void RenderQueue::Collect(const Camera& camera, bool samplesCentres) {
  samplesPixelCentres = samplesCentres;
  viewPixels = Vec2(camera.PixelWidth(), camera.PixelHeight());
  eye = camera.Trans().Position();
  axes = glm::mat3_cast(camera.Trans().Rotation());
  worldToClip = camera.WorldToClip();
  const Mat4 rows = glm::transpose(worldToClip);
  for (int i = 0; i < 6; ++i) planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
  pixelsPerSlope = static_cast<float>(camera.PixelHeight()) / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));

  items.clear();
  quadVertices.clear();
  usesDepth = false;
  for (const Renderable* renderable : Renderable::AllEnabled()) {
    if (InMask(renderable->Object().Layer(), camera.cullingMask)) renderable->Submit(*this);
  }
}

bool RenderQueue::Sees(const Bounds& bounds, float maxDistance) const {
  // Every test passes only on a true comparison, so a box with a NaN in it is never seen.
  const Vec3 centre = bounds.Center(), reach = bounds.Extents();
  for (const Vec4& plane : planes) {
    if (!(glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0)) return false;
  }
  const float distance = glm::length(glm::max(glm::abs(centre - eye) - reach, 0.f));
  return glm::length(reach) * pixelsPerSlope > MinVisibleRadiusPixels * distance &&
         (maxDistance <= 0 || distance <= maxDistance);
}

float RenderQueue::ShareOfView(const Bounds& bounds) const {
  Vec2 low(1), high(-1);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z);
    const Vec2 clip = OnScreen(worldToClip, point);
    if (clip.x == NearTheEye) return 1;
    low = glm::min(low, clip);
    high = glm::max(high, clip);
  }
  const Vec2 size = glm::max(glm::min(high, Vec2(1)) - glm::max(low, Vec2(-1)), Vec2(0));
  return size.x * size.y / 4;
}

RenderQueue::Item& RenderQueue::AddItem(const Renderable& owner, const Material& material, Vec3 centre) {
  return items.emplace_back(Item{.material = &material,
                                 .sortingOrder = owner.sortingOrder,
                                 .distance = glm::dot(centre - eye, axes[2]),
                                 .serial = owner.CreationOrder()});
}

void RenderQueue::AddMesh(const Renderable& owner, const Mesh& mesh, int section, const Material& material,
                          const Mat4& toWorld, Color tint, Vec3 centre, const Sprite* picture) {
  const auto indices = mesh.Section(section);
  if (indices.empty()) return;
  Item& item = AddItem(owner, material, centre);
  item.sprite = picture;
  item.mesh = &mesh;
  item.toWorld = toWorld;
  item.tint = tint;
  item.first = indices.data() - mesh.Indices().data();
  item.count = indices.size();
  usesDepth = usesDepth || (material.depthTest && material.GetInt("_ZWrite") != 0);
}

void RenderQueue::BeginQuads(const Renderable& owner, const Sprite& sprite, bool additive, Vec3 centre) {
  Item& item = AddItem(owner, additive ? picture_materials::Additive() : picture_materials::Blended(), centre);
  item.sprite = &sprite;
  item.first = quadVertices.size();
}

void RenderQueue::AddQuadPart(Vec3 bottomLeft, Vec3 right, Vec3 up, PackedColor color, Vec2 from, Vec2 to) {
  Item& item = items.back();
  for (const Vec2& corner : {from, Vec2(from.x, to.y), to, Vec2(to.x, from.y)}) {
    quadVertices.push_back({bottomLeft + right * corner.x + up * corner.y, color, item.sprite->Uv(corner)});
  }
  item.count += 4;
}

void RenderQueue::AddSpriteQuad(Vec3 bottomLeft, Vec3 right, Vec3 up, PackedColor color) {
  const Sprite& sprite = *items.back().sprite;
  if (!sprite.HasEmptyCells()) return AddQuad(bottomLeft, right, up, color);
  const float distance = glm::dot(bottomLeft + (right + up) * 0.5f - eye, axes[2]);
  const Vec2 pixels = Vec2(glm::length(right), glm::length(up)) * pixelsPerSlope / distance;
  if (!(distance > 0) || !sprite.IsWorthCropping(pixels)) return AddQuad(bottomLeft, right, up, color);
  sprite.ForEachFilledRun([&](Vec2 from, Vec2 to) { AddQuadPart(bottomLeft, right, up, color, from, to); });
}

void RenderQueue::Prepare() {
  order.clear();
  for (const Item& item : items) order.push_back(&item);
  std::ranges::sort(order, [](const Item* a, const Item* b) { return a->IsDrawnBefore(*b); });

  strokes.clear();
  for (std::vector<Rect>& areas : filledOnScreen) areas.clear();
  mergedVertices.clear();
  mergedIndices.clear();
  for (const Item* item : order) {
    if (item->CanBeMerged()) {
      AddFilledAreas(*item, Merge(*item));
    } else {
      strokes.push_back({item->material, item->sprite ? item->sprite->texture.get() : nullptr, &item->mesh->Uploaded(),
                         item->first, item->count, item->toWorld, item->tint});
      AddFilledAreas(*item, strokes.size() - 1);
    }
  }
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    if (strokes[i].geometry != &merged) continue;
    strokes[i].firstIndex = mergedIndices.size();
    strokes[i].indexCount = batches[i].indices.size();
    mergedIndices.insert(mergedIndices.end(), batches[i].indices.begin(), batches[i].indices.end());
  }
  if (!mergedIndices.empty()) merged.Upload(mergedVertices, mergedIndices);
  FindHiddenBands();
}

void RenderQueue::Draw(Painter& painter) {
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const float hidden = i + 1 < hiddenBelow.size() ? hiddenBelow[i + 1] : 0;
    if (hidden > 0) painter.SetClip({0, hidden}, viewPixels);
    painter.Draw(strokes[i]);
    if (hidden > 0) painter.ClearClip();
  }
}

void RenderQueue::AddFilledAreas(const Item& item, std::size_t stroke) {
  if (stroke >= strokes.size()) return;
  if (filledOnScreen.size() < strokes.size()) filledOnScreen.resize(strokes.size());
  // Only a mesh that replaces the pixels it covers, whatever it holds and whatever the depth there, hides them.
  const Material& material = *item.material;
  if (!item.mesh || item.mesh->FilledAreas().empty() || material.depthTest ||
      material.GetInt("_SrcBlend") != Material::One || material.GetInt("_DstBlend") != Material::Zero)
    return;
  const auto inPixels = [&](Vec2 point) {
    const Vec2 clip = OnScreen(worldToClip, Vec3(item.toWorld * Vec4(point, 0, 1)));
    return clip.x == NearTheEye ? clip : InPixels(clip);
  };
  constexpr float Square = 1e-3f;
  for (const Rect& area : item.mesh->FilledAreas()) {
    const Vec2 low = inPixels(area.min), high = inPixels(area.max);
    const Vec2 lowRight = inPixels({area.max.x, area.min.y}), highLeft = inPixels({area.min.x, area.max.y});
    // A view that is turned, or tilted, does not show it as an upright rectangle.
    if (low.x == NearTheEye || high.x == NearTheEye || lowRight.x == NearTheEye || highLeft.x == NearTheEye ||
        std::abs(low.y - lowRight.y) > Square || std::abs(high.y - highLeft.y) > Square ||
        std::abs(low.x - highLeft.x) > Square || std::abs(high.x - lowRight.x) > Square)
      continue;
    const Rect onScreen{glm::min(low, high), glm::max(low, high)};
    if (onScreen.max.x > 0 && onScreen.min.x < viewPixels.x && onScreen.min.y <= 0 && onScreen.max.y > 0)
      filledOnScreen[stroke].push_back(onScreen);
  }
}

void RenderQueue::FindHiddenBands() {
  hiddenBelow.assign(strokes.size(), 0);
  filledOnScreen.resize(std::max(filledOnScreen.size(), strokes.size()));
  float hidden = 0;
  for (std::size_t i = strokes.size(); i-- > 0;) {
    // The band that this stroke's rectangles cover from the bottom of the view across its whole width: the lowest,
    // along the width, of the highest rectangle over each stretch between their edges.
    const std::vector<Rect>& areas = filledOnScreen[i];
    if (!areas.empty()) {
      edges.assign({0.f, viewPixels.x});
      for (const Rect& area : areas) {
        if (area.min.x > 0) edges.push_back(area.min.x);
        if (area.max.x < viewPixels.x) edges.push_back(area.max.x);
      }
      std::ranges::sort(edges);
      float band = viewPixels.y;
      for (std::size_t e = 0; e + 1 < edges.size() && band > 0; ++e) {
        if (edges[e + 1] <= edges[e]) continue;
        float top = 0;
        for (const Rect& area : areas) {
          if (area.min.x <= edges[e] && area.max.x >= edges[e + 1]) top = std::max(top, area.max.y);
        }
        band = std::min(band, top);
      }
      hidden = std::max(hidden, std::floor(band));
    }
    hiddenBelow[i] = hidden;
  }
}

Bounds RenderQueue::ScreenArea(std::size_t first) const {
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vertex& vertex : std::span(mergedVertices).subspan(first)) {
    const Vec2 corner = OnScreen(worldToClip, vertex.position);
    if (corner.x == NearTheEye) return Anywhere;
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return AreaBetween(low, high);
}

std::size_t RenderQueue::Merge(const Item& item) {
  const std::size_t firstVertex = mergedVertices.size();
  itemIndices.clear();
  std::swap(itemIndices, mergedIndices);
  if (item.mesh) {
    MergeMesh(item);
  } else {
    AppendQuadIndices(mergedIndices, mergedVertices.size(), item.count);
    const auto run = std::span(quadVertices).subspan(item.first, item.count);
    mergedVertices.insert(mergedVertices.end(), run.begin(), run.end());
  }
  std::swap(itemIndices, mergedIndices);
  if (itemIndices.empty()) return strokes.size();
  const Bounds area = item.mesh ? meshArea : ScreenArea(firstVertex);

  // The item joins the latest draw call that it could share, as long as nothing drawn since then touches the pixels it
  // touches: draw calls that meet no pixel in common may swap places without changing the picture.
  Texture* texture = item.sprite ? item.sprite->texture.get() : nullptr;
  std::size_t joins = strokes.size();
  for (std::size_t i = strokes.size(); i-- > 0;) {
    if (strokes[i].geometry != &merged) break;
    if (strokes[i].material == item.material && strokes[i].texture == texture) {
      joins = i;
      break;
    }
    if (MeetOnScreen(batches[i].area, area)) break;
  }
  if (joins == strokes.size()) {
    strokes.push_back({.material = item.material, .texture = texture, .geometry = &merged});
    if (batches.size() < strokes.size()) batches.resize(strokes.size());
    batches[joins].indices.clear();
    batches[joins].area = area;
  } else {
    batches[joins].area.Encapsulate(area);
  }
  batches[joins].indices.insert(batches[joins].indices.end(), itemIndices.begin(), itemIndices.end());
  return joins;
}

void RenderQueue::MergeMesh(const Item& item) {
  const glm::mat3 turn(item.toWorld);
  const Vec3 shift(item.toWorld[3]);
  const bool isTinted = PackedColor(item.tint) != PackedColor();
  const bool mirrored = glm::determinant(turn) < 0;
  const std::vector<Vertex>& vertices = item.mesh->Vertices();
  worldPositions.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) worldPositions[i] = turn * vertices[i].position + shift;

  // Against each side of the view that the mesh reaches past, which of its vertices lie beyond it.
  const Bounds& local = item.mesh->LocalBounds();
  const Vec3 centre = turn * local.Center() + shift;
  Vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(turn[axis]) * local.Extents()[axis];
  std::uint8_t sidesCrossed = 0;
  for (int i = 0; i < 6; ++i) {
    if (glm::dot(Vec3(planes[i]), centre) - glm::dot(glm::abs(Vec3(planes[i])), reach) + planes[i].w < 0)
      sidesCrossed |= 1 << i;
  }
  outside.assign(vertices.size(), 0);
  if (sidesCrossed) {
    for (int i = 0; i < 6; ++i) {
      if (!(sidesCrossed >> i & 1)) continue;
      const Vec3 normal(planes[i]);
      const float margin = -OutsideMargin * glm::length(normal);
      for (std::size_t v = 0; v < vertices.size(); ++v) {
        if (glm::dot(normal, worldPositions[v]) + planes[i].w < margin) outside[v] |= 1 << i;
      }
    }
  }

  // Only the vertices of the triangles kept are moved into the merged buffer, each once.
  newIndexOf.assign(vertices.size(), NotMerged);
  const auto indexOf = [&](std::uint32_t index) {
    if (newIndexOf[index] == NotMerged) {
      newIndexOf[index] = static_cast<std::uint32_t>(mergedVertices.size());
      Vertex vertex = vertices[index];
      vertex.position = worldPositions[index];
      vertex.normal = turn * vertex.normal;
      if (isTinted) vertex.color = vertex.color.Unpacked() * item.tint;
      mergedVertices.push_back(vertex);
    }
    return newIndexOf[index];
  };
  // Where each vertex lands on screen, in clip space, worked out only for the triangles that pass the other tests.
  screenPositions.assign(vertices.size(), Vec2(Unprojected));
  const auto onScreen = [&](std::uint32_t index) {
    Vec2& position = screenPositions[index];
    if (position.x == Unprojected) position = OnScreen(worldToClip, worldPositions[index]);
    return position;
  };
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  bool reachesEverywhere = false;

  const bool cullsBackFaces = !item.material->twoSided;
  const auto indices = std::span(item.mesh->Indices()).subspan(item.first, item.count);
  for (std::size_t n = 0; n + 2 < indices.size(); n += 3) {
    // A mirror turns triangles inside out; reading them backwards turns them back.
    const std::size_t at = mirrored ? indices.size() - 3 - n : n;
    std::array<std::uint32_t, 3> corners{indices[at], indices[at + 1], indices[at + 2]};
    if (mirrored) std::swap(corners[0], corners[2]);
    // Wholly beyond one side of the view, it would be clipped away.
    if (outside[corners[0]] & outside[corners[1]] & outside[corners[2]]) continue;
    const Vec3 &a = worldPositions[corners[0]], &b = worldPositions[corners[1]], &c = worldPositions[corners[2]];
    // The device would cull a triangle that faces away too; leaving it out spares setting it up. Only those that
    // clearly face away are left out, so that rounding never drops one that the device would draw.
    if (cullsBackFaces) {
      const Vec3 facing = glm::cross(b - a, c - a), towardsEye = eye - a;
      // The cosine between the two is below -BackFaceMargin; compared squared, for speed.
      const float along = glm::dot(facing, towardsEye);
      if (along < 0 &&
          along * along > BackFaceMargin * BackFaceMargin * glm::dot(facing, facing) * glm::dot(towardsEye, towardsEye))
        continue;
    }
    const Vec2 ends[] = {onScreen(corners[0]), onScreen(corners[1]), onScreen(corners[2])};
    const bool nearTheEye = ends[0].x == NearTheEye || ends[1].x == NearTheEye || ends[2].x == NearTheEye;
    // Far away, many triangles fall between the pixels' centres. The device would colour nothing for them, but setting
    // each up costs it about as much as one that it draws.
    if (samplesPixelCentres && !nearTheEye &&
        MissesEveryPixelCentre(InPixels(ends[0]), InPixels(ends[1]), InPixels(ends[2])))
      continue;
    for (const std::uint32_t corner : corners) mergedIndices.push_back(indexOf(corner));
    reachesEverywhere = reachesEverywhere || nearTheEye;
    for (const Vec2& end : ends) {
      low = glm::min(low, end);
      high = glm::max(high, end);
    }
  }
  meshArea = reachesEverywhere ? Anywhere : AreaBetween(low, high);
}

}  // namespace engine
