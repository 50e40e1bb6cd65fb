/*
 * Checks meshes that are built in code: solids must be closed and face outwards, cutting must keep
 * a solid whole, and props and cars must have usable meshes. Volume condenses the shape into one
 * number, which goes wrong when a face is missing or turned round. IsSound asks for less: a mesh
 * that exists, has indices and holds finite positions and normals.
 */
#include <gtest/gtest.h>

#include "content/cars/car_description.h"
#include "content/models/car_model.h"
#include "content/models/outlines.h"
#include "content/models/prop_models.h"
#include "content/models/region.h"
#include "engine/math/scalars.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

using namespace content;
using namespace engine;

namespace {

/// Right only for a closed mesh whose faces all look outwards.
float Volume(const MeshBuilder& builder) {
  const auto mesh = builder.Build();
  const auto corner = [&](std::size_t i) { return mesh->Vertices()[mesh->Indices()[i]].position; };
  // Each triangle forms a tetrahedron with the origin, whose signed volume is a · (b × c) / 6. In
  // a closed mesh the parts outside the solid cancel, so it need not contain the origin; with all
  // faces turned inwards the sum would be negative.
  float volume = 0;
  for (std::size_t i = 0; i < mesh->Indices().size(); i += 3)
    volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
  return volume;
}

bool IsSound(const std::shared_ptr<const Mesh>& mesh) {
  return mesh && !mesh->Indices().empty() && std::ranges::all_of(mesh->Vertices(), [](const Vertex& vertex) {
           return IsFinite(vertex.position) && IsFinite(vertex.normal);
         });
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  // The scale of -1 mirrors the solid and thereby reverses its triangles. Unless the builder turns
  // them back, the first box would come out at -6.
  const Pose pose{{1, 2, 3}, {20, 30, 40}, {-1, 1, 1}};
  // The L covers 2 * 1 + 1 * 1 = 3, so extruding it by 2 gives 6.
  const Outline counterClockwiseL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  EXPECT_NEAR(Volume(MeshBuilder().Box(pose, {1, 2, 3}, {})), 6, 1e-3f);
  // Bevelling takes 0.1² / 2 = 0.005 off each unit of edge. The 24 units lose 0.12, a little less
  // because the cuts overlap at the corners.
  EXPECT_NEAR(Volume(MeshBuilder().Box(pose, {1, 2, 3}, {}, 0.1f)), 5.885f, 0.01f);
  // The ends are 3 and 4 apart in y and z, so the beam is 5 long with a cross-section of 1.
  EXPECT_NEAR(Volume(MeshBuilder().Beam({1, 1, 1}, {1, 4, 5}, 1, {})), 5, 1e-3f);
  // Four sides on radius 1 make a square of area 2. The other end has radius 0, which leaves a
  // pyramid of height 3: 2 * 3 / 3 = 2.
  EXPECT_NEAR(Volume(MeshBuilder().Cylinder({1, 1, 1}, {4, 1, 1}, 1, {}, 4, 0)), 2, 1e-3f);
  EXPECT_NEAR(Volume(MeshBuilder().Lathe(pose, {{0, 0}, {1, 0}, {1, 2}, {0, 2}}, 4)), 4, 1e-3f);
  EXPECT_NEAR(Volume(MeshBuilder().Extrude(pose, counterClockwiseL, 2, {})), 6, 1e-3f);
  EXPECT_NEAR(Volume(MeshBuilder().Ball(pose, 1, {}, 3)), 4 * Pi / 3, 0.05f);
}

TEST(MeshBuilder, CuttingLosesNothingAndTakesOnlyTheRegion) {
  MeshBuilder box;
  box.Box({}, Vec3(2), {});
  // The circle of four corners is a diamond of area 0.5, and the limit in x keeps the cut off the
  // opposite face.
  const MeshBuilder patch = box.Cut(Region::FromSide(outlines::Circle({}, 0.5f, 4)).X(0));
  EXPECT_LT(Distance(patch.Bounds().min, {1, -0.5f, -0.5f}), 1e-5f);
  // The patch is flat, not closed, so Volume gives the pyramid between it and the origin, of
  // height 1: 0.5 / 3.
  EXPECT_NEAR(Volume(patch), 0.5f / 3, 1e-4f);
  // Cut has taken the patch out of the box, and putting it back restores the full 2³ = 8.
  EXPECT_NEAR(Volume(box.Append(patch)), 8, 1e-4f);
}

TEST(Models, EveryPropIsSound) {
  for (const std::string_view kind : PropModels::Kinds()) {
    // Starting at -1 means that a kind with no variants is still looked up once.
    for (int variant = -1; variant < PropModels::VariantCount(kind); ++variant)
      EXPECT_TRUE(IsSound(PropModels::Find(kind, variant))) << kind;
  }
  EXPECT_TRUE(IsSound(PropModels::DistanceBoard(1234567890)));
  EXPECT_FALSE(PropModels::Find("unicorn"));
}

TEST(Models, EveryCarHasAPictureLoosePanelsAndDentsThatGoInwards) {
  // The order has to match that of the body's blend shapes, as both are indexed by the dent's
  // number.
  const Vec3 outwards[CarModel::DentCount] = {axis::Forward, -axis::Right, -axis::Forward, axis::Right, axis::Up};
  for (const CarDescription& car : CarDescription::All()) {
    SCOPED_TRACE(car.id);
    const CarModel& model = CarModel::Of(car);
    EXPECT_TRUE(Sprite::Exists(car.PictureName()));
    for (const auto& mesh : {model.body, model.wheel, model.headlights, model.brakeLights, model.headlightBeams})
      EXPECT_TRUE(IsSound(mesh));
    for (const CarModel::Part& part : model.parts) EXPECT_TRUE(IsSound(part.mesh)) << part.name;
    for (const auto kind : {CarModel::Part::Kind::Bonnet, CarModel::Part::Kind::Door, CarModel::Part::Kind::Boot}) {
      EXPECT_GT(std::ranges::count(model.parts, kind, &CarModel::Part::kind), 0);
    }
    for (int dent = 0; dent < CarModel::DentCount; ++dent) {
      const auto& offsets = model.body->BlendShapes().at(dent).positionOffsets;
      // The vertex that moves furthest stands for the dent, and it has to go more than 0.05
      // against the outward direction.
      EXPECT_LT(Dot(std::ranges::max(offsets, {}, [](Vec3 offset) { return Length(offset); }), outwards[dent]), -0.05f)
          << dent;
    }
  }
}

}  // namespace
