/*
 * Renders the camera's picture into a temporary texture, blurs a smaller copy of it and shows the
 * result, mixed with the sharp picture during a transition. Blur and Sharpen go through GoTo,
 * which either arrives at once or starts BlurTransition to advance transitionProgress frame by
 * frame. RedirectCamera, before the camera renders, hands the texture to ShowBlurred, after it,
 * through originalImage; null there means that nothing is to be blurred. currentStatus decides
 * both whether the camera is redirected and how the picture is mixed.
 */
#include "game/flow/graphics/blur_effect.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/support/console.h"

namespace Postprocessing {

using namespace engine;
using enum BlurEffect::TransitionStatus;

namespace {

constexpr float MinScale = 0.05f;
constexpr int DepthBits = 8;
constexpr const char* TransitionKeyword = "TRANSITION";

}  // namespace

void BlurEffect::OnCreate() {
  if (Camera* camera = RenderCamera()) {
    camera->OnPreRender.Add(this, &BlurEffect::RedirectCamera);
    camera->OnPostRender.Add(this, &BlurEffect::ShowBlurred);
  }
}

void BlurEffect::SetScale(float value) { scale = Clamp(value, MinScale, 1.f); }

void BlurEffect::SetPasses(int value) { passes = std::max(value, 1); }

Material* BlurEffect::EffectMaterial() {
  if (effectMaterial || unableToRender) return effectMaterial.get();
  if (Shader* shader = Shader::Find(ShaderPath)) {
    effectMaterial = std::make_shared<Material>(shader, "Blur");
  } else {
    Console::Error("Shader '" + std::string(ShaderPath) + "' not found! Make sure it is included in your build!");
    // Makes RedirectCamera give up early from now on, so the lookup and its error are not repeated
    // every frame.
    unableToRender = true;
  }
  return effectMaterial.get();
}

Camera* BlurEffect::RenderCamera() {
  if (!renderCamera) renderCamera = Get<Camera>();
  if (!renderCamera && !std::exchange(unableToRender, true)) {
    Console::Error("BlurEffect has to sit on an object with a Camera component.");
  }
  return renderCamera;
}

void BlurEffect::Blur(float transitionTime) { GoTo(Blurred, Sharp, transitionTime); }

void BlurEffect::Sharpen(float transitionTime) { GoTo(Sharp, Blurred, transitionTime); }

void BlurEffect::GoTo(TransitionStatus to, TransitionStatus from, float transitionTime) {
  // The end event is raised even when there is nothing to do, so a caller that waits for it still
  // hears it.
  if (currentStatus == to) return Arrive(to);
  StopAllRoutines();
  // No routine runs on an inactive object, and its camera would come back stuck at the wrong end.
  if (transitionTime <= 0 || !Object().ActiveInHierarchy()) return Arrive(to);
  currentStatus = from;
  StartRoutine(BlurTransition(transitionTime));
}

Routine BlurEffect::BlurTransition(float transitionTime) {
  currentStatus = currentStatus == Sharp ? Blurring : Sharpening;
  transitionProgress = 0;
  // With a transitionTime of 0.5 and frames of 0.2 seconds, the progress runs 0.4, 0.8, 1. The
  // wait after reaching 1 leaves a frame for the finished mix before Arrive.
  for (float elapsed = 0; transitionProgress < 1;) {
    elapsed += Time::RealDeltaTime();
    transitionProgress = std::min(elapsed / transitionTime, 1.f);
    co_await NextFrame{};
  }
  // SetCurrentStatus may have put in a final status meanwhile; that one stays, and no end event is
  // raised.
  if (currentStatus == Blurring || currentStatus == Sharpening) Arrive(currentStatus == Blurring ? Blurred : Sharp);
}

void BlurEffect::Arrive(TransitionStatus status) {
  currentStatus = status;
  (status == Blurred ? OnBlurEnd : OnSharpEnd).Raise();
}

void BlurEffect::RedirectCamera() {
  // The material comes last, so this hook looks for the shader only when there is something to
  // blur.
  if (unableToRender || currentStatus == Sharp || !Enabled() || !EffectMaterial()) return;
  originalImage = RenderTexture::Temporary(renderCamera->PixelWidth(), renderCamera->PixelHeight(), DepthBits);
  renderCamera->targetTexture = originalImage;
}

void BlurEffect::ShowBlurred() {
  const auto sharp = std::exchange(originalImage, nullptr);
  if (!sharp) return;
  // RedirectCamera does not reset the target when it returns early, so it has to be cleared here.
  renderCamera->targetTexture = nullptr;

  // A 1920x1080 picture at scale 0.25 becomes 480x270. The lower bound of 1 keeps a tiny picture
  // from rounding down to no pixels.
  const IVec2 reduced = glm::max(IVec2(Vec2(sharp->Width(), sharp->Height()) * scale), 1);
  auto result = RenderTexture::Temporary(reduced.x, reduced.y), spare = RenderTexture::Temporary(reduced.x, reduced.y);
  Renderer::Blit(*sharp, result.get());
  for (int pass = 0; pass < passes; ++pass) {
    Renderer::Blit(*result, spare.get(), effectMaterial.get());
    result->DiscardContents();
    // The newest picture is in result again, whatever the number of passes.
    std::swap(result, spare);
  }

  if (currentStatus == Blurred) {
    Renderer::Blit(*result, nullptr);
  } else {
    ShowInTransition(*result, sharp);
  }
  result->DiscardContents();
}

void BlurEffect::ShowInTransition(RenderTexture& blurred, std::shared_ptr<RenderTexture> sharp) {
  Material& material = *effectMaterial;
  material.EnableKeyword(TransitionKeyword);
  material.SetTexture("_SharpTex", std::move(sharp));
  // A quarter of the way through, blurring gives 0.25 and sharpening 0.75.
  material.SetFloat("_LerpVal", Clamp01(currentStatus == Blurring ? transitionProgress : 1 - transitionProgress));
  Renderer::Blit(blurred, nullptr, &material);
  material.SetTexture("_SharpTex", nullptr);
  // The blur passes use this same material, so the keyword must be off again before the next
  // frame.
  material.DisableKeyword(TransitionKeyword);
}

}  // namespace Postprocessing
