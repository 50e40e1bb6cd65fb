#pragma once

#include <string>

#include "engine/math/vectors.h"

namespace desktop {

/// What the test ad network does when asked for an ad.
enum class AdsMode { Fill, None, Fail };

/// The command line that the game and its tools share.
struct Options {
  std::string dataDir;  ///< Empty: the XDG data folder.
  engine::IVec2 size{540, 960};
  std::string language;  ///< The device's language by its English name. Empty: from the locale.
  std::string remote;    ///< A file or address with the remote configuration. Empty: an empty table.
  std::string services;  ///< The address of hangtime-services. Empty: no connection is ever opened.
  AdsMode ads = AdsMode::Fill;
};

}  // namespace desktop
