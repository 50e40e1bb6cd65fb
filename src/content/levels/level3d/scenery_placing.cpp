/*
 * Fills the landscape's scenery and backdrop lists from its level and look data. PlaceSigns sets
 * up gates with their lines and the distance boards, and PlaceScenery handles the free entries.
 * Both read heights or places from the terrain, so it must be complete before they run.
 */
#include "content/levels/level3d/landscape.h"
#include "content/levels/level3d/landscape_painting.h"
#include "content/levels/level3d/placement.h"
#include "content/models/prop_models.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

using namespace engine;

namespace content {
namespace {

/// A thing is drawn up to this many times its size away, unless its entry says otherwise.
constexpr float RangePerSize = 45;
constexpr float BoardRange = 200;

void PlaceGates(Landscape& land, const Data& signs) {
  const Vec2 size = signs["gateSize"].As<Vec2>();
  const auto gateColors = signs["gateColors"].AsList<Color>();
  const auto gates = land.level["gates"].AsList<float>();
  if (gateColors.size() < gates.size()) signs["gateColors"].Fail("needs a colour for each gate");
  for (size_t i = 0; i < gates.size(); ++i) {
    const Vec3 foot(0, land.terrain.HeightAt(0, gates[i]), gates[i]);
    land.scenery->Add(PropModels::Gate(size.x, size.y, static_cast<int>(i) + 1, gateColors[i]), {foot});

    // A chequered line, which shows from high up.
    constexpr int Squares = 28;
    // The line is two squares deep, centred on the gate: a gate 14 m wide gives squares of 0.5 m.
    const float square = size.x / Squares;
    MeshBuilder line;
    for (int cell = 0; cell < 2 * Squares; ++cell) {
      const int column = cell / 2, row = cell % 2;
      const auto corner = [&](int right, int ahead) {
        const float z = foot.z + (row + ahead - 1) * square;
        // The height is taken at the middle for the whole width, so each row lies level from side
        // to side. The small lift keeps it from flickering against the ground.
        return Vec3((column + right) * square - size.x / 2, land.terrain.HeightAt(0, z) + 0.025f, z);
      };
      line.Quad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0),
                (column + row) % 2 ? colors::White : gateColors[i]);
    }
    land.scenery->Add(line.Glow().Build());
  }
}

void PlaceDistanceBoards(Landscape& land, const Data& signs) {
  const float x = signs["boardX"].As<float>(), scale = signs.Get("boardScale", 1.f);
  const auto gates = land.level["gates"].AsList<float>();
  // Boards stand every 50 m up to 1000 m, then at 1250, 1500 and so on. Distances count from the
  // track's lip, not from z = 0, hence the separate test of whether the floor spans z.
  for (int metres = 50; metres < land.terrain.Floor().Right(); metres += metres < 1000 ? 50 : 250) {
    const float z = land.track.Lip().z + metres;
    const bool atGate = std::ranges::any_of(gates, [&](float gate) { return std::abs(gate - z) < 8; });
    if (atGate || !land.terrain.Floor().Spans(z) || land.WaterLevelAt(x, z)) continue;
    const auto board = PropModels::DistanceBoard(metres);
    for (const float side : {-1.f, 1.f}) {
      const Vec3 foot(side * x, land.terrain.HeightAt(side * x, z), z);
      land.scenery->Add(board, {foot, {0, side * 25, 0}, Vec3(scale)}, BoardRange);
    }
  }
}

}  // namespace

void PlaceSigns(Landscape& land) {
  // A level without gates gets no distance boards either, and its look needs no "signs".
  if (!land.level.Has("gates")) return;
  PlaceGates(land, land.look["signs"]);
  PlaceDistanceBoards(land, land.look["signs"]);
}

void PlaceScenery(Landscape& land) {
  uint64_t seed = 0;
  for (const Data& entry : land.look.List("scenery")) {
    RandomStream dice(++seed);
    const Color tint = entry.Get("tint", colors::White);
    // Null makes the list fall back on the lit material.
    const Material* material = entry.Get("glow", false) ? Material::Unlit().get() : nullptr;
    for (const auto& [pose, mesh] : ReadPlacements(entry, land, dice)) {
      if (!mesh) entry.Fail("needs a model");
      // The longest side after scaling sets the range: something 4 m tall is drawn up to 180 m
      // away.
      const Vec3 size = mesh->LocalBounds().Size() * pose.scale;
      land.scenery->Add(mesh, pose, entry.Get("range", RangePerSize * std::max({size.x, size.y, size.z})), tint,
                        material);
    }
  }
  for (const Data& entry : land.look.List("backdrop")) {
    const Pose pose{entry.Get("at", Vec3(0)), entry.Get("angles", Vec3(0)), Vec3(entry["scale"].As<float>())};
    land.backdrop->Add(ReadModel(entry["model"], entry.Get("variant", 0)), pose, 0, entry.Get("tint", colors::White),
                       Material::Distant().get());
  }
}

}  // namespace content
