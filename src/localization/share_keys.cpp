/*
 * Draws a random key together with its English text, for titles and messages alike.
 */
#include "localization/share_keys.h"

#include "engine/math/random.h"

namespace Utils::Localizations {
namespace {

// Both arrays share `Count`, so lists of different lengths do not compile.
template <size_t Count>
void Pick(const std::array<const char*, Count>& keys, const std::array<const char*, Count>& defaults, std::string& key,
          std::string& defaultMessage) {
  // One index serves both arrays: 1 gives "download_now" with "Download now".
  const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Count)));
  key = keys[index];
  defaultMessage = defaults[index];
}

}  // namespace

void ShareKeys::GetRandomShareTitle(std::string& key, std::string& defaultMessage) {
  Pick(ShareTitle_Keys, ShareTitle_Defaults, key, defaultMessage);
}

void ShareKeys::GetRandomShareKey(std::string& key, std::string& defaultMessage) {
  Pick(ShareMessages_Keys, ShareMessages_Defaults, key, defaultMessage);
}

}  // namespace Utils::Localizations
