#include "content/levels/live_ops/drawn_ramp.h"

#include "content/levels/level3d/landscape.h"
#include "content/tuning/ramp_tuning.h"
#include "engine/physics3d/collision_mesh.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/ramp/drawed_ramp_controller.h"

using namespace engine;

namespace content {
namespace {

using ramp::PieceLength;

constexpr float DeckDepth = 0.9f, KerbWidth = 0.7f, KerbHeight = 0.45f;
constexpr int PiecesPerTrestle = 3;

/// Keeps its object upright under a piece of any slope, and stretches it down to the ground.
class Trestle : public Component {
 public:
  explicit Trestle(float groundHeight) : groundHeight(groundHeight) {}

 private:
  void OnLateFrame() override {
    Trans().SetRotation({});
    Trans().SetLocalScale({1, std::max(Trans().Position().y - groundHeight, 0.01f), 1});
  }

  float groundHeight;
};

/// From the origin along z, with its top at height 0.
std::shared_ptr<const Mesh> PieceMesh(const Data& style, float width, bool odd) {
  const auto color = [&](const char* key) { return style[key].As<Color>(); };
  const float half = width / 2, middle = PieceLength / 2, reach = half * 0.7f, lift = 0.03f;
  MeshBuilder side, arrow;
  side.Box({{half + KerbWidth / 2, (KerbHeight - DeckDepth) / 2, middle}},
           {KerbWidth, KerbHeight + DeckDepth, PieceLength}, color(odd ? "kerb" : "kerbStripe"));
  // A hinge covers the gap that opens between two pieces at a bend.
  side.Cylinder({half, -0.25f, 0}, {half + KerbWidth + 0.08f, -0.25f, 0}, 0.68f, color("kerb"));
  if (odd) {
    arrow.Quad({0, lift, 1.4f}, {0, lift, 2.4f}, {reach, lift, 1.1f}, {reach, lift, 0.1f}, color("arrows"));
  }
  return MeshBuilder()
      .Box({{0, -DeckDepth / 2, middle}}, {width, DeckDepth, PieceLength}, color("ramp").Shaded(odd ? 1 : 0.94f))
      .AppendPair(side)
      .AppendPair(arrow)
      .Build();
}

/// Only the top, and a little longer than the piece: a wheel would be kicked by a box's edge, or slip into a joint.
std::shared_ptr<const CollisionMesh> Surface(float width) {
  const float half = width / 2, from = -0.02f, to = PieceLength + 0.02f;
  return std::make_shared<CollisionMesh>(
      std::vector<Vec3>{{-half, 0, from}, {-half, 0, to}, {half, 0, to}, {half, 0, from}},
      std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
}

/// Two legs that hang one metre down from the origin.
std::shared_ptr<const Mesh> TrestleMesh(const Data& style, float width) {
  return MeshBuilder()
      .AppendPair(MeshBuilder().Box({{width / 2 - 0.5f, -0.5f, 0}}, {0.45f, 1, 0.45f}, style["pillars"].As<Color>()))
      .Build();
}

}  // namespace

SceneObject& AddDrawnRamp(const Level3D& site) {
  const Landscape& land = *site.land;
  const Data style = land.look["track"];
  const float width = land.track.width;
  const std::array meshes{PieceMesh(style, width, false), PieceMesh(style, width, true)};
  const auto surface = Surface(width);
  const auto legs = TrestleMesh(style, width);

  std::vector<SceneObject*> pieces{&site.root.AddChild("Drawn Ramp", land.track.Lip())};
  while (pieces.size() < ramp::Pieces) pieces.push_back(&pieces.back()->AddChild("Piece", {0, 0, PieceLength}));
  for (int i = 0; SceneObject * piece : pieces) {
    piece->Add<MeshRenderer>(meshes[i % 2]);
    piece->Add<MeshCollider3D>(surface);
    if (++i % PiecesPerTrestle != 0) continue;
    SceneObject& trestle = piece->AddChild("Trestle", {0, -DeckDepth / 2, PieceLength / 2});
    trestle.Add<MeshRenderer>(legs);
    trestle.Add<Trestle>(land.terrain.Floor().Lowest() - 1);
  }

  auto& controller = pieces.front()->Add<game::DrawedRampController>();
  controller.partsCount = ramp::Pieces;
  controller.jumpTriggerTrans = site.jumpTrigger->Trans();
  return *pieces.front();
}

}  // namespace content
