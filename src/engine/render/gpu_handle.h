#pragma once

#include <utility>

namespace engine {

/// Owns one OpenGL object. It reads as empty once the context that made it is gone, so it may outlive that context.
class GpuHandle {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  GpuHandle() = default;
  /// Makes a new object in the current context.
  explicit GpuHandle(Kind kind);
  GpuHandle(GpuHandle&& other) noexcept { *this = std::move(other); }
  GpuHandle& operator=(GpuHandle&& other) noexcept;
  ~GpuHandle();

  explicit operator bool() const;
  unsigned Id() const { return id; }

  /// Empties every handle without touching OpenGL: their context is going away.
  static void AbandonAll();

 private:
  Kind kind = Kind::Texture;
  unsigned id = 0;
  unsigned era = 0;
};

}  // namespace engine
