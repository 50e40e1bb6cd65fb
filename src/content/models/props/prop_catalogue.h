#pragma once

#include <string_view>
#include <vector>

#include "content/models/mesh_builder.h"
#include "engine/math/random.h"

namespace content::props {

/// How to build one kind of prop.
struct Recipe {
  std::string_view kind;
  MeshBuilder (*build)(int variant);
  int variants = 1;
};

std::vector<Recipe> Nature();
std::vector<Recipe> Village();
std::vector<Recipe> Figures();
std::vector<Recipe> Trackside();
std::vector<Recipe> Motorway();
std::vector<Recipe> Stadium();
std::vector<Recipe> Space();
std::vector<Recipe> Seaside();

// What several of them use.

/// 0..1, always the same for the same place and seed.
float Hash(Vec3 point, int seed = 0);
/// Nudges every corner by up to `amount` along each axis, keeping the faces joined.
MeshBuilder& Roughen(MeshBuilder& mesh, float amount, int seed);
/// Makes each face a little lighter or darker, so that facets show in flat light.
MeshBuilder& Dapple(MeshBuilder& mesh, float amount = 0.06f);
/// A rectangle facing -z.
MeshBuilder Panel(Vec3 centre, Vec2 size, Color color);
/// A box standing on `base`, without the underside that nobody sees.
MeshBuilder Block(Vec3 base, Vec3 size, Color color);
/// Appends it `count` times, evenly turned about y.
void AppendAround(MeshBuilder& mesh, const MeshBuilder& piece, int count);
/// A plump five-pointed star round the origin, facing along z.
MeshBuilder GoldStar(float radius);

}  // namespace content::props
