#pragma once

#include <array>
#include <functional>

#include "desktop/options.h"
#include "engine/scene/component.h"

namespace desktop {

enum class AdFormat { Interstitial, Video, Banner };

/// What happens to an ad. A full-screen one ends with Finished or Skipped, and then Closed.
enum class AdNews { Loaded, LoadFailed, Shown, ShowFailed, Finished, Skipped, Closed };

/// The one source of ads on this machine: it holds an ad of each format at most, and shows it as a test ad.
class TestAdNetwork : public engine::Tracked {
 public:
  /// Real seconds that a load takes.
  static constexpr double LoadTime = 0.25;

  explicit TestAdNetwork(AdsMode mode) : mode(mode) {}

  engine::Event<AdFormat, AdNews> News;

  /// Joins a load that is under way.
  void Load(AdFormat format);
  bool IsLoading(AdFormat format) const { return SlotOf(format).loading; }
  bool IsLoaded(AdFormat format) const { return SlotOf(format).loaded; }
  bool IsShowing(AdFormat format) const { return SlotOf(format).showing; }
  /// Uses up a full-screen ad; a banner can be shown again.
  void Show(AdFormat format);
  void HideBanner();
  void DestroyBanner();

 private:
  struct Slot {
    bool loading = false, loaded = false, showing = false;
  };

  Slot& SlotOf(AdFormat format) { return slots[static_cast<size_t>(format)]; }
  const Slot& SlotOf(AdFormat format) const { return slots[static_cast<size_t>(format)]; }
  static engine::Routine FinishLoad(engine::Ref<TestAdNetwork> network, AdFormat format);

  const AdsMode mode;
  std::array<Slot, 3> slots;
  engine::Ref<engine::Component> timers;
  engine::Ref<engine::SceneObject> banner;
};

}  // namespace desktop
