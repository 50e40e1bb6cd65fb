#pragma once

namespace engine {

/// An OpenGL ES 3.0 context that needs no display, current on this thread for as long as it lives.
class OffscreenContext {
 public:
  /// The size is that of the surface standing in for the window. Throws std::runtime_error if there is no driver.
  OffscreenContext(int width, int height);
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display = nullptr;
  void* surface = nullptr;
  void* context = nullptr;
};

}  // namespace engine
