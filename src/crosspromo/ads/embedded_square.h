#pragma once

#include <functional>
#include <memory>
#include <string>

#include "crosspromo/ads/creative.h"

namespace engine {
class RenderTexture;
class SceneObject;
class VideoPlayer;
}  // namespace engine

namespace Halvory::CrossPromo {

/// Plays the videos of its placement one after another into a texture of the game's, with an impression for each.
/// Once hidden it is used up. Hold it by a shared pointer.
class EmbeddedSquare : public Creative, public engine::Tracked, public std::enable_shared_from_this<EmbeddedSquare> {
 public:
  using HideHandler = std::function<void(EmbeddedSquare&)>;

  EmbeddedSquare(std::string assetUrl, DisplayedAdInfo info)
      : Creative(AdUnit::EmbeddedSquare, std::move(info)), assetUrl(std::move(assetUrl)) {}

  /// Otherwise it is for the caller to `Impress`.
  bool AutoExecuteImpression = true;
  /// Otherwise the one video loops, or without that the square hides at its end.
  bool AutoDisplayNextCreation = true;
  bool LoopCreationInManualMode = true;

  /// Puts a video player on the host. The handler is called when the square goes away, for whatever reason.
  void Show(std::shared_ptr<engine::RenderTexture> targetTexture, engine::SceneObject* host,
            HideHandler hideElementDisplayingAdHandler);
  /// Not supported: the square needs somewhere to play.
  void Show() override;
  /// Goes on to the placement's next video, or hides when none is ready.
  void Next();
  void Click() override;
  void Hide() override;
  void Destroy() override { Hide(); }
  void Impress() override;

 private:
  void PlayCurrentVideo();
  void HandleVideoStart();
  void HandleLoopPoint();
  void HandleVideoFailure();

  std::string assetUrl;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::SceneObject> hostObject;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  HideHandler hideElementDisplayingAd;
  /// The current video counts as seen once its first picture is shown.
  bool impressionDue = false;
};

}  // namespace Halvory::CrossPromo
