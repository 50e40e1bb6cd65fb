/*
 * Shapes natural scenery from lathes, balls and mounds, then colours it. A variant number picks a
 * palette entry, a size, a turn or a random seed, so the same number gives the same mesh again.
 * Deforming comes before any colouring by face or point, because that colouring reads the final
 * positions and normals. The builders are private to this file and reach the rest of the program
 * through the table that Nature() returns.
 */
#include "content/models/palette.h"
#include "content/models/props/prop_catalogue.h"
#include "engine/math/scalars.h"

namespace content::props {
namespace {

using namespace palette;
using engine::InverseLerp;
using engine::Lerp;

constexpr Color Needles[] = {Color::Hex(0x2e9e5b), Color::Hex(0x23865c), Color::Hex(0x43ad55)};
constexpr Color Leaves[] = {Color::Hex(0x62c445), Color::Hex(0x45ad4c), Color::Hex(0x94cf3e), Color::Hex(0xf5a733)};
constexpr Color Meadow = Color::Hex(0x7cc954);

MeshBuilder Conifer(int variant, bool snowy) {
  constexpr int Tiers = 3, Sides = 6;
  const float girth = 2.3f - 0.2f * variant;
  MeshBuilder tree;
  tree.Lathe({}, {{0.4f, -0.6f, Bark}, {0.3f, 1.6f}}, 4);
  for (int tier = 0; tier < Tiers; ++tier) {
    // A tier is 3.2 high but starts only 1.8 above the last one, so its skirt hides the top 1.4 of
    // the tier below. The radii go down through 1, 0.76 and 0.52 of the girth.
    const float base = 1.2f + tier * 1.8f, radius = girth * (1 - 0.24f * tier);
    const Color green = Needles[variant].Shaded(0.9f + 0.11f * tier);
    std::vector<MeshBuilder::Ring> profile = {{radius, base, green}, {0, base + 3.2f}};
    // The snow edge lies on the cone itself: 0.77 of 3.2 is 24% of the way up, where the radius is
    // down to 76%. It has to go in before the underside ring does, while begin() + 1 still means
    // just after the rim.
    if (snowy) profile.insert(profile.begin() + 1, {radius * 0.76f, base + 0.77f, Snow});
    if (tier == 0) profile.insert(profile.begin(), {0, base + 0.3f, green.Shaded(0.7f)});
    tree.Lathe({{}, {0, 30.f * tier, 0}}, profile, Sides);
  }
  return tree;
}

// Each ball is a centre in x, y, z and a radius in w. Its turn comes from its centre, so
// neighbours show different facets, and higher balls are lighter: at y = 4.9 the shade is 0.86 +
// 0.196, about 1.06.
MeshBuilder Foliage(int variant, std::initializer_list<engine::Vec4> balls) {
  MeshBuilder leaves;
  for (const engine::Vec4& ball : balls)
    leaves.Ball({Vec3(ball), {ball.x * 40, ball.y * 50.f + variant * 25, 0}}, ball.w,
                Leaves[variant].Shaded(0.86f + 0.04f * ball.y), 0);
  return Dapple(leaves);
}

MeshBuilder Tree(int variant) {
  // The trunk joins after the dappling and so keeps its plain colour. Its top at 3.2 is hidden in
  // the main ball, which reaches down to 2.4.
  return Foliage(variant, {{0, 4.9f, 0, 2.5f}, {1.5f, 3.6f, 0.5f, 1.6f}, {-1.3f, 3.7f, -0.7f, 1.7f}})
      .Lathe({}, {{0.45f, -0.5f, Bark}, {0.25f, 3.2f}}, 5);
}

MeshBuilder Bush(int variant) { return Foliage(variant, {{0, 0.5f, 0, 1}, {0.9f, 0.3f, 0.2f, 0.7f}}); }

MeshBuilder Flowers(int variant) {
  constexpr Color Petals[] = {White, Yellow, Pink};
  MeshBuilder patch;
  engine::RandomStream random(variant);
  for (int i = 0; i < 6; ++i) {
    const Vec2 place = random.InsideUnitCircle() * 1.4f;
    patch.Lathe({{place.x, 0, place.y}}, {{0, -0.1f, Leaves[1]}, {0.2f, 0.3f, Petals[variant]}, {0, 0.38f}}, 4);
  }
  return patch;
}

MeshBuilder Rock(int variant) {
  MeshBuilder rock;
  rock.Ball({{0, 0.6f, 0}, {0, 40.f * variant, 0}, {1.1f + 0.1f * variant, 0.95f, 1}}, 1.4f, Stone, 0)
      .Ball({{1.3f, 0.1f, -0.6f}, {30, 0, 20}}, 0.7f, Stone, 0);
  return Dapple(Roughen(rock, 0.2f, variant));
}

MeshBuilder SnowyRock(int variant) {
  // 0.55 takes in faces tilted up to about 57 degrees from level. The snow goes on after Rock()
  // has dappled the stone, so it stays even.
  return Rock(variant).RecolorFaces([](Vec3, Vec3 normal, Color color) { return normal.y > 0.55f ? Snow : color; });
}

/// A rough cone of triangles whose height follows `profile` from the rim (0) to the middle (1).
MeshBuilder Mound(float radius, float height, int rings, int sides, float roughness, int seed,
                  float (*profile)(float)) {
  // A corner follows from its grid indices alone, so triangles that share it agree on its place,
  // and side % sides closes the seam. Each ring is twisted by half a side against the one outside
  // it.
  const auto point = [&](int ring, int side) {
    const float inwards = static_cast<float>(ring) / rings,
                angle = 2 * engine::Pi * (side % sides + 0.5f * ring) / sides;
    const Vec3 key(ring, side % sides, 0);
    // Adding ring / 2 makes up for that twist, so the key keeps to one direction up the slope, and
    // sides share a ridge or gully in pairs. The 1 in z keeps these keys apart from `key`, which
    // has 0 there.
    const float ridge = Hash({0, (side % sides + ring / 2) % sides / 2, 1}, seed) - 0.5f;
    const float reach = radius * (1 - inwards) * (1 + roughness * (Hash(key, seed) - 0.5f + 1.5f * ridge));
    // The middle ring has no reach, so its corners must agree on the height as well to meet in one
    // point. The rim has no bump either and stays level.
    const float bump = ring == 0 || ring == rings ? 0 : roughness * 0.4f * (Hash(key, seed + 99) - 0.5f);
    return Vec3(std::sin(angle) * reach, height * (profile(inwards) + bump), std::cos(angle) * reach);
  };
  MeshBuilder mound;
  for (int ring = 0; ring < rings; ++ring) {
    for (int side = 0; side < sides; ++side) {
      mound.Triangle(point(ring, side), point(ring, side + 1), point(ring + 1, side), {});
      mound.Triangle(point(ring, side + 1), point(ring + 1, side + 1), point(ring + 1, side), {});
    }
  }
  return mound;
}

MeshBuilder Mountain(int variant) {
  constexpr float Height = 300;
  const auto steep = [](float t) { return t * (0.6f + 0.4f * t); };
  MeshBuilder range = Mound(270, Height, 6, 11, 0.3f, variant, steep);
  range.Append(Mound(160, 190, 4, 8, 0.3f, variant + 10, steep), {{140, 0, -40.f + 40 * variant}});
  range.RecolorFaces([](Vec3 centre, Vec3 normal, Color) {
    // The hash shifts the borders by up to 0.06 of Height, or 18 units, so snow begins around 138
    // and rock around 42. The lower peak is measured against the same Height, which gives both one
    // snow line.
    const float level = centre.y / Height + 0.12f * (Hash(centre) - 0.5f);
    const Color color = level > 0.46f ? Snow : level > 0.14f ? Color::Hex(0x8590b4) : Color::Hex(0x4c9f6c);
    return Lerp(color, color * Color::Hex(0xb4c6f0), 0.5f + 0.6f * normal.x);
  });
  return Dapple(range, 0.04f);
}

MeshBuilder Hill(int variant) {
  // With the usual cubic SmoothStep the rim comes out at about 0.061 - 0.06, practically ground
  // level, and it is already climbing there because the curve is entered at 0.15.
  MeshBuilder hill = Mound(120, 40, 4, 11, 0.16f, variant,
                           [](float t) { return engine::SmoothStep(0, 1, 0.15f + 0.85f * t) - 0.06f; });
  hill.RecolorFaces([](Vec3 centre, Vec3, Color) { return Lerp(Meadow.Shaded(0.82f), Meadow, centre.y / 30); });
  return Dapple(hill, 0.04f);
}

MeshBuilder Cloud(int variant) {
  engine::RandomStream random(variant + 5);
  MeshBuilder cloud;
  for (const float x : {-14.f, -5.f, 5.f, 15.f}) {
    const float radius = 12.5f - 0.5f * std::abs(x) + random.Range(-2.f, 2.f);
    cloud.Ball({{x, radius * 0.6f - 4.5f, random.Range(-5.f, 5.f)}, {0, x * 9, 0}, {1, 0.9f, 1}}, radius, {}, 1);
  }
  // Below -3 only 12% of the depth is kept, so -8 becomes -3.6: the base looks flat but its points
  // do not all fall into one plane. Points above -3 stay where they are.
  cloud.Deform([](Vec3 point) { return Vec3(point.x, std::max(point.y, -3.f + 0.12f * (point.y + 3)), point.z); });
  // Lit from above once and for all: sunlight alone would leave its underside grey.
  return cloud.Glow().Recolor(
      [](Vec3 point, Color) { return Lerp(Color::Hex(0xcfe0f7), Color(), InverseLerp(-4, 7, point.y)); });
}

MeshBuilder HayBale(int) {
  constexpr Color Hay = Color::Hex(0xf2c94c);
  // The quarter turn about z lays the axis along x, and the lift by 0.7, about the bale's radius,
  // rests it on the ground.
  return MeshBuilder().Lathe({{0, 0.7f, 0}, {0, 0, 90}},
                             {{0, -0.6f, Hay.Shaded(0.8f)},
                              {0.35f, -0.6f, Hay.Shaded(0.92f)},
                              {0.7f, -0.55f, Hay},
                              {0.72f, -0.08f, Bark},
                              {0.72f, 0.02f, Hay},
                              {0.7f, 0.55f, Hay.Shaded(0.92f)},
                              {0.35f, 0.6f, Hay.Shaded(0.8f)},
                              {0, 0.6f}},
                             9);
}

MeshBuilder LogPile(int) {
  MeshBuilder pile;
  for (const Vec2& end : {Vec2(-0.7f, 0.35f), Vec2(0, 0.35f), Vec2(0.7f, 0.35f), Vec2(-0.35f, 0.95f),
                          Vec2(0.35f, 0.95f), Vec2(0, 1.55f)}) {
    // The quarter turn about x lays the log along z. The hash of its place slides it by up to 0.3,
    // so the ends of the pile are uneven.
    pile.Lathe({{end, 0.3f * Hash({end, 0})}, {90, 0, 0}},
               {{0, -1.6f, Wood}, {0.37f, -1.6f, Bark}, {0.37f, 1.4f, Wood}, {0, 1.4f}}, 6);
  }
  return pile;
}

}  // namespace

std::vector<Recipe> Nature() {
  // A variant count must not exceed the arrays its builder indexes: Needles and Petals hold three
  // colours, Leaves four. Without a count, Recipe's default of one applies.
  return {{"pine", [](int variant) { return Conifer(variant, false); }, 3},
          {"snowy_pine", [](int variant) { return Conifer(variant, true); }, 3},
          {"tree", Tree, 4},
          {"bush", Bush, 3},
          {"flowers", Flowers, 3},
          {"rock", Rock, 3},
          {"snowy_rock", SnowyRock, 3},
          {"mountain", Mountain, 3},
          {"hill", Hill, 3},
          {"cloud", Cloud, 3},
          {"hay_bale", HayBale},
          {"log_pile", LogPile}};
}

}  // namespace content::props
