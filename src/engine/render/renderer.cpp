#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/picture_materials.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_texture.h"
#include "engine/render/sky.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int DepthBits = 24;
constexpr int HighQualitySamples = 4;
/// What has not been drawn for this many frames gives its memory back.
constexpr int FramesBetweenTrims = 600;
/// The software rasterizer bins its work in squares of this many pixels, from the top left of the window.
constexpr int TileSize = 64;

/// Everything that exists only while there is a context.
struct Device {
  // Handles that outlive the device must not reach for its context.
  ~Device() { GpuHandle::AbandonAll(); }

  std::optional<OffscreenContext> offscreenContext;
  Painter painter;
  RenderQueue queue;
  Sky sky;
  GeometryBuffer overlayGeometry;
  /// The interface's batches of a frame end to end, kept to reuse their memory.
  std::vector<Vertex> overlayVertices;
  std::vector<std::uint32_t> overlayIndices;
  GeometryBuffer fullScreenQuad;
  RenderTexture* screen = nullptr;  ///< Stands in for the window during a screenshot, or a frame with depth.
  /// The window has no depth buffer. Once a camera needs one, the rest of the frame is drawn into this picture, which
  /// has, and the picture is copied onto the window at the end.
  std::shared_ptr<RenderTexture> framePicture;
  /// The veil that the cameras may lay in place of the interface's in this frame (see `DrawEverything`).
  std::optional<Color> veil;
  bool veilLaid = false;          ///< Whether the camera laid it.
  std::optional<Color> lastVeil;  ///< The interface's in the last frame.
  /// The veil to lay before the interface is known: the one of the last two frames, when they had the same and the
  /// camera did not turn it down.
  std::optional<Color> steadyVeil;
  bool veilTurnedDown = false;  ///< Since the veil came, the camera's picture has not been able to take it.
  /// The whole tiles of the window that the interface paints over opaque in this frame, in pixels of the viewport
  /// (see `DrawEverything`).
  std::vector<Rect> hiddenTiles;
  bool tilesHidden = false;  ///< Whether the camera painted them over.
  int frames = 0;
};

/// Not destroyed at exit, when the driver may already have been unloaded.
Device* device = nullptr;
int qualityLevel = Renderer::NormalQuality;

constexpr std::size_t FullScreenQuadIndices = 6;

/// Two triangles over the whole of a view that has no transform, its texture upright.
const GeometryBuffer& FullScreenQuad() {
  if (!device->fullScreenQuad.Exists()) {
    constexpr std::uint32_t Indices[FullScreenQuadIndices] = {0, 1, 2, 0, 2, 3};
    const Vertex corners[] = {
        {{-1, -1, 0}, {}, {0, 1}}, {{-1, 1, 0}, {}, {0, 0}}, {{1, 1, 0}, {}, {1, 0}}, {{1, -1, 0}, {}, {1, 1}}};
    device->fullScreenQuad.Upload(corners, Indices);
  }
  return device->fullScreenQuad;
}

/// Paints the areas, in pixels of the view, opaque at once. The software rasterizer then drops what was drawn before in
/// each of its tiles that an area covers whole, unfilled. The sky's plain opaque material is drawn with it, so the
/// device needs no shader of its own for it.
void PaintOver(std::span<const Rect> areas) {
  Painter& painter = device->painter;
  painter.SetView({});
  for (const Rect& area : areas) {
    painter.SetClip(area.min, area.max);
    painter.Draw(
        {.material = Material::Flat().get(), .geometry = &FullScreenQuad(), .indexCount = FullScreenQuadIndices});
    painter.statistics.hiddenTiles += static_cast<int>(area.Width() * area.Height()) / (TileSize * TileSize);
  }
  painter.ClearClip();
}

