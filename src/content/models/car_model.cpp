/*
 * Turns a car description into finished meshes and puts them into scenes. Build runs a Coachwork
 * through BuildCarStyle, then hands its shell and loose pieces to a Finisher, which shades them,
 * joins paint and glass into one mesh of two sections and adds the dents. CarModel::Of keeps the
 * results by car id, so Build runs once for an id. The section order made in Finish and the
 * material order in PaintAndGlass must agree.
 */
#include "content/models/car_model.h"

#include <map>

#include "content/models/cars/car_accessories.h"
#include "content/models/cars/car_styles.h"
#include "content/models/cars/coachwork.h"
#include "content/models/cars/dents.h"
#include "content/models/palette.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace content {
namespace {

using engine::Material;
using engine::MeshRenderer;

std::shared_ptr<Material> Glossy(std::string name, float specular, float reflectivity) {
  auto material = std::make_shared<Material>(engine::Shader::Find("CustomMobile/Universal"), std::move(name));
  for (const char* keyword : {"LIGHTING_BLINNPHONG", "USE_VC", "USE_SKYBOX"}) material->EnableKeyword(keyword);
  // The same choices as the material tools read them.
  for (const auto& [property, value] :
       {std::pair("_LightMode", 3), {"_ColorMode", 1}, {"_ReflMode", 1}, {"_FeatureMask", 9}, {"_LodLimit", 200}}) {
    material->SetInt(property, value);
  }
  // A little brighter than the scenery, to stand out from it.
  material->SetFloat("_Brighten", 0.16f);
  material->SetFloat("_Shininess", 48);
  material->SetFloat("_Specular", specular);
  material->SetFloat("_Reflectivity", reflectivity);
  return material;
}

// Paint for the first section and glass for the second, as Finish lays them out. The two are made
// on the first call and shared, so changing one here or at run time shows on every car.
const std::vector<std::shared_ptr<Material>>& PaintAndGlass() {
  static const std::vector materials = [] {
    const auto glass = Glossy("CarGlass", 1.2f, 0.6f);
    // Glass is blended over what lies behind it and writes no depth, so it belongs in the sorted
    // queue.
    glass->EnableKeyword("_ALPHAPREMULTIPLY_ON");
    glass->SetInt("_DstBlend", Material::OneMinusSourceAlpha);
    glass->SetInt("_ZWrite", 0);
    glass->SetInt("_BlendMode", 3);
    glass->renderQueue = Material::FirstSortedQueue;
    return std::vector{Glossy("CarPaint", 0.7f, 0.16f), glass};
  }();
  return materials;
}

/// Turns the workshop's pieces into meshes that dent.
class Finisher {
 public:
  // Keeps a reference to the car, so it must not outlive the description; the bounds are copied.
  Finisher(const CarDescription& car, const engine::Bounds& lowerBody) : car(car), lowerBody(lowerBody) {}

  // Shifts the geometry so that `origin` becomes the mesh's own zero, and passes `origin` on
  // because the dents are measured against the whole body.
  std::shared_ptr<engine::Mesh> Dented(const MeshBuilder& builder, Vec3 origin = {}) const {
    const auto mesh = MeshBuilder().Append(builder, {-origin}).Build();
    AddDents(*mesh, origin, lowerBody, car.roof);
    return mesh;
  }

  /// Paint that darkens towards the ground, then glass that lightens towards the sky as a second section.
  CarModel::MeshPtr Finish(Coachwork::Piece piece, Vec3 origin = {}) const {
    // Halfway from floor to belt the factor is 0.93. The piece came by value, so the caller's
    // colours stay as they were.
    piece.solid.Recolor([this](Vec3 point, Color color) {
      return color.Shaded(engine::Lerp(0.86f, 1.f, engine::InverseLerp(car.floor, car.belt, point.y)));
    });
    piece.glass.Recolor([this](Vec3 point, Color) {
      return engine::Lerp(Color::Hex(0x4a9be6, 0.5f), Color::Hex(0xc4ecff, 0.72f),
                          engine::InverseLerp(car.belt, car.roof, point.y));
    });
    // Must be counted before the glass is appended to the same builder: with 100 paint triangles,
    // the glass starts at index 300.
    const auto paintIndices = static_cast<std::uint32_t>(3 * piece.solid.TriangleCount());
    const auto mesh = Dented(piece.solid.Append(piece.glass), origin);
    mesh->SetSectionStarts({paintIndices});
    return mesh;
  }

