/*
 * Adds a level's water in two parts: a trigger box that carries the reset component, and an unlit,
 * textured sheet at the height of the box's top, whose texture is set in motion. The level's data
 * gives the z span and the surface height, while the width and the depth are fixed here. The
 * ripple texture is painted in code on first use and then shared, so the tint comes in through the
 * vertex colours.
 */
#include "content/levels/level3d/landscape.h"
#include "content/levels/level3d/props_3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/driving/layers.h"
#include "game/driving/props/water_uv_anim.h"
#include "game/driving/triggers/trigger_reset.h"

using namespace engine;

namespace content {
namespace {

constexpr float RippleTile = 26;  ///< Metres.
constexpr float HalfWidth = 1500, Depth = 12;

/// Bright crests on a slightly darker ground, for the water's colour to tint.
const std::shared_ptr<Texture>& Ripples() {
  static const auto texture = [] {
    constexpr int Size = 128;
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y) {
      for (int x = 0; x < Size; ++x) {
        // One whole turn across the image. The waves below take whole multiples of these angles,
        // so opposite edges meet and the texture repeats without a seam.
        const Vec2 angle = Vec2(x, y) * (2 * Pi / Size);
        const float wave = std::sin(5 * angle.y + 1.3f * std::sin(2 * angle.x) + std::sin(angle.x + angle.y));
        // White appears only where both waves are near their peaks: a wave of 1 with a second sine
        // of 0.2 sums to 1.1 and gives no crest, while 0.6 sums to 1.3 and gives full white.
        const float crest =
            SmoothStep(0, 1, InverseLerp(1.15f, 1.3f, wave + 0.5f * std::sin(3 * angle.x + 2 * angle.y)));
        const PackedColor pixel = Lerp(Color{0.45f, 0.8f, 0.93f}.Shaded(1 + 0.04f * wave), colors::White, crest);
        std::ranges::copy(std::array{pixel.r, pixel.g, pixel.b, uint8_t{255}}, image.At(x, y));
      }
    }
    return Texture::Create(std::move(image), {.repeat = true, .mipLevels = 6});
  }();
  return texture;
}

}  // namespace

void AddWater(const Level3D& site, const Data& water) {
  const auto span = water["z"].As<Vec2>();
  const auto surface = water["y"].As<float>();
  SceneObject& zone = site.AddZone("Water", {{-HalfWidth, surface - Depth, span.x}, {HalfWidth, surface, span.y}});
  zone.SetLayer(game::layers::Water);
  zone.Add<game::TriggerReset>();

  const Color color = site.land->look.Get("water", colors::White);
  // Texture coordinates follow from metres, so ripples keep their size whatever the span.
  const auto corner = [&](float x, float z) { return Vertex{{x, surface, z}, color, Vec2(x, z) / RippleTile}; };
  const auto sheet = MeshBuilder()
                         .ShadedFace({corner(-HalfWidth, span.x), corner(-HalfWidth, span.y), corner(HalfWidth, span.y),
                                      corner(HalfWidth, span.x)})
                         .Build();
  SceneObject& object = site.root.AddChild("Ripples");
  auto& renderer = object.Add<MeshRenderer>(sheet, Material::Unlit());
  renderer.MaterialInstance()->SetMainTexture(Ripples());
  auto& flow = object.Add<game::WaterUVAnim>();
  flow.renderers = {renderer};
  flow.speed = {0.08f, 0.02f};
  flow.useCurve = true;
  flow.speedCurve = 0.4f;
}

}  // namespace content
