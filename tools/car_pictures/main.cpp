// Photographs each car's model for the interface: bake-car-pictures FOLDER writes FOLDER/<id>.png.
#include <filesystem>
#include <iostream>

#include "content/cars/car_description.h"
#include "content/models/car_model.h"
#include "content/models/showroom.h"
#include "engine/data/files.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

using namespace content;
using namespace engine;

namespace {

Image Photograph(const CarDescription& car) {
  constexpr int Width = 420, Height = 280;
  constexpr float Bearing = 52;
  constexpr float NearEndBias = 0.55f;  // The nose looks larger than the tail, so the middle of the picture is ahead.
  SceneObject& studio = SceneObject::Create("Studio");
  CarModel::Of(car).AddShowpiece(studio.AddChild("Car", {0, 0, -glm::mix(car.rear, car.front, NearEndBias)}));
  studio.FindChild("Shadow")->Trans().SetLocalScale(Vec3(0.82f));
  auto& camera = studio.AddChild("Camera").Add<Camera>();
  AimAtShowpiece(camera, car, Bearing, 1);

  // Drawn at twice the size and halved, for clean edges inside the outline too.
  RenderTexture picture(Width, Height);
  camera.targetTexture = RenderTexture::Create(2 * Width, 2 * Height, 24, 4);
  camera.Render();
  Renderer::Blit(*camera.targetTexture, &picture);
  studio.SetActive(false);
  return picture.ReadPixels();
}

}  // namespace

int main(int count, char** arguments) try {
  if (count != 2) throw std::runtime_error("usage: bake-car-pictures FOLDER");
  std::filesystem::create_directories(arguments[1]);
  Renderer::EnsureContext();
  for (const CarDescription& car : CarDescription::All()) {
    const std::string path = std::string(arguments[1]) + "/" + car.id + ".png";
    if (!ReplaceFile(path, Photograph(car).EncodePng())) throw std::runtime_error("error: cannot write " + path);
  }
  Scenes::UnloadEverything();
  Renderer::Shutdown();
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
