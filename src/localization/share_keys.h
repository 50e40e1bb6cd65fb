#pragma once

#include <array>
#include <string>

namespace Utils::Localizations {

/// The titles and messages for sharing the game. Each key goes with the English text at the same index.
struct ShareKeys {
  static constexpr std::array ShareTitle_Keys{"play_now", "download_now"};
  static constexpr std::array ShareTitle_Defaults{"Play now", "Download now"};
  static constexpr std::array ShareMessages_Keys{"try_not_to_crash", "how_far_can_you_jump", "break_the_wall"};
  static constexpr std::array ShareMessages_Defaults{"Try not to crash", "How far can you jump?",
                                                     "Break the wall with the car"};

  static void GetRandomShareTitle(std::string& key, std::string& defaultMessage);
  static void GetRandomShareKey(std::string& key, std::string& defaultMessage);
};

}  // namespace Utils::Localizations
