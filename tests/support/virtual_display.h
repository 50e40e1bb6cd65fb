#pragma once

#include <csignal>
#include <stdexcept>

#include "engine/math/vectors.h"
#include "support/program.h"

namespace test {

/// An X server of its own with a mouse. A window as large as its screen lies at its origin.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(engine::IVec2 size)
      : server("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                        std::to_string(size.x) + "x" + std::to_string(size.y) + "x24"}),
        environment{"DISPLAY=:" + server.ReadLine().value(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"} {}
  ~VirtualDisplay() {
    server.Signal(SIGTERM);
    server.Finish();
  }

  /// For a program that is to open its window here.
  const std::vector<std::string>& Environment() const { return environment; }

  /// Runs a chain of xdotool commands to its end.
  void Mouse(const std::vector<std::string>& commands) const {
    Program mouse("xdotool", commands, environment);
    if (mouse.Finish() != 0) throw std::runtime_error(mouse.Errors());
  }

 private:
  Program server;
  std::vector<std::string> environment;
};

}  // namespace test
