/*
 * Makes and deletes OpenGL objects by kind and stamps each handle with the era it was made in.
 * AbandonAll moves the era on, so older handles read as empty and their destructors leave OpenGL
 * alone.
 */
#include "engine/render/gpu_handle.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {
unsigned currentEra = 1;
}

GpuHandle::GpuHandle(Kind kind) : kind(kind), era(currentEra) {
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &id);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case Kind::Program:
      id = glCreateProgram();
      break;
  }
}

GpuHandle::~GpuHandle() {
  // After a context is lost, the same number may name an object in the next one, which deleting
  // would destroy.
  if (!*this) return;
  switch (kind) {
    case Kind::Texture:
      glDeleteTextures(1, &id);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &id);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &id);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &id);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id);
      break;
    case Kind::Program:
      glDeleteProgram(id);
      break;
  }
}

GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept {
  // Swapping hands the old object to other, whose destructor deletes it. The move constructor
  // starts from an empty handle, so there other is left empty.
  std::swap(kind, other.kind);
  std::swap(id, other.id);
  std::swap(era, other.era);
  return *this;
}

GpuHandle::operator bool() const { return id != 0 && era == currentEra; }

void GpuHandle::AbandonAll() { ++currentEra; }

}  // namespace engine
