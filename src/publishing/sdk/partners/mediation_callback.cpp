/*
 * Turns the method name of a kit's message into a MediationCallback by looking it up in a fixed
 * table.
 */
#include "publishing/sdk/partners/mediation_callback.h"

#include <utility>

namespace Tarvel::Partners {

std::optional<MediationCallback> ReadMediationCallback(std::string_view method) {
  using enum MediationCallback;
  // A new enumerator needs a row here too; without one its message is read as unknown. The names
  // must match the text that the Java side sends, letter for letter.
  static constexpr std::pair<std::string_view, MediationCallback> callbacks[] = {
      {"OnInitialized", Initialized},
      {"OnImpression", Impression},
      {"OnVideoLoaded", VideoLoaded},
      {"OnVideoLoadFailed", VideoLoadFailed},
      {"OnVideoExpired", VideoExpired},
      {"OnVideoAvailabilityChanged", VideoAvailabilityChanged},
      {"OnVideoShown", VideoShown},
      {"OnVideoStarted", VideoStarted},
      {"OnVideoEnded", VideoEnded},
      {"OnVideoRewarded", VideoRewarded},
      {"OnVideoClosed", VideoClosed},
      {"OnVideoFailed", VideoFailed},
      {"OnInterstitialLoaded", InterstitialLoaded},
      {"OnInterstitialLoadFailed", InterstitialLoadFailed},
      {"OnInterstitialExpired", InterstitialExpired},
      {"OnInterstitialShown", InterstitialShown},
      {"OnInterstitialShowSucceeded", InterstitialShowSucceeded},
      {"OnInterstitialClicked", InterstitialClicked},
      {"OnInterstitialClosed", InterstitialClosed},
      {"OnInterstitialFailed", InterstitialFailed},
      {"OnBannerLoaded", BannerLoaded},
      {"OnBannerLoadFailed", BannerLoadFailed},
      {"OnBannerClicked", BannerClicked},
  };
  // The comparison is exact and case-sensitive: "OnVideoShown" gives VideoShown, while
  // "onVideoShown" matches no row and gives nullopt.
  for (const auto& [name, callback] : callbacks) {
    if (name == method) return callback;
  }
  return std::nullopt;
}

}  // namespace Tarvel::Partners