 private:
  const CarDescription& car;
  engine::Bounds lowerBody;
};

CarModel Build(const CarDescription& car) {
  constexpr float BumperReach = 0.12f;
  Coachwork work(car);
  BuildCarStyle(work);

  CarModel model;
  // The style has to be built by now, since it fills in `work.cabin`. BumperReach equals the 0.12
  // by which FitBumpers lets the bar stand out.
  const float side = car.width / 2, cabinSide = side - work.cabin.insetTop;
  model.lowerBody = {{-side, car.floor, car.rear - BumperReach}, {side, car.belt, car.front + BumperReach}};
  model.cabin = {{-cabinSide, car.belt, (work.cabin.rearBase + work.cabin.rearTop) / 2},
                 {cabinSide, car.roof, (work.cabin.frontBase + work.cabin.frontTop) / 2}};

  const Finisher finisher(car, model.lowerBody);
  // Joined after the style has cut its panels, so that no panel took a piece of the fittings with
  // it.
  work.shell.solid.Append(work.fittings).Append(work.lining);
  model.body = finisher.Finish(work.shell);
  for (const auto& [name, kind, dent, piece] : work.parts) {
    // Measured on a copy, glass included. Finish takes this centre off the mesh and the part keeps
    // it as its position, so the piece placed there fills its hole again.
    const Vec3 centre = MeshBuilder(piece.solid).Append(piece.glass).Bounds().Center();
    model.parts.push_back({name, kind, dent, centre, finisher.Finish(piece, centre)});
  }
  model.headlights = finisher.Dented(work.headlights);
  model.brakeLights = finisher.Dented(work.brakeLights);
  model.wheel = car_accessories::Wheel(car).Build();
  model.wheelCentres = car.WheelCentres();
  if (!work.propeller.IsEmpty()) model.propeller = work.propeller.Build();
  model.propellerPosition = work.propellerPosition;

  engine::Bounds footprint = model.lowerBody;
  // A wheel's outer face lies half its width beyond the centre, on the side that the sign of x
  // gives, and may stand out past the body.
  for (const Vec3& wheel : model.wheelCentres)
    footprint.Encapsulate(wheel + Vec3(engine::Sign(wheel.x) * car.wheelWidth / 2, 0, 0));
  model.shadow = car_accessories::Shadow(footprint).Build();
  model.headlightBeams = car_accessories::HeadlightBeams(work.headlights.Bounds()).Build();
  model.boostFlame = car_accessories::BoostFlame(car.electric).Build();
  model.exhausts = work.exhausts;
  return model;
}

}  // namespace

const CarModel& CarModel::Of(const CarDescription& car) {
  static std::map<std::string, CarModel> models;
  // The id alone is compared, so two descriptions with one id share the model built first. Map
  // nodes stay put when others are added, which keeps returned references valid.
  const auto found = models.find(car.id);
  return (found != models.end() ? found : models.emplace(car.id, Build(car)).first)->second;
}

MeshRenderer& CarModel::AddCoachwork(engine::SceneObject& object, MeshPtr mesh) {
  auto& renderer = object.Add<MeshRenderer>(std::move(mesh));
  renderer.SetSharedMaterials(PaintAndGlass());
  return renderer;
}

// Leaves out the beams and the boost flame. The shadow lies at the parent's own height, so the
// parent belongs on the ground.
void CarModel::AddShowpiece(engine::SceneObject& parent) const {
  AddCoachwork(parent.AddChild("Body"), body);
  for (const Part& part : parts) AddCoachwork(parent.AddChild(part.name, part.position), part.mesh);
  for (const Vec3& centre : wheelCentres) parent.AddChild("Wheel", centre).Add<MeshRenderer>(wheel);
  if (propeller) parent.AddChild("Propeller", propellerPosition).Add<MeshRenderer>(propeller);
  parent.AddChild("Headlights").Add<MeshRenderer>(headlights, Material::Unlit());
  parent.AddChild("BrakeLights").Add<MeshRenderer>(brakeLights, Material::Unlit()).tint = palette::Red;
  parent.AddChild("Shadow").Add<MeshRenderer>(shadow, Material::Transparent());
}

}  // namespace content
