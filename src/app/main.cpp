/*
 * Turns the command line into options, sets up platform and host, and runs the frames. Locals die
 * in reverse order, so the game shuts the engine down while its host still exists.
 */
#include "app/application.h"
#include "desktop/command_line.h"
#include "desktop/desktop_platform.h"
#include "desktop/host/window_host.h"
#include "engine/support/console.h"

int main(int argc, char** argv) try {
  desktop::Options options;
  if (const auto status = desktop::ParseCommandLine(argc, argv, "Hangtime: hold to drive, launch, fly.", options)) {
    return *status;
  }
  const desktop::DesktopPlatform platform(options);
  desktop::WindowHost host(options);
  const app::Application game;
  host.Run();
  return 0;
} catch (const std::exception& error) {
  engine::Console::Error(error.what());
  return 1;
}
