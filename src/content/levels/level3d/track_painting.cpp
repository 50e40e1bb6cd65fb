/*
 * Builds the track's meshes piece by piece along z, from its right end back to the left. Plain
 * surfaces gather in one builder and lines, arrows and kerbs in another, which alone may glow.
 * Every few pieces both are joined and moved into the scenery list as one chunk, so that chunks
 * out of view can be skipped.
 */
#include "content/levels/level3d/landscape.h"
#include "content/levels/level3d/landscape_painting.h"

using namespace engine;

namespace content {
namespace {

/// Metres along z of one piece of road; kerbs change colour with every other one.
constexpr float PieceLength = 2;
constexpr int PiecesInChunk = 12;
constexpr float KerbWidth = 0.7f, KerbHeight = 0.45f, DeckDepth = 1.1f;
constexpr float PaintLift = 0.015f;

class TrackPainter {
 public:
  explicit TrackPainter(Landscape& land)
      : land(land),
        track(land.track),
        style(land.look["track"]),
        half(track.width / 2),
        road(style["road"].As<Color>()),
        line(style["line"].As<Color>()),
        ramp(style["ramp"].As<Color>()),
        arrows(style["arrows"].As<Color>()),
        side(style["side"].As<Color>()),
        pillars(style.Get("pillars", colors::Clear)),
        kerbs{style["kerb"].As<Color>(), style["kerbStripe"].As<Color>()} {}

  void Paint() {
    // Counting from the right leaves any short piece at the left end: 45 m make 23 pieces, the
    // last 1 m long.
    const int pieces = CeilToInt((track.profile.Right() - track.profile.Left()) / PieceLength);
    for (int piece = 0; piece < pieces; ++piece) {
      const float end = track.profile.Right() - piece * PieceLength;
      const float start = std::max(end - PieceLength, track.profile.Left());
      PaintRoad(piece, start, end);
      PaintEdges(piece, start, end);
      if (piece % 6 == 0 && pillars.a > 0) AddTrestle(start);
      if (piece == 0) CloseEnd(end, 1);
      if (piece == pieces - 1) CloseEnd(start, -1);
      // The second test saves the last chunk when it is not full.
      if ((piece + 1) % PiecesInChunk == 0 || piece == pieces - 1) Flush();
    }
  }

 private:
  Vec3 At(float x, float z, float lift = 0) const { return track.PointAt(z) + Vec3(x, lift, 0); }

  /// Part of the cross-section, drawn along the piece. Its front is on the left of the way from `a` to `b`.
  void Sweep(MeshBuilder& mesh, Vec2 a, Vec2 b, float start, float end, Color color) const {
    mesh.Quad(At(a.x, start, a.y), At(a.x, end, a.y), At(b.x, end, b.y), At(b.x, start, b.y), color);
  }

  void PaintRoad(int piece, float start, float end) {
    const bool onRamp = start >= track.rampStart;
    Sweep(solid, {-half, 0}, {half, 0}, start, end, (onRamp ? ramp : road).Shaded(piece / 4 % 2 ? 1 : 0.95f));
    if (!onRamp) {
      for (const float x : {-half + 0.5f, 0.f, half - 0.5f}) {
        // The edge lines run through, while the middle one shows for two pieces in four: 4 m on, 4
        // m off.
        if (x != 0 || piece % 4 < 2) Sweep(bright, {x - 0.12f, PaintLift}, {x + 0.12f, PaintLift}, start, end, line);
      }
    } else if (piece % 2 == 1) {
      // One wing of an arrow that points towards greater z; AppendPair adds its mirror image.
      const float reach = half * 0.75f, thickness = PieceLength * 0.6f, lift = 4 * PaintLift;
      MeshBuilder wing;
      wing.Quad(At(0, end, lift), At(0, end + thickness, lift), At(reach, start + thickness, lift),
                At(reach, start, lift), arrows);
      bright.AppendPair(wing);
    }
  }

  void PaintEdges(int piece, float start, float end) {
    const float outer = half + KerbWidth;
    MeshBuilder kerb, flank;
    Sweep(kerb, {half, 0}, {half + 0.15f, KerbHeight}, start, end, kerbs[piece / 2 % 2]);
    Sweep(kerb, {half + 0.15f, KerbHeight}, {outer, KerbHeight}, start, end, kerbs[piece / 2 % 2]);
    Sweep(flank, {outer, KerbHeight}, {outer, -DeckDepth}, start, end, side);
    bright.AppendPair(kerb);
    solid.AppendPair(flank);
    Sweep(solid, {outer, -DeckDepth}, {-outer, -DeckDepth}, start, end, side);
  }

  void CloseEnd(float z, float direction) {
    // Set back by half its thickness, so that its outer face is flush with the end.
    solid.Box({At(0, z - direction * 0.1f, -DeckDepth / 2 - 0.05f)}, {2 * (half + KerbWidth), DeckDepth, 0.2f}, side);
  }

  void AddTrestle(float z) {
    const Vec3 top = At(half - 0.4f, z, -DeckDepth / 2);
    // Sunk 1 m into the ground to leave no gap. The next test therefore skips legs that would show
    // less than 0.5 m.
    const Vec3 foot(top.x, land.terrain.HeightAt(top.x, z) - 1, z);
    if (top.y - foot.y < 1.5f) return;
    MeshBuilder leg;
    leg.Beam(foot, top, 0.9f, pillars);
    // Storeys are about as tall as the road is wide: 17 m over a road of 8 m gives two. Below half
    // a width there are none, and so no braces.
    const int storeys = RoundToInt((top.y - foot.y) / track.width);
    for (int i = 0; i < storeys; ++i) {
      const Vec3 low = Lerp(foot, top, float(i) / storeys), high = Lerp(foot, top, float(i + 1) / storeys);
      // Negating x takes the brace to the opposite leg, which works because the track is centred
      // on x = 0.
      leg.Beam(low, high * Vec3(-1, 1, 1), 0.35f, pillars.Shaded(0.9f));
    }
    solid.AppendPair(leg);
  }

  void Flush() {
    if (style.Get("glow", false)) bright.Glow();
    land.scenery->Add(solid.Append(bright).Build(), {}, land.lighting.fogEnd);
    solid = bright = {};
  }

  // Members are initialised in this order: the half width reads the track and the colours read the
  // style, so those two must stay above them.
  Landscape& land;
  const Track3D& track;
  Data style;
  float half;
  Color road, line, ramp, arrows, side, pillars;
  std::array<Color, 2> kerbs;
  MeshBuilder solid, bright;
};

}  // namespace

void PaintTrack(Landscape& land) { TrackPainter(land).Paint(); }

}  // namespace content
