/*
 * Simulates loading and showing ads with three flags for each format, and reports the outcomes as
 * news. A load ends after a real-time wait, and a show puts up a banner or an overlay that reports
 * its own end. The mode decides where failure comes: None fails the loads, while Fail lets
 * full-screen ads load and then fails their show.
 */
#include "desktop/plugins/ads/test_ad_network.h"

#include "desktop/plugins/overlays/test_ad_overlay.h"

namespace desktop {

void TestAdNetwork::Load(AdFormat format) {
  if (std::exchange(SlotOf(format).loading, true)) return;
  if (!timers) {
    engine::SceneObject& object = engine::SceneObject::Create("TestAdNetwork");
    object.KeepAcrossLoads();
    timers = object.Add<engine::Component>();
  }
  timers->StartRoutine(FinishLoad(this, format));
}

engine::Routine TestAdNetwork::FinishLoad(engine::Ref<TestAdNetwork> network, AdFormat format) {
  co_await engine::RealSeconds{LoadTime};
  // The routine runs on a scene object that the network doesn't destroy, so the network may be
  // gone after the wait.
  if (!network) co_return;
  Slot& slot = network->SlotOf(format);
  slot.loading = false;
  // A banner shows as it arrives, so loading is the only place where one can fail.
  slot.loaded = network->mode == AdsMode::Fill || (network->mode == AdsMode::Fail && format != AdFormat::Banner);
  network->News.Raise(format, slot.loaded ? AdNews::Loaded : AdNews::LoadFailed);
}

void TestAdNetwork::Show(AdFormat format) {
  Slot& slot = SlotOf(format);
  if (slot.showing) return;
  const bool canShow = slot.loaded && mode == AdsMode::Fill;
  // Used up even when the show fails, so a new load is needed; a banner stays loaded until
  // DestroyBanner.
  if (format != AdFormat::Banner) slot.loaded = false;
  if (!canShow) return News.Raise(format, AdNews::ShowFailed);

  slot.showing = true;
  if (format == AdFormat::Banner) {
    banner = ShowTestBanner();
  } else {
    TestAdOverlay::Show(format == AdFormat::Video, [self = engine::Ref<TestAdNetwork>(this), format](bool watched) {
      // Cleared before the news, so that its handlers see the ad as no longer showing.
      self->SlotOf(format).showing = false;
      self->News.Raise(format, watched ? AdNews::Finished : AdNews::Skipped);
      self->News.Raise(format, AdNews::Closed);
    });
  }
  News.Raise(format, AdNews::Shown);
}

void TestAdNetwork::HideBanner() {
  if (!std::exchange(SlotOf(AdFormat::Banner).showing, false)) return;
  if (banner) banner->Destroy();
  News.Raise(AdFormat::Banner, AdNews::Closed);
}

void TestAdNetwork::DestroyBanner() {
  HideBanner();
  SlotOf(AdFormat::Banner).loaded = false;
}

}  // namespace desktop
