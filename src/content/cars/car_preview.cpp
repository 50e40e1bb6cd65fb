/*
 * Shows the selected car on a slowly turning table in a window of the user interface.
 * AddCarPreview sets up a studio with its own layer and camera, and a script that renders it to
 * the window's image. CarPreview then compares the selection with `shown` in each frame and
 * rebuilds the table when it differs.
 */
#include "content/cars/car_preview.h"

#include "content/cameras/studio_layers.h"
#include "content/cars/car_description.h"
#include "content/models/car_model.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/showroom.h"
#include "content/theme/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/raw_image.h"
#include "game/flow/cameras/render_to_texture_script.h"
#include "game/progression/cars/new_car_counter_manager.h"

namespace content {

using namespace engine;

namespace {

constexpr Vec2 CanvasSize{860, 480};
constexpr float PixelsPerUnit = 0.7f;

std::shared_ptr<const Mesh> Turntable(float radius) {
  // Just under 0, so that the table's top does not coincide with the bottom of the tyres.
  constexpr float Top = -0.02f;
  MeshBuilder table;
  table.Lathe({},
              {{radius, -0.2f, palette::Orange},
               {radius, Top, palette::Yellow},
               {radius - 0.14f, Top, palette::Chrome},
               {radius * 0.55f, Top, palette::Concrete},
               {0, Top}},
              40);
  return table.Build();
}

/// Keeps the selected car on the turntable, and turns it.
class CarPreview : public Component {
 public:
  Ref<SceneObject> table;
  Ref<Camera> camera;

 private:
  static constexpr float DegreesPerSecond = 35, Bearing = 50, Margin = 1.18f;

  void OnStart() override { Get<game::RenderToTextureScript>()->StartRender(); }

  void OnFrame() override {
    const auto* roster = game::NewCarCounterManager::Instance();
    const CarDescription* selected = roster ? CarDescription::Find(roster->SelectedCarSettings().name) : nullptr;
    // Without a roster or a known name, the last car stays on the table.
    if (selected && selected != shown) Show(*selected);
    // Real time, so that the table keeps turning while the game's time is stopped.
    table->Trans().Rotate({0, -DegreesPerSecond * Time::RealDeltaTime(), 0});
  }

  void Show(const CarDescription& car) {
    shown = &car;
    for (SceneObject* old : table->Children()) {
      // Hides the old car at once, whenever its destruction takes effect.
      old->SetActive(false);
      old->Destroy();
    }
    // A car 4 long with a track of 1.7 gets half the diagonal, 2.17, plus 0.45: a radius of about
    // 2.62.
    table->AddChild("Table").Add<MeshRenderer>(Turntable(std::hypot(car.front - car.rear, car.track) / 2 + 0.45f));
    // Centres the body on the axis. With ends at 2.2 and -1.8 it moves back by 0.2.
    CarModel::Of(car).AddShowpiece(table->AddChild("Showpiece", {0, 0, -(car.front + car.rear) / 2}));
    // Each new car starts from the same bearing.
    table->Trans().SetLocalRotation({});
    AimAtShowpiece(*camera, car, Bearing, Margin);
  }

  const CarDescription* shown = nullptr;
};

}  // namespace

void AddCarPreview(SceneObject& parent, const ui::Placement& place) {
  SceneObject& studio = SceneObject::Create("CarStudio");
  studio.SetLayer(studio_layers::Preview());
  auto& camera = studio.AddChild("PreviewCamera").Add<Camera>();
  camera.cullingMask = MaskOf(studio_layers::Preview());
  camera.clear = Camera::Clear::Depth;
  // Kept off so that it does not draw by itself; the script is given the camera to render with.
  camera.SetEnabled(false);

  SceneObject& window =
      theme::Group(theme::Group(parent, "CarPreview", place), "Window", theme::Sized(CanvasSize.x, CanvasSize.y));
  auto& script = window.Add<game::RenderToTextureScript>();
  script.startStopOnEnable = true;
  script.previewCamera = camera;
  script.previewTexture = {window.Add<ui::RawImage>()};
  // Comes to 602 by 336 pixels.
  script.renderResolution = {RoundToInt(CanvasSize.x * PixelsPerUnit), RoundToInt(CanvasSize.y * PixelsPerUnit), 4};

  auto& preview = window.Add<CarPreview>();
  preview.table = studio.AddChild("Turntable");
  preview.camera = camera;
}

}  // namespace content
