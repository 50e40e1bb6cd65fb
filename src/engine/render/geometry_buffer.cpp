/*
 * Holds geometry in two buffers behind a vertex array that remembers their layout, so Draw has to
 * bind only that array. Upload must come first; it can be repeated and replaces the whole
 * contents.
 */
#include "engine/render/geometry_buffer.h"

#include <GLES3/gl3.h>

#include "engine/render/vertex.h"

namespace engine {
namespace {

/// The locations are those of resources/shaders/common.glsl.
void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Only the byte colours are normalised, so 255 reaches the shader as 1. The call also ties the
  // attribute to the array buffer bound at the time.
  glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<void*>(offset));
}

}  // namespace

void GeometryBuffer::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  // Must be read before the handles are made, since Exists looks at layout.
  const bool isNew = !Exists();
  if (isNew) {
    layout = GpuHandle(GpuHandle::Kind::VertexArray);
    vertexBuffer = GpuHandle(GpuHandle::Kind::Buffer);
    indexBuffer = GpuHandle(GpuHandle::Kind::Buffer);
  }
  // A second upload shows that the geometry changes, so the driver is told to expect more.
  const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  glBindVertexArray(layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
  // This binding is stored in the vertex array, so the array has to be bound already.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
  // New data goes into the same buffer objects, so the attributes described the first time still
  // hold.
  if (!isNew) return;
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(3, 3, GL_FLOAT, offsetof(Vertex, normal));
}

void GeometryBuffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(layout.Id());
  // The offset is in bytes: index 6 starts at 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine
