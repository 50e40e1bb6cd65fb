#include "content/boards/progression/confetti.h"

#include "content/theme/theme.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "game/progression/results/result_page_particle_controller.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

/// Out of every other camera's sight. The stage's camera sees about 23 m by 41 m of it.
constexpr Vec3 StagePosition{0, -20000, 0};
constexpr float CameraDistance = 36;
constexpr float ShotHeights[] = {18, 15, 20, 16};

ParticleSettings Shot() {
  return {.burst = 40,
          .direction = axis::Up,
          .spread = 180,
          .planar = true,
          .lifetime = {1.2f, 2.2f},
          .speed = {5, 24},
          .size = {0.45f, 0.8f},
          .spin = {-260, 260},
          .palette = {Gold, White, tones::Green.top, tones::Blue.top, tones::Purple.top, tones::Red.bottom},
          .realTime = true,
          .gravity = {0, -16, 0},
          .drag = 2.6f,
          .fadeOut = 0.25f,
          .sprite = "particles/square",
          .flutter = 1.6f};
}

/// Gives the camera a picture of the screen's size, and only while the confetti shows. Of that picture it pastes
/// only the part around the pieces in flight, and nothing once they have all landed.
class Projection : public Component {
 public:
  Projection(Camera& camera, std::vector<Ref<ParticleSystem>> shots) : camera(camera), shots(std::move(shots)) {}

 private:
  /// Around each piece: its turn, and what it may move before the frame is drawn.
  static constexpr float Margin = 1.5f;

  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override {
    auto& picture = camera->targetTexture;
    if (!picture || picture->Width() != Screen::Width() || picture->Height() != Screen::Height()) {
      Get<ui::RawImage>()->texture = picture = RenderTexture::Create(Screen::Width(), Screen::Height());
      camera->SetEnabled(true);
    }
    Get<ui::RawImage>()->shown = InFlight();
  }
  void OnDisable() override {
    camera->SetEnabled(false);
    Get<ui::RawImage>()->texture = camera->targetTexture = nullptr;
  }

  /// The part of the picture that the pieces cover, in fractions of it from the bottom left.
  Rect InFlight() const {
    Rect covered{{1, 1}, {0, 0}};
    for (const Ref<ParticleSystem>& shot : shots) {
      if (!shot || shot->ParticleCount() == 0) continue;
      const Bounds bounds = shot->WorldBounds();
      for (const int corner : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const Vec3 world(corner & 1 ? bounds.max.x + Margin : bounds.min.x - Margin,
                         corner & 2 ? bounds.max.y + Margin : bounds.min.y - Margin,
                         corner & 4 ? bounds.max.z + Margin : bounds.min.z - Margin);
        const Vec3 viewport = camera->WorldToViewportPoint(world);
        const Vec2 point(viewport.x, viewport.y);
        covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
      }
    }
    return covered;
  }

  Ref<Camera> camera;
  std::vector<Ref<ParticleSystem>> shots;
};

}  // namespace

game::ResultPageParticleController& BuildConfetti(SceneObject& parent) {
  SceneObject& stage = SceneObject::Create("Confetti stage");
  stage.Trans().SetPosition(StagePosition);
  stage.SetLayer(Layers::Number("Confetti"));

  auto& camera = stage.AddChild("Camera", {0, 0, -CameraDistance}).Add<Camera>();
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = colors::Clear;
  camera.cullingMask = MaskOf(stage.Layer());
  camera.lighting = Lighting{};
  camera.SetEnabled(false);

  SceneObject& screen = Group(parent, "Confetti");
  screen.Add<ui::RawImage>().hitTarget = false;

  SceneObject& cannons = stage.AddChild("Cannons");
  std::vector<Ref<ParticleSystem>> shots;
  for (const float height : ShotHeights) {
    shots.emplace_back(cannons.AddChild("Cannon", {0, height, 0}).Add<ParticleSystem>(Shot()));
  }
  // After the shots, so that it sees where they have moved this frame.
  screen.Add<Projection>(camera, std::move(shots));
  auto& confetti = cannons.Add<game::ResultPageParticleController>();
  confetti.particleShootDelay = 0.45f;
  confetti.deltaX = 4;
  confetti.renderTextureObject = screen;
  confetti.Disable();
  return confetti;
}

}  // namespace content
