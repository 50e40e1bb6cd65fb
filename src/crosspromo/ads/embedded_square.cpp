/*
 * Plays videos on a player that it adds to the host object. `Show` stores the target and starts
 * playback on the main thread; from then on the player's events drive the square: a start reports
 * the impression, the end of a video leads to the next one or to `Hide`, and a failure hides it.
 * Moving on reuses the same square and player, and `Hide` is the single way out, after which the
 * square refuses further use.
 */
#include "crosspromo/ads/embedded_square.h"

#include "crosspromo/cross_promo_config_node.h"
#include "crosspromo/cross_promo_service.h"
#include "engine/render/render_texture.h"
#include "engine/video/video_player.h"
#include "framework/core/core.h"
#include "framework/threading/thread_utility.h"
#include "framework/utility/exceptions.h"

namespace Halvory::CrossPromo {

void EmbeddedSquare::Show(std::shared_ptr<engine::RenderTexture> targetTexture, engine::SceneObject* host,
                          HideHandler hideElementDisplayingAdHandler) {
  if (!MayBeUsed()) return ShowFailed.Raise();
  if (!hideElementDisplayingAdHandler) return Exceptions::Throw(ArgumentNullError("hideElementDisplayingAdHandler"));
  if (!host) return Exceptions::Throw(ArgumentNullError("host"));
  if (!targetTexture) return Exceptions::Throw(ArgumentNullError("targetTexture"));

  hostObject = host;
  renderTexture = std::move(targetTexture);
  hideElementDisplayingAd = std::move(hideElementDisplayingAdHandler);
  // The captured pointer keeps the square alive until the call runs. If it was hidden in the
  // meantime, the host is null and nothing plays.
  ThreadUtility::ExecuteOnMainThread([self = shared_from_this()] { self->PlayCurrentVideo(); });
}

void EmbeddedSquare::Show() {
  Exceptions::Throw(
      NotSupportedError("Show an embedded square with its own Show, which takes a render texture and a host object."));
}

void EmbeddedSquare::Next() {
  if (!MayBeUsed()) return ShowFailed.Raise();
  auto* service = Core::GetService<CrossPromoService>();
  const auto next = std::dynamic_pointer_cast<EmbeddedSquare>(
      service ? service->GetAd(AdUnit::EmbeddedSquare, Info().placementIdentifier) : nullptr);
  if (!next) return Hide();
  // Only the address and the record are taken over from the fetched square, which is never shown
  // itself. Player, host and texture stay as they are.
  assetUrl = next->assetUrl;
  currentlyDisplayedAdInfo = next->Info();
  PlayCurrentVideo();
}

void EmbeddedSquare::Click() {
  if (!MayBeUsed()) return;
  // A listener may let go of the last outside reference, and the lines after the event still use
  // members.
  const auto kept = shared_from_this();
  Clicked.Raise();
  ReportClick();

  const auto configuration = CrossPromoConfigNode::Read()->embeddedSquareConfiguration;
  switch (configuration.value_or(EmbeddedSquareAdUnitConfiguration()).behaviourOnClick) {
    case EmbeddedSquareBehaviourOnClick::DoNothing:
      return;
    case EmbeddedSquareBehaviourOnClick::Hide:
      return Hide();
    case EmbeddedSquareBehaviourOnClick::ShowNextVideo:
      return Next();
  }
  Exceptions::Throw(ArgumentOutOfRangeError("behaviourOnClick"));
}

void EmbeddedSquare::Hide() {
  if (!MayBeUsed()) return;
  // The handler usually lets go of the square.
  const auto kept = shared_from_this();
  // Marked before the handler and `Hidden` run, so that a `Hide` called from either of them stops
  // at the check above.
  MarkDestroyed();
  if (engine::VideoPlayer* player = std::exchange(videoPlayer, nullptr)) {
    player->Stop();
    player->Destroy();
  }
  if (const HideHandler handler = std::exchange(hideElementDisplayingAd, {})) handler(*this);
  hostObject = nullptr;
  renderTexture.reset();
  Hidden.Raise();
  Hidden.Clear();
}

void EmbeddedSquare::Impress() {
  if (MayBeUsed() && !AutoExecuteImpression) ReportImpression();
}

void EmbeddedSquare::PlayCurrentVideo() {
  if (!hostObject) return;
  const auto kept = shared_from_this();
  if (!videoPlayer) {
    videoPlayer = hostObject->Add<engine::VideoPlayer>();
    videoPlayer->Started.Add(this, &EmbeddedSquare::HandleVideoStart);
    videoPlayer->LoopPointReached.Add(this, &EmbeddedSquare::HandleLoopPoint);
    videoPlayer->Failed.Add(this, &EmbeddedSquare::HandleVideoFailure);
  }
  videoPlayer->targetTexture = renderTexture;
  // With both options on, as by default, this is false, so the end of the video brings the next
  // one. With only the second on, the video loops; with both off, the square hides at the end.
  videoPlayer->isLooping = !AutoDisplayNextCreation && LoopCreationInManualMode;
  videoPlayer->Play(assetUrl);
  // Set anew for each video, so each one that starts is reported once.
  impressionDue = AutoExecuteImpression;
  Shown.Raise();
}

void EmbeddedSquare::HandleVideoStart() {
  if (std::exchange(impressionDue, false)) ReportImpression();
}

void EmbeddedSquare::HandleLoopPoint() {
  if (AutoDisplayNextCreation) {
    Next();
  } else if (!LoopCreationInManualMode) {
    Hide();
  }
}

// The report comes first, so the placement has moved on before the handler and the listeners of
// `Hidden` can ask for another square.
void EmbeddedSquare::HandleVideoFailure() {
  ReportShowFailed();
  // Going on to the next video instead would spin when none of them plays.
  Hide();
}

}  // namespace Halvory::CrossPromo
