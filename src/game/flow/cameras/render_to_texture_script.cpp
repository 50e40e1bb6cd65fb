/*
 * Renders one camera into a texture and hands that texture to the listed raw images. Prepare makes
 * the texture once and parks the camera. StartRender replaces the texture if the wanted resolution
 * has changed, then turns camera and images on, and StopRender detaches the texture again. The
 * enable and disable hooks wait for isStartDone, so an enable that comes before OnStart starts
 * nothing.
 */
#include "game/flow/cameras/render_to_texture_script.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"

namespace game {

using engine::Camera;

void RenderToTextureScript::OnStart() {
  Prepare();
  isStartDone = true;
}

void RenderToTextureScript::OnEnable() {
  if (startStopOnEnable && isStartDone) StartRender();
}

void RenderToTextureScript::OnDisable() {
  if (startStopOnEnable && isStartDone) StopRender();
}

void RenderToTextureScript::Prepare() {
  if (previewRender || !previewCamera) return;
  CreateTexture();
  // Without a colour clear, earlier pictures would stay in the texture, so such a camera clears to
  // white with zero alpha.
  if (previewCamera->clear == Camera::Clear::Nothing || previewCamera->clear == Camera::Clear::Depth) {
    previewCamera->clear = Camera::Clear::Color;
    previewCamera->backgroundColor = engine::colors::White.WithAlpha(0);
  }
  previewCamera->SetEnabled(false);
}

void RenderToTextureScript::CreateTexture() {
  constexpr int DepthBits = 16;
  previewRender = engine::RenderTexture::Create(renderResolution.width, renderResolution.height, DepthBits,
                                                renderResolution.antiAliasing);
}

void RenderToTextureScript::StartRender(int width, int height, int antiAliasing) {
  renderResolution = {width, height, antiAliasing};
  StartRender();
}

void RenderToTextureScript::StartRender() {
  if (isRendering || !previewCamera) return;
  Prepare();
  isRendering = true;
  // After a preview at 512 x 512, a start at 256 x 256 gets a new texture here.
  if (renderResolution !=
      ResolutionStruct{previewRender->Width(), previewRender->Height(), previewRender->AntiAliasing()})
    CreateTexture();
  previewCamera->SetEnabled(true);
  previewCamera->targetTexture = previewRender;
  previewCamera->Render();
  for (const auto& image : previewTexture) {
    image->SetEnabled(true);
    image->texture = previewRender;
  }
}

void RenderToTextureScript::StopRender() {
  // The exchange clears the flag even when the camera has gone, so a later start is not refused.
  if (!std::exchange(isRendering, false) || !previewCamera) return;
  previewCamera->targetTexture = nullptr;
  previewCamera->SetEnabled(false);
}

}  // namespace game