/// Draws what the queue has collected; `ontoTheScreen` if the picture ends up on the screen as it is.
void DrawView(const Camera& camera, RenderTexture* target, bool ontoTheScreen) {
  using enum Camera::Clear;
  Painter& painter = device->painter;
  const Lighting& lighting = camera.lighting ? *camera.lighting : Environment::Current();
  const bool usesDepth = device->queue.UsesDepth();

  device->queue.Prepare();
  const bool veiled = device->veil && ontoTheScreen && std::ranges::all_of(device->queue.Strokes(), Painter::TakesVeil);
  if (veiled) painter.SetVeil(device->veil);
  device->veilLaid = device->veilLaid || veiled;
  painter.Begin(target);
  painter.Clear(camera.clear == Color ? std::optional(camera.backgroundColor) : std::nullopt,
                usesDepth && camera.clear != Nothing);
  if (camera.clear == Sky) {
    // Of the sky, only what the opaque ground leaves uncovered.
    if (const float hidden = device->queue.HiddenBelow(); hidden > 0)
      painter.SetClip({0, hidden}, {camera.PixelWidth(), camera.PixelHeight()});
    device->sky.Draw(painter, camera, lighting);
    painter.ClearClip();
  }
  painter.SetView({camera.WorldToClip(), camera.Trans().Position(), lighting, usesDepth});
  device->queue.Draw(painter);
  const bool hides = ontoTheScreen && !target && !usesDepth && !device->hiddenTiles.empty();
  if (hides) PaintOver(device->hiddenTiles);
  device->tilesHidden = device->tilesHidden || hides;
  painter.End();
  painter.SetVeil(std::nullopt);
  ++painter.statistics.passes;
}

const Material& OverlayMaterial(const DrawList::Batch& batch) {
  if (!batch.texture) return batch.rounded ? picture_materials::RoundedShape() : *Material::FlatBlended();
  if (batch.shading == DrawList::Shading::Glyph) return picture_materials::Glyph();
  return batch.rounded ? picture_materials::RoundedPicture() : picture_materials::Blended();
}

/// Draws the list over the screen, less the first indices of its first batch.
void DrawOverlayBatches(const DrawList& overlay, std::size_t indicesLeftOut) {
  Painter& painter = device->painter;
  painter.Begin(device->screen);
  painter.SetView({.worldToClip = glm::orthoLH_NO<float>(0, Screen::Width(), 0, Screen::Height(), -1, 1)});
  painter.drawingInterface = true;
  // The whole list goes up in one upload, and each batch draws its own range of it.
  std::vector<Vertex>& vertices = device->overlayVertices;
  std::vector<std::uint32_t>& indices = device->overlayIndices;
  vertices.clear();
  indices.clear();
  for (const DrawList::Batch& batch : overlay.Batches()) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    for (const std::uint32_t index : batch.indices) indices.push_back(first + index);
  }
  if (!indices.empty()) device->overlayGeometry.Upload(vertices, indices);
  std::size_t firstIndex = indicesLeftOut;
  for (const DrawList::Batch& batch : overlay.Batches()) {
    if (batch.clip) painter.SetClip(batch.clip->min, batch.clip->max);
    const Material& material = OverlayMaterial(batch);
    const std::size_t end = firstIndex - indicesLeftOut + batch.indices.size();
    painter.Draw({.material = &material,
                  .texture = batch.texture.get(),
                  .geometry = &device->overlayGeometry,
                  .firstIndex = firstIndex,
                  .indexCount = end - firstIndex});
    firstIndex = end;
    indicesLeftOut = 0;
    painter.ClearClip();
  }
  painter.drawingInterface = false;
  painter.End();
}

bool CoversScreen(const Camera* camera) {
  return !camera->targetTexture && (camera->clear == Camera::Clear::Sky || camera->clear == Camera::Clear::Color);
}

/// The veil that the camera may lay in place of the interface: only a single camera that fills the screen can.
std::optional<Color> VeilOf(const DrawList& overlay, const std::vector<Camera*>& cameras) {
  if (cameras.size() != 1 || !CoversScreen(cameras.front())) return std::nullopt;
  const auto veil = overlay.LeadingVeil({{0, 0}, {Screen::Width(), Screen::Height()}});
  return veil ? std::optional(*veil * OverlayMaterial(overlay.Batches().front()).GetColor("_Color")) : std::nullopt;
}

