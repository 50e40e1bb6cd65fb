#include "engine/engine.h"

#include "engine/input/input.h"
#include "engine/physics2d/world_2d.h"
#include "engine/physics3d/physics_3d.h"
#include "engine/platform/settings.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"
#include "engine/support/guard.h"
#include "engine/support/main_thread.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

/// A scene's start may ask for another scene; this many such rounds are settled before anything is drawn.
constexpr int LoadRoundsPerFrame = 4;

bool paused = false;
bool focused = true;
bool quitRequested = false;
int targetFrameRate = 60;

void LoadScenes() {
  for (int round = 0; round < LoadRoundsPerFrame && Scenes::HasPendingLoads(); ++round) {
    Scenes::ApplyPendingLoads();
    Guard([] { Engine::ScenesLoaded.Raise(); });
    Lifecycle::RunStarts();
  }
}

void StepPhysics() {
  World2D::ShowSimulatedPoses();
  Physics3D::RestorePoses();

  while (Time::BeginPhysicsStep()) {
    Lifecycle::RunPhysicsStep();
    World2D::Step();
    Physics3D::Step();
    Routines::ResumeAfterPhysicsStep();
    Time::EndPhysicsStep();
  }
  World2D::ShowInterpolatedPoses();
  Physics3D::InterpolatePoses();
}

/// What must be up to date after the game's code and before drawing, whether or not the frame is drawn.
void SettleFrame() { ui::Canvas::UpdateLayouts(); }

/// What lies over all cameras, the lowest first.
const DrawList& CollectOverlay() {
  static DrawList overlay;
  overlay.Clear();
  ui::Canvas::DrawAll(overlay);
  return overlay;
}

/// The art is baked for the interface's reference size; a screen that shows it smaller takes the atlases without the
/// copies that it would not draw from.
void FitTexturesToTheScreen() { Texture::SetInterfaceScale(ui::Canvas::Scale()); }

}  // namespace

void Engine::RunFrame(double realSeconds, Drawing drawing) {
  if (paused) return;
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  MainThread::RunPosted();
  LoadScenes();
  Lifecycle::RunStarts();
  StepPhysics();
  ui::EventSystem::Dispatch();
  Lifecycle::RunFrame();
  Routines::ResumeInFrame();
  Lifecycle::RunLateFrame();
  SettleFrame();
  if (drawing == Drawing::On) Draw();
  Routines::ResumeAtEndOfFrame();
  Lifecycle::DestroyDoomed();
  Settings::EndFrame();
}

void Engine::Draw() {
  FitTexturesToTheScreen();
  Renderer::DrawFrame(CollectOverlay, ui::Canvas::OpaqueAreas());
}

Image Engine::Screenshot() {
  FitTexturesToTheScreen();
  return Renderer::Screenshot(CollectOverlay());
}

void Engine::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  Lifecycle::NotifyPause(paused);
  if (paused) Settings::SaveNow();
}

bool Engine::IsPaused() { return paused; }

void Engine::SetFocus(bool hasFocus) {
  if (std::exchange(focused, hasFocus) != hasFocus) Lifecycle::NotifyFocus(hasFocus);
}

int Engine::TargetFrameRate() { return targetFrameRate; }
void Engine::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(framesPerSecond, 1); }

void Engine::RequestQuit() { quitRequested = true; }
bool Engine::IsQuitRequested() { return quitRequested; }

void Engine::Shutdown() {
  Lifecycle::NotifyQuit();
  Scenes::UnloadEverything();
  Guard([] { ShuttingDown.Raise(); });
  ShuttingDown.Clear();
  Scenes::UnloadEverything();
  Renderer::Shutdown();
  Settings::SaveNow();
}

}  // namespace engine
