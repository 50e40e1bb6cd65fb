#pragma once

#include "desktop/data_folder.h"
#include "desktop/options.h"

namespace desktop {

/// Gives the engine everything of this machine that needs no window, for as long as it lives.
class DesktopPlatform {
 public:
  /// Throws, with a line for the player, when the data folder cannot be used.
  explicit DesktopPlatform(const Options& options);
  ~DesktopPlatform();

 private:
  DataFolder dataFolder;
};

}  // namespace desktop
