#pragma once

namespace app {

/// The game from its start to its quit. A host is set up before it and runs the frames while it lives.
class Application {
 public:
  /// Asks for the main scene, which the first frame loads.
  Application();
  Application(const Application&) = delete;
  ~Application();
};

}  // namespace app
