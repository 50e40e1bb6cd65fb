/*
 * Builds one OpenGL program from a shader's source and sorts its uniforms into the renderer's own
 * and the material's. The constructor compiles both stages from the same text, links them, and
 * looks up uniforms only on success. After a failed link the error is logged, `Properties` stays
 * empty and `Use` returns false, so callers must check it before drawing.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/support/console.h"

namespace engine {
namespace {

// Matched to `Builtin` by position, so the two must keep the same order.
constexpr std::array<std::string_view, ShaderProgram::BuiltinCount> BuiltinNames = {
    "objectToWorld", "worldToClip", "objectTint", "cameraPosition", "towardsSun",        "sunColor", "ambientAbove",
    "ambientBelow",  "skyTop",      "fogColor",   "fogLine",        "_MainTexPlacement", "veil",     "veilByAlpha"};

/// Compiles a stage into the program and returns the compiler's remarks.
std::string AttachStage(GLuint program, GLenum stage, const std::string& body) {
  // The version directive has to come before everything else in the source, so the stage's define
  // and the keywords follow it.
  const char* parts[] = {"#version 300 es\nprecision highp float;\n",
                         stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n", body.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  char remarks[1024] = "";
  glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
  glAttachShader(program, shader);
  // This only marks the shader for deletion: it lives on while attached to the program.
  glDeleteShader(shader);
  return remarks;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const std::string& source,
                             const std::vector<std::string>& keywords) {
  std::string body;
  for (const std::string& keyword : keywords) body += "#define " + keyword + "\n";
  body += source;
  const std::string remarks =
      AttachStage(handle.Id(), GL_VERTEX_SHADER, body) + AttachStage(handle.Id(), GL_FRAGMENT_SHADER, body);
  glLinkProgram(handle.Id());
  GLint status = GL_FALSE;
  glGetProgramiv(handle.Id(), GL_LINK_STATUS, &status);
  linked = status == GL_TRUE;
  if (linked) {
    FindUniforms();
  } else {
    Console::Error("Shader '" + name + "' does not compile: " + remarks);
  }
}

void ShaderProgram::FindUniforms() {
  // OpenGL ignores values set at location -1, so built-ins that this variant does not use need no
  // special case.
  builtins.fill(-1);
  GLint count = 0;
  glGetProgramiv(handle.Id(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[64] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(handle.Id(), i, sizeof name, nullptr, &size, &type, name);
    const int location = glGetUniformLocation(handle.Id(), name);
    if (const auto builtin = std::ranges::find(BuiltinNames, std::string_view(name)); builtin != BuiltinNames.end()) {
      builtins[builtin - BuiltinNames.begin()] = location;
    } else {
      using enum Property::Type;
      properties.push_back({name, type == GL_SAMPLER_2D ? Texture : type == GL_FLOAT_VEC4 ? Color : Float, location});
    }
  }
}

bool ShaderProgram::Use() const {
  if (linked) glUseProgram(handle.Id());
  return linked;
}

}  // namespace engine
