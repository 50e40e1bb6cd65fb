#include "engine/render/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>
#include <string>

#include "engine/render/renderer.h"

namespace engine {
namespace {

/// A byte a channel, and the window's depth. EGL lists deeper formats first, and they are much slower to draw in
/// software.
EGLConfig FindConfig(EGLDisplay display) {
  constexpr EGLint Depth = Renderer::WindowDepthBits;
  constexpr EGLint Wanted[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_DEPTH_SIZE, Depth, EGL_NONE};
  EGLConfig configs[256];
  EGLint count = 0;
  eglChooseConfig(display, Wanted, configs, std::size(configs), &count);
  for (EGLint i = 0, redBits = 0, depthBits = 0; i < count; ++i) {
    if (eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &redBits) && redBits == 8 &&
        eglGetConfigAttrib(display, configs[i], EGL_DEPTH_SIZE, &depthBits) && depthBits == Depth)
      return configs[i];
  }
  return nullptr;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) {
  const auto require = [this](bool succeeded, const char* step) {
    if (succeeded) return;
    eglTerminate(display);
    throw std::runtime_error(std::string("Cannot draw without a window: ") + step + " failed");
  };
  display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  require(eglInitialize(display, nullptr, nullptr), "starting EGL");

  const EGLConfig config = FindConfig(display);
  require(config, "finding a pixel format");

  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  surface = eglCreatePbufferSurface(display, config, size);
  constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  eglBindAPI(EGL_OPENGL_ES_API);
  context = eglCreateContext(display, config, EGL_NO_CONTEXT, Version);
  require(surface && context && eglMakeCurrent(display, surface, surface, context), "making an OpenGL ES 3 context");
}

OffscreenContext::~OffscreenContext() {
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context);
  eglDestroySurface(display, surface);
  // The display belongs to the whole process and stays open: closing it unloads the driver, which leaks.
}

}  // namespace engine
