/*
 * Builds confetti that is simulated in the 3D world but drawn as part of the interface. Four
 * particle systems stand on a remote stage in front of a camera that is switched off and serves
 * only for projection. ConfettiImage maps their pieces through that camera onto its own rectangle
 * whenever it is drawn. The controller returned to the caller holds the image's object and starts
 * out disabled.
 */
#include "content/boards/progression/confetti.h"

#include "content/theme/theme.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "game/progression/results/result_page_particle_controller.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

/// Out of every other camera's sight. The stage's camera sees about 23 m by 41 m of it.
constexpr Vec3 StagePosition{0, -20000, 0};
// Sets how much of the stage is seen: moving the camera back makes the pieces smaller on screen.
constexpr float CameraDistance = 36;
// One cannon is built for each height. The view reaches about 20.5 m above its centre, so these
// all lie in its upper part.
constexpr float ShotHeights[] = {18, 15, 20, 16};

// One burst is 40 pieces, so the four cannons together can have 160 in flight from one burst each.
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

/// Draws the pieces in flight straight into the interface, as the stage's camera sees them.
class ConfettiImage : public ui::Graphic {
 public:
  ConfettiImage(Camera& camera, std::vector<Ref<ParticleSystem>> shots) : camera(camera), shots(std::move(shots)) {}

 private:
  void Draw(const ui::DrawContext& context) override {
    const Rect area = Area().LocalRect();
    const Transform& view = camera->Trans();
    const auto onScreen = [&](Vec3 world) {
      const Vec3 viewport = camera->WorldToViewportPoint(world);
      // Viewport coordinates run from 0 to 1 across the camera's view. With an area from -500 to
      // 500, a viewport x of 0.25 lands at -500 + 1000 * 0.25 = -250.
      return context.ToScreen(area.min + area.Size() * Vec2(viewport));
    };
    for (const Ref<ParticleSystem>& shot : shots) {
      // The sprite is looked up only for a living system with pieces in flight, so an idle one
      // costs no search.
      const Sprite* sprite = shot && shot->ParticleCount() > 0 ? Sprite::Find(shot->settings.sprite) : nullptr;
      if (!sprite) continue;
      // Emptied for each system because each is sent as its own batch with its own texture. The
      // buffer is a member, so its memory is used again.
      corners.clear();
      shot->ForEachQuad(view.Position(), view.Right(), view.Up(), [&](Vec3 corner, Vec3 right, Vec3 up, Color tint) {
        const PackedColor packed = context.Faded(color * tint);
        // The points go round the quad's edge and not across it, and they serve for position and
        // texture alike. At (1, 1) the corner is moved by both full edges to the opposite one.
        for (const Vec2& point : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
          corners.push_back({onScreen(corner + right * point.x + up * point.y), sprite->Uv(point), packed});
        }
      });
      // Four corners per piece are handed over, so 40 pieces make 160.
      context.list.AddQuads(corners, sprite->texture);
    }
  }

  // The image refers to the camera and the systems but does not own them; they live on the stage.
  Ref<Camera> camera;
  std::vector<Ref<ParticleSystem>> shots;
  std::vector<DrawList::Corner> corners;
};

}  // namespace

game::ResultPageParticleController& BuildConfetti(SceneObject& parent) {
  SceneObject& stage = SceneObject::Create("Confetti stage");
  stage.Trans().SetPosition(StagePosition);
  stage.SetLayer(Layers::Number("Confetti"));

  auto& camera = stage.AddChild("Camera", {0, 0, -CameraDistance}).Add<Camera>();
  // Read from the stage after its layer is set; taken earlier, the mask would name the wrong
  // layer.
  camera.cullingMask = MaskOf(stage.Layer());
  // The camera never renders by itself, but its projection can still be asked for.
  camera.SetEnabled(false);

  SceneObject& cannons = stage.AddChild("Cannons");
  std::vector<Ref<ParticleSystem>> shots;
  for (const float height : ShotHeights) {
    shots.emplace_back(cannons.AddChild("Cannon", {0, height, 0}).Add<ParticleSystem>(Shot()));
  }
  SceneObject& screen = Group(parent, "Confetti");
  // The list of systems is moved into the image, so it must not be used below. The image takes no
  // presses and leaves them to the widgets under it.
  screen.Add<ConfettiImage>(camera, std::move(shots)).hitTarget = false;
  // Placed on the parent of the four cannons, which lets it find them among its children.
  auto& confetti = cannons.Add<game::ResultPageParticleController>();
  confetti.particleShootDelay = 0.45f;
  confetti.deltaX = 4;
  confetti.renderTextureObject = screen;
  // Comes last, when the fields are set, so the caller receives a finished effect that is not yet
  // running.
  confetti.Disable();
  return confetti;
}

}  // namespace content
