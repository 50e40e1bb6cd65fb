#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/gpu_handle.h"

namespace engine {

/// One compiled variant of a shader. If it does not compile, that is logged once and it stays unusable.
class ShaderProgram {
 public:
  /// The values that the renderer supplies; resources/shaders/common.glsl declares them.
  enum Builtin {
    ObjectToWorld,
    WorldToClip,
    ObjectTint,
    CameraPosition,
    TowardsSun,
    SunColor,
    AmbientAbove,
    AmbientBelow,
    SkyTop,
    FogColor,
    FogLine,
    MainTexturePlacement,
    Veil,
    VeilByAlpha,
    BuiltinCount
  };

  /// A value that the material supplies.
  struct Property {
    enum class Type { Float, Color, Texture };
    std::string name;
    Type type;
    int location;
  };

  ShaderProgram(const std::string& name, const std::string& source, const std::vector<std::string>& keywords);

  /// Whether its context has gone, so that it must be compiled again.
  bool IsStale() const { return !handle; }
  /// Makes it the program in use; false if it did not compile.
  bool Use() const;

  int Location(Builtin builtin) const { return builtins[builtin]; }
  const std::vector<Property>& Properties() const { return properties; }

 private:
  void FindUniforms();

  GpuHandle handle{GpuHandle::Kind::Program};
  bool linked = false;
  std::array<int, BuiltinCount> builtins{};
  std::vector<Property> properties;
};

}  // namespace engine