/// The tiles of the window that lie wholly within the areas, in pixels of the viewport.
std::vector<Rect> WholeTilesIn(std::span<const Rect> areas) {
  const Vec2 origin(Screen::Origin());
  // Tiles count from the window's top left, the viewport's pixels from its own bottom left. The turn is its own
  // undoing.
  const auto turned = [top = Screen::WindowSize().y - origin.y](float y) { return top - y; };
  const auto up = [](float value) { return std::ceil(value / TileSize) * TileSize; };
  const auto down = [](float value) { return std::floor(value / TileSize) * TileSize; };
  std::vector<Rect> tiles;
  for (const Rect& area : areas) {
    const Rect whole{{up(origin.x + area.min.x) - origin.x, turned(down(turned(area.min.y)))},
                     {down(origin.x + area.max.x) - origin.x, turned(up(turned(area.max.y)))}};
    if (!whole.IsEmpty()) tiles.push_back(whole);
  }
  return tiles;
}

/// Every camera's picture, with the device's veil and hidden tiles where a camera can lay them.
void DrawCameras(const std::vector<Camera*>& cameras) {
  Painter& painter = device->painter;
  device->veilLaid = false;
  device->tilesHidden = false;
  painter.Begin(device->screen);
  painter.ClearSideBars();
  if (std::ranges::none_of(cameras, CoversScreen)) painter.Clear(Color{0, 0, 0, 1}, false);
  for (Camera* camera : cameras) Renderer::DrawCamera(*camera);
}

/// A dimmer over the whole screen under a board costs a pass over the screen. The camera lays it as it draws instead,
/// which costs next to nothing. The interface is collected only once the cameras' pictures are on their way, so a
/// frame lays the veil that the interface had in the last two frames; should this frame's differ, the cameras draw
/// anew. A board's dimmer stays the same but while it fades, so that is rare.
///
/// Where the interface will paint opaque over whole tiles of the window, such as under a board's panel, the camera
/// paints them over itself once it has drawn. The device then drops what the camera drew there before filling any of
/// it. `opaqueAreas` tells where, before the interface is collected; should the interface not paint them after all,
/// the cameras draw anew.
void DrawEverything(const std::function<const DrawList&()>& collectOverlay, RenderTexture* screen,
                    std::span<const Rect> opaqueAreas) {
  Painter& painter = device->painter;
  painter.statistics = {};
  device->screen = screen;
  const std::vector<Camera*> cameras = Camera::AllEnabled();
  // A screenshot's interface is collected already.
  const DrawList* overlay = screen ? &collectOverlay() : nullptr;
  device->veil = overlay ? VeilOf(*overlay, cameras) : device->steadyVeil;
  device->hiddenTiles.clear();
  if (cameras.size() == 1 && CoversScreen(cameras.front())) device->hiddenTiles = WholeTilesIn(opaqueAreas);
  DrawCameras(cameras);
  // Flushed here, the device fills in the cameras' pictures while the interface is collected and set up.
  painter.Flush();
  if (!overlay) overlay = &collectOverlay();
  const std::optional<Color> veil = VeilOf(*overlay, cameras);
  const auto painted = [&](const Rect& area) { return std::ranges::count(overlay->OpaqueAreas(), area) > 0; };
  const bool tilesWrong = device->tilesHidden && !std::ranges::all_of(opaqueAreas, painted);
  if ((device->veilLaid && veil != device->veil) || tilesWrong) {
    device->veil = veil;
    if (tilesWrong) device->hiddenTiles.clear();
    painter.statistics.hiddenTiles = 0;
    DrawCameras(cameras);
  }
  device->veilTurnedDown = veil && (device->veilTurnedDown || (device->veil && !device->veilLaid));
  device->steadyVeil = veil == device->lastVeil && !device->veilTurnedDown ? veil : std::nullopt;
  device->lastVeil = veil;
  DrawOverlayBatches(*overlay, device->veilLaid ? DrawList::VeilIndices : 0);
  if (device->framePicture) {
    // The device makes this a plain copy once it has filled the picture, which it would wait for anyway.
    device->framePicture->CopyToWindow(Screen::Origin());
    ++painter.statistics.passes;
    device->framePicture.reset();
  }
  device->veil.reset();
  device->veilLaid = false;
  device->screen = nullptr;
}

}  // namespace

