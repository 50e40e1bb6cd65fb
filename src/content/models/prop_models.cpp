/*
 * Looks up props by kind and builds their meshes on demand. The catalogue gathers the recipes of
 * each group once, on first use; Find then runs a recipe the first time a variant is asked for and
 * shares that mesh from then on. DistanceBoard and Gate skip the catalogue and build a new mesh on
 * each call, as their measurements come from the caller.
 */
#include "content/models/prop_models.h"

#include <map>
#include <string>

#include "content/models/palette.h"
#include "content/models/props/prop_catalogue.h"
#include "engine/render/mesh.h"

namespace content {
namespace {

using namespace palette;
using props::Block;
using props::Panel;

struct Entry {
  props::Recipe recipe;
  // One slot for each variant, null until Find fills it.
  std::vector<PropModels::MeshPtr> built;
};

std::map<std::string_view, Entry>& Catalogue() {
  static auto catalogue = [] {
    using namespace props;
    std::map<std::string_view, Entry> entries;
    for (const auto& group : {Nature(), Village(), Figures(), Trackside(), Motorway(), Stadium(), Space(), Seaside()}) {
      // Keys are views, so the text of a kind must outlive the map, as a string literal does. If
      // two recipes share a kind, the later one replaces the earlier.
      for (const Recipe& recipe : group)
        entries[recipe.kind] = {recipe, std::vector<PropModels::MeshPtr>(recipe.variants)};
    }
    return entries;
  }();
  return catalogue;
}

/// Two rows of squares, facing -z round the origin.
MeshBuilder Chequers(Vec2 size) {
  // A square is half the banner high, and rounding the column count down stretches the squares to
  // fill the width: 3 by 1.8 gives 3 columns, each 1 wide and 0.9 high.
  const int columns = std::max(static_cast<int>(2 * size.x / size.y), 1);
  const Vec2 square = size / Vec2(columns, 2);
  MeshBuilder banner;
  for (int i = 0; i < 2 * columns; ++i) {
    const int column = i / 2, row = i % 2;
    banner.Append(
        Panel({(Vec2(column, row) + 0.5f) * square - size / 2.f, 0}, square, (column + row) % 2 ? Ink : White));
  }
  return banner.Glow();
}

}  // namespace

PropModels::MeshPtr PropModels::Find(std::string_view kind, int variant) {
  const auto found = Catalogue().find(kind);
  if (found == Catalogue().end()) return nullptr;
  auto& [recipe, built] = found->second;
  // Recipes get an index already in range, so they may use it to index their tables. A negative
  // number wraps through unsigned: with 3 variants, -1 becomes 4294967295 % 3 = 0. A recipe needs
  // at least one variant, or this divides by 0.
  const int index = static_cast<int>(static_cast<unsigned>(variant) % built.size());
  if (!built[index]) built[index] = recipe.build(index).Build();
  return built[index];
}

int PropModels::VariantCount(std::string_view kind) {
  return Catalogue().contains(kind) ? Catalogue().at(kind).recipe.variants : 0;
}

// In alphabetical order, as the map sorts its keys.
std::vector<std::string_view> PropModels::Kinds() {
  std::vector<std::string_view> kinds;
  for (const auto& [kind, entry] : Catalogue()) kinds.push_back(kind);
  return kinds;
}

PropModels::MeshPtr PropModels::DistanceBoard(int metres) {
  constexpr float Middle = 3.6f, Height = 2.4f;
  MeshBuilder text, board;
  text.Digits({{0, Middle, -0.24f}}, std::to_string(metres) + " m", 1.4f, White);
  // Measured while the builder holds nothing but the text; the blue panel, which is sized from it,
  // joins afterwards.
  const float width = text.Bounds().Size().x + 1.1f;
  props::AppendAround(
      board, text.Append(Panel({0, Middle, -0.18f}, Vec2(width, Height) - 0.3f, Color::Hex(0x2570d0))).Glow(), 2);
  // The front of the board is at z -0.12, with the panel at -0.18 and the text at -0.24, so that
  // the layers do not share a plane.
  return board.Box({{0, Middle, 0}}, {width, Height, 0.24f}, White)
      .AppendPair(Block({width * 0.33f, -1, 0}, {0.22f, Middle, 0.2f}, Steel))
      .Build();
}

PropModels::MeshPtr PropModels::Gate(float width, float height, int stars, Color color) {
  constexpr int Bands = 6;
  // Half a post is added to x so that the posts' inner faces stand at width / 2. A width of 16
  // gives posts of 1, a beam 2 high and x = 8.5, with the inner face at 8.
  const float post = 0.6f + width * 0.025f, beam = post * 2, top = height + beam, x = (width + post) / 2;
  MeshBuilder pillar = Block({x, -2, 0}, {post * 1.5f, 2 + post, post * 1.5f}, Slate), face, gate;
  for (int band = 0; band < Bands; ++band)
    pillar.Append(Block({x, height * band / Bands, 0}, {post, height / Bands, post}, band % 2 ? color : White));
  pillar.Append(MeshBuilder().Ball({{x, top + post * 0.45f, 0}}, post * 0.55f, Yellow, 0).Glow());
  gate.AppendPair(pillar).Box({{0, height + beam / 2, 0}}, {width + 2.6f * post, beam, post * 1.2f}, color,
                              post * 0.2f);

  // The beam's front is at 0.6 of a post, so 0.7 puts the decoration just before it.
  const Vec3 middle(0, height + beam / 2, -post * 0.7f);
  if (stars == 0) face.Append(Chequers({width, beam * 0.72f}), {middle});
  for (int star = 0; star < stars; ++star) {
    // Centres the row: three stars sit at -1, 0 and 1 steps, two at -0.5 and 0.5.
    face.Append(props::GoldStar(beam * 0.85f), {middle + Vec3((star - (stars - 1) / 2.f) * beam * 1.75f, 0, 0)});
  }
  props::AppendAround(gate, face, 2);
  return gate.Build();
}

}  // namespace content
