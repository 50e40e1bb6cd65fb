/*
 * Colours the ground of a 3D level and adds it to the landscape's scenery as meshes. PaintTerrain
 * picks a colour for each triangle from its distance to the middle, its height and its slope;
 * PaintMarking then lays strips over the valley floor. Both gather their triangles into chunks
 * along z, each added with a range of its own. The terrain is drawn lower than its real height to
 * leave room for the layers of markings.
 */
#include <map>

#include "content/levels/level3d/landscape.h"
#include "content/levels/level3d/landscape_painting.h"
#include "engine/math/random.h"

using namespace engine;

namespace content {
namespace {

/// Metres along z that are drawn, or left out, together.
constexpr float ChunkLength = 160;
/// Markings lie in layers this far apart, with the top one at the height that the wheels roll on.
constexpr float LayerGap = 0.04f;
// The terrain is sunk by 3 * 0.04 = 0.12 m; layer 1 lies 0.08 m below the real height and layer 3
// right on it.
constexpr int Layers = 3;

// Rounds down, not towards zero: z = -10 is in chunk -1. Otherwise the chunk around 0 would be
// twice as long.
int ChunkAt(float z) { return FloorToInt(z / ChunkLength); }

struct Band {
  explicit Band(const Data& band)
      : to(band["to"].As<float>()),
        colors(band["colors"].AsList<Color>()),
        stripe(band.Get("stripe", 0.f)),
        patch(band.Get("patch", 60.f)),
        speckle(band.Get("speckle", 0.03f)) {
    if (colors.empty()) band["colors"].Fail("needs at least one colour");
  }

  Color ColorAt(Vec3 point) const {
    const float count = static_cast<float>(colors.size());
    // With two colours and a stripe of 20, z = 50 gives 2.5, which wraps to 0.5 and so the first
    // colour. Without stripes, noise picks, shifted by the band's edge so that bands differ in
    // pattern.
    const float pick = stripe > 0 ? Repeat(point.z / stripe, count)
                                  : InverseLerp(-0.7f, 0.7f, Noise(Vec2(point.x, point.z) / patch + to)) * count;
    return colors[std::min<size_t>(pick, colors.size() - 1)];
  }

  // The outer edge, as a distance from x = 0. The first band that fits is taken, so they are
  // listed from the middle outwards.
  float to;
  std::vector<Color> colors;
  float stripe, patch, speckle;
};

void PaintTerrain(Landscape& land, const Data& paint) {
  std::vector<Band> bands;
  for (const Data& band : paint["bands"].Items()) bands.emplace_back(band);
  if (bands.empty()) paint["bands"].Fail("needs at least one band");
  const Color steep = paint.Get("steep", colors::Clear), peak = paint.Get("peak", colors::Clear);
  // A normal's y shrinks as the slope grows, so steeper than 35 degrees means a y below about
  // 0.82.
  const float steepFrom = std::cos(paint.Get("steepAngle", 35.f) * DegToRad), peakFrom = paint.Get("peakHeight", 0.f);

  // A fixed seed gives the same shades on every build.
  RandomStream dice(1);
  const Vec3 sunk(0, -Layers * LayerGap, 0);
  std::map<std::pair<int, int>, MeshBuilder> chunks;
  for (const auto& strip : land.terrain.Strips()) {
    for (const Terrain::Triangle& triangle : strip) {
      const Vec3 centre = (triangle[0] + triangle[1] + triangle[2]) / 3.f;
      const float out = std::abs(triangle[0].x + triangle[2].x) / 2;
      // The last band is left out of the search and takes whatever lies beyond the others,
      // whatever its own edge.
      const Band& band = *std::find_if(bands.begin(), bands.end() - 1, [&](const Band& b) { return out < b.to; });
      Color color = band.ColorAt(centre);
      // Height counts from the valley floor at the same z. Steepness is tested afterwards and
      // wins, so a cliff on a peak keeps the cliff's colour.
      if (peak.a > 0 && centre.y - land.terrain.Floor().HeightAt(centre.z) > peakFrom) color = peak;
      if (steep.a > 0 && Terrain::NormalOf(triangle).y < steepFrom) color = steep;
      const int side = out < ChunkLength / 2 ? 0 : centre.x < 0 ? -1 : 1;
      chunks[{ChunkAt(centre.z), side}].Triangle(triangle[0] + sunk, triangle[1] + sunk, triangle[2] + sunk,
                                                 color.Shaded(1 + dice.Range(-band.speckle, band.speckle)));
    }
  }
  for (const auto& [place, chunk] : chunks) land.scenery->Add(chunk.Build(), {}, land.lighting.fogEnd * 1.1f);
}

/// A strip along the floor, whole or in dashes.
void PaintMarking(Landscape& land, const Data& marking) {
  constexpr float Piece = 10;
  const Profile& floor = land.terrain.Floor();
  const Vec2 span = marking.Get("z", Vec2(floor.Left(), floor.Right()));
  const float half = marking["width"].As<float>() / 2, every = marking.Get("every", Piece);
  // Without a length the pieces join up; every 10 with a length of 4 leaves gaps of 6 m.
  const float length = marking.Get("length", every);
  const int layer = Clamp(marking.Get("layer", Layers), 1, Layers);
  const auto palette = marking["colors"].AsList<Color>();
  if (every <= 0 || palette.empty()) marking.Fail("needs a colour, and \"every\" above 0");
  const auto at = [&](float x, float z) {
    // The height is taken at x = 0 for both sides, which keeps the strip level across.
    return Vec3(x, land.terrain.HeightAt(0, z) - (Layers - layer) * LayerGap, z);
  };

  const auto lanes = marking.Has("x") ? marking["x"].AsList<float>() : std::vector{0.f};
  std::map<int, MeshBuilder> chunks;
  size_t count = 0;
  for (float z = span.x; z < std::min(span.y, floor.Right()); z += every) {
    const Color color = palette[count++ % palette.size()];
    for (const float x : lanes) {
      chunks[ChunkAt(z)].Quad(at(x - half, z), at(x - half, z + length), at(x + half, z + length), at(x + half, z),
                              color);
    }
  }
  for (auto& [place, chunk] : chunks) {
    if (marking.Get("glow", false)) chunk.Glow();
    // Strips wider than 2 m are seen as far as the fog reaches, narrower ones for 400 m, unless
    // the marking says otherwise.
    land.scenery->Add(chunk.Build(), {}, marking.Get("range", half > 1 ? land.lighting.fogEnd : 400.f));
  }
}

}  // namespace

void PaintGround(Landscape& land) {
  const Data paint = land.look["ground"];
  PaintTerrain(land, paint);
  for (const Data& marking : paint.List("markings")) PaintMarking(land, marking);
}

}  // namespace content
