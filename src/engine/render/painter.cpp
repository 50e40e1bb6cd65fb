/*
 * Carries out a pass in OpenGL: `Begin` picks the framebuffer and viewport, `SetView` stores the
 * camera and light, and each `Draw` sets the state and uniforms it needs before issuing its
 * triangles. `SetView` must follow `Begin`, since it turns the picture over when the target is a
 * texture; the clip rectangle and the front face allow for the same flip. The veil is kept between
 * calls and worked into both clears and strokes.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/geometry_buffer.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/shader_program.h"

namespace engine {
namespace {

/// About 2,000 triangles, which take the software rasterizer over half a millisecond to set up.
constexpr std::size_t IndicesPerPart = 6000;

void SetCapability(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

GLenum ToBlendFunction(int factor) {
  switch (factor) {
    case Material::Zero:
      return GL_ZERO;
    case Material::SourceAlpha:
      return GL_SRC_ALPHA;
    case Material::OneMinusSourceAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    default:
      return GL_ONE;
  }
}

void SetUniform(int location, Color color) { glUniform4f(location, color.r, color.g, color.b, color.a); }

// Bound where a material has no texture, so that the sampler reads 1 in each channel and not
// whatever an earlier stroke left on the unit.
Texture& White() {
  static Texture white([] {
    Image image(1, 1);
    image.pixels.assign(image.pixels.size(), 255);
    return image;
  }());
  return white;
}

void ApplyProperties(const ShaderProgram& program, const Material& material, Texture* mainTexture, bool inTheWorld) {
  using Type = ShaderProgram::Property::Type;
  int unit = 0;
  for (const auto& [name, type, location] : program.Properties()) {
    if (type == Type::Float) {
      glUniform1f(location, material.GetFloat(name));
    } else if (type == Type::Color) {
      SetUniform(location, material.GetColor(name));
    } else {
      // The stroke's own texture replaces only "_MainTex"; other textures still come from the
      // material. Each takes the next unit.
      Texture* texture = mainTexture && name == "_MainTex" ? mainTexture : material.GetTexture(name).get();
      glActiveTexture(GL_TEXTURE0 + unit);
      if (texture && inTheWorld) texture->MarkDrawnInTheWorld();
      (texture ? *texture : White()).Bind();
      glUniform1i(location, unit++);
    }
  }
  const Vec4 placement(material.mainTextureScale, material.mainTextureOffset);
  glUniform4fv(program.Location(ShaderProgram::MainTexturePlacement), 1, &placement.x);
}

}  // namespace

void Painter::Begin(RenderTexture* newTarget) {
  target = newTarget;
  if (target) {
    target->BeginDrawing();
    origin = {0, 0};
    size = {target->Width(), target->Height()};
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    origin = Screen::Origin();
    size = {Screen::Width(), Screen::Height()};
  }
  glViewport(origin.x, origin.y, size.x, size.y);
  glDisable(GL_DITHER);
  ClearClip();
}

void Painter::End() {
  ClearClip();
  if (target) target->EndDrawing();
}

void Painter::Clear(std::optional<Color> color, bool depth) {
  if (!color && !depth) return;
  // glClear ignores the viewport but obeys the scissor, so the viewport's rectangle has to be set
  // as a clip.
  if (origin != IVec2(0)) SetClip({0, 0}, size);
  if (color) {
    const Vec3 premultiplied = Vec3(color->r, color->g, color->b) * color->a;
    // No shader runs for a clear, so the veil is laid here: white under a half-opaque black veil,
    // (0, 0, 0, 0.5), clears to 0.5 grey. Alpha stays that of the clear colour.
    const Vec3 veiled = premultiplied * veil.a + Vec3(veil);
    glClearColor(veiled.r, veiled.g, veiled.b, color->a);
  }
  // glClear leaves depth alone while the mask is off, as the last stroke's material may have left
  // it.
  glDepthMask(GL_TRUE);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
  ClearClip();
}

// Clears the whole window, viewport included, so it has to come before the picture is drawn and
// while no clip is set.
void Painter::ClearSideBars() {
  if (target || Screen::WindowSize() == size) return;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::SetClip(Vec2 min, Vec2 max) {
  // The upper corner is held at or above the lower one, because glScissor rejects a negative size.
  const IVec2 low(glm::round(glm::clamp(min, Vec2(0), Vec2(size)))),
      high(glm::round(glm::clamp(max, Vec2(low), Vec2(size))));
  glEnable(GL_SCISSOR_TEST);
  // A texture's rows are flipped: in one 100 pixels high, a clip from 10 to 30 starts at row 70.
  glScissor(origin.x + low.x, target ? size.y - high.y : origin.y + low.y, high.x - low.x, high.y - low.y);
}

void Painter::ClearClip() { glDisable(GL_SCISSOR_TEST); }

void Painter::SetView(const View& value) {
  view = value;
  view.lighting.towardsSun = glm::normalize(view.lighting.towardsSun);
  // Textures are drawn upside down, which puts their top row first like any other picture's.
  if (target) {
    // Negates the matrix's second row, which also reverses the winding of triangles on screen;
    // `ApplyState` makes up for that.
    for (int column = 0; column < 4; ++column) view.worldToClip[column].y *= -1;
  }
}

void Painter::SetVeil(std::optional<Color> color) {
  // Half-opaque red becomes (0.5, 0, 0, 0.5); no veil is (0, 0, 0, 1), which changes nothing.
  veil = color ? Vec4(color->r * color->a, color->g * color->a, color->b * color->a, 1 - color->a) : Vec4(0, 0, 0, 1);
}

bool Painter::TakesVeil(const Stroke& stroke) {
  const Material& material = *stroke.material;
  // Without a shader the stroke draws nothing, so it cannot spoil the veil.
  if (!material.GetShader()) return true;
  const int source = material.GetInt("_SrcBlend"), destination = material.GetInt("_DstBlend");
  return material.GetShader()->Variant(material.Keywords()).Location(ShaderProgram::Veil) >= 0 &&
         source == Material::One && (destination == Material::Zero || destination == Material::OneMinusSourceAlpha);
}

void Painter::Draw(const Stroke& stroke) {
  const Material& material = *stroke.material;
  if (!material.GetShader() || stroke.indexCount == 0) return;
  const ShaderProgram& program = material.GetShader()->Variant(material.Keywords());
  if (!program.Use()) return;

  // A negative determinant means that the transform mirrors the object and so reverses its
  // winding.
  ApplyState(material, glm::determinant(glm::mat3(stroke.objectToWorld)) < 0);
  ApplyView(program);
  ApplyProperties(program, material, stroke.texture, !drawingInterface);
  glUniformMatrix4fv(program.Location(ShaderProgram::ObjectToWorld), 1, GL_FALSE, &stroke.objectToWorld[0].x);
  SetUniform(program.Location(ShaderProgram::ObjectTint), stroke.tint);
  // Under alpha blending the pixels behind already hold the veil, and 1 - alpha of it survives;
  // the stroke must add only its alpha's share, or the veil would build up.
  glUniform4fv(program.Location(ShaderProgram::Veil), 1, &veil.x);
  glUniform1f(program.Location(ShaderProgram::VeilByAlpha),
              material.GetInt("_DstBlend") == Material::OneMinusSourceAlpha ? 1.f : 0.f);
  // Only a stroke of several times that many is cut, and the device flushed after each part: the parts cost extra draw
  // calls, and each flush a pause of the device's threads.
  const bool cut = stroke.indexCount > 2 * IndicesPerPart;
  for (std::size_t done = 0; done < stroke.indexCount;) {
    // The parts are whole triangles.
    const std::size_t count = cut ? std::min(stroke.indexCount - done, IndicesPerPart) : stroke.indexCount;
    stroke.geometry->Draw(stroke.firstIndex + done, count);
    if (cut) Flush();
    ++statistics.drawCalls;
    done += count;
  }
  statistics.triangles += static_cast<int>(stroke.indexCount / 3);
}

void Painter::Flush() { glFlush(); }

void Painter::ApplyState(const Material& material, bool mirrored) const {
  const GLenum source = ToBlendFunction(material.GetInt("_SrcBlend")),
               destination = ToBlendFunction(material.GetInt("_DstBlend"));
  SetCapability(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
  // Alpha takes the source whole, so that coverage adds up: 0.5 over an opaque pixel gives 0.5 +
  // 0.5 = 1, where a source factor of alpha would give 0.75.
  glBlendFuncSeparate(source, destination, GL_ONE, destination);
  // With the test disabled OpenGL writes no depth either, whatever "_ZWrite" says.
  SetCapability(GL_DEPTH_TEST, view.usesDepth && material.depthTest);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(material.GetInt("_ZWrite") != 0);
  SetCapability(GL_CULL_FACE, !material.twoSided);
  // Fronts run clockwise in the window. A mirrored object or a flipped texture target reverses
  // that, and both together cancel out.
  glFrontFace(mirrored == (target != nullptr) ? GL_CW : GL_CCW);
}

void Painter::ApplyView(const ShaderProgram& program) const {
  using enum ShaderProgram::Builtin;
  const auto setColor = [&](ShaderProgram::Builtin builtin, Color color) {
    glUniform3f(program.Location(builtin), color.r, color.g, color.b);
  };
  const Lighting& lighting = view.lighting;
  glUniformMatrix4fv(program.Location(WorldToClip), 1, GL_FALSE, &view.worldToClip[0].x);
  glUniform3fv(program.Location(CameraPosition), 1, &view.eye.x);
  glUniform3fv(program.Location(TowardsSun), 1, &lighting.towardsSun.x);
  setColor(SunColor, lighting.sunColor);
  setColor(AmbientAbove, lighting.ambientAbove);
  setColor(AmbientBelow, lighting.ambientBelow);
  setColor(SkyTop, lighting.skyTop);
  setColor(FogColor, lighting.fogColor);
  // Slope and offset of a line that is 0 at the fog's start and 1 at its end: from 100 to 300 they
  // are 0.005 and -0.5, which gives 0.5 at 200. An empty range gives 0 throughout and avoids
  // dividing by zero.
  const float slope = lighting.fogEnd > lighting.fogStart ? 1 / (lighting.fogEnd - lighting.fogStart) : 0;
  glUniform2f(program.Location(FogLine), slope, -lighting.fogStart * slope);
}

}  // namespace engine