void Renderer::EnsureContext() {
  if (device) return;
  auto fresh = std::make_unique<Device>();
  if (!glGetString(GL_VERSION)) fresh->offscreenContext.emplace(Screen::WindowSize().x, Screen::WindowSize().y);
  device = fresh.release();
}

bool Renderer::HasContext() { return device != nullptr; }

void Renderer::Shutdown() { delete std::exchange(device, nullptr); }

void Renderer::DrawFrame(const DrawList& overlay) {
  DrawFrame([&]() -> const DrawList& { return overlay; }, overlay.OpaqueAreas());
}

void Renderer::DrawFrame(const std::function<const DrawList&()>& collectOverlay, std::span<const Rect> opaqueAreas) {
  EnsureContext();
  DrawEverything(collectOverlay, nullptr, opaqueAreas);
  if (++device->frames >= FramesBetweenTrims) UnloadUnusedResources();
}

void Renderer::UnloadUnusedResources() {
  if (!device || std::exchange(device->frames, 0) == 0) return;
  Sprite::UnloadIdleAtlases();
  RenderTexture::TrimPool();
}

Image Renderer::Screenshot(const DrawList& overlay) {
  EnsureContext();
  RenderTexture picture(Screen::Width(), Screen::Height(), DepthBits);
  DrawEverything([&]() -> const DrawList& { return overlay; }, &picture, {});
  return picture.ReadPixels().Converted(PixelFormat::Rgb8);
}

void Renderer::DrawCamera(Camera& camera) {
  if (!device) return;
  camera.OnPreRender.Raise();
  const bool smooth = qualityLevel >= HighQuality && CoversScreen(&camera);
  const bool multisampled = smooth || (camera.targetTexture && camera.targetTexture->AntiAliasing() > 1);
  device->queue.Collect(camera, !multisampled);
  if (!smooth && device->queue.UsesDepth() && !camera.targetTexture && !device->screen) {
    device->framePicture = RenderTexture::Temporary(Screen::Width(), Screen::Height(), DepthBits, 1, true);
    device->screen = device->framePicture.get();
    if (!CoversScreen(&camera)) device->screen->CopyFromWindow(Screen::Origin());
  }
  if (smooth) {
    const int depthBits = device->queue.UsesDepth() ? DepthBits : 0;
    const auto smooth = RenderTexture::Temporary(Screen::Width(), Screen::Height(), depthBits, HighQualitySamples);
    DrawView(camera, smooth.get(), !camera.targetTexture);
    if (!device->screen) {
      // A plain copy costs less than pasting the picture with a shader.
      smooth->CopyToWindow(Screen::Origin());
      ++device->painter.statistics.passes;
    } else {
      Blit(*smooth, nullptr);
    }
  } else {
    DrawView(camera, camera.targetTexture ? camera.targetTexture.get() : device->screen, !camera.targetTexture);
  }
  camera.OnPostRender.Raise();
}

void Renderer::DrawOverlay(const DrawList& overlay) {
  if (device) DrawOverlayBatches(overlay, 0);
}

void Renderer::Blit(Texture& source, RenderTexture* target, const Material* material) {
  if (!device) return;
  Painter& painter = device->painter;
  painter.Begin(target ? target : device->screen);
  painter.SetView({});
  painter.Draw({.material = material ? material : &picture_materials::Copy(),
                .texture = &source,
                .geometry = &FullScreenQuad(),
                .indexCount = FullScreenQuadIndices});
  painter.End();
  ++painter.statistics.passes;
}

int Renderer::QualityLevel() { return qualityLevel; }

void Renderer::SetQualityLevel(int level) { qualityLevel = std::clamp(level, NormalQuality, HighQuality); }

const Renderer::Statistics& Renderer::LastFrame() {
  static const Statistics nothingDrawn;
  return device ? device->painter.statistics : nothingDrawn;
}

}  // namespace engine
