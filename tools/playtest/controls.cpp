/*
 * Decides what a finger could press by hit-testing the screen instead of trusting a control's own
 * state. A control counts as reachable if some pixel of it receives a press, or if it lies beyond
 * the window of a list that can itself be touched.
 */
#include "playtest/controls.h"

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace playtest {

using namespace engine;
using namespace engine::ui;

namespace {

Rect BoundsOf(const Component& component) { return AnchoredRect::Of(component.Object()).ScreenBounds(); }

}  // namespace

std::optional<Vec2> PressablePixel(const Control& control) {
  const Rect bounds = BoundsOf(control);
  // Tries the centre first, then points towards the edges, so a partly covered control can still
  // be pressed.
  for (const float y : {0.5f, 0.75f, 0.25f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const Vec2 pixel = glm::mix(bounds.min, bounds.max, Vec2(x, y));
      if (EventSystem::ReceiverAt(pixel) == &control.Object()) return pixel;
    }
  }
  return {};
}

ScrollView* ListHiding(const Control& control) {
  auto* list = control.Object().GetInParents<ScrollView>();
  if (!list) return nullptr;
  const Rect window = BoundsOf(*list);
  const Vec2 centre = BoundsOf(control).Center();
  // Only a control above or below the window qualifies. With a window from y 100 to 500, a centre
  // at 700 counts if its x is inside; one at 300 does not.
  if (window.Contains(centre) || !window.Contains({centre.x, window.Center().y})) return nullptr;
  const Graphic* hit = EventSystem::GraphicAt(window.Center());
  return hit && hit->Object().IsUnder(list->Object()) ? list : nullptr;
}

std::vector<Control*> ReachableControls() {
  std::vector<Control*> controls = Scenes::FindAll<Control>();
  std::erase_if(controls, [](const Control* control) {
    return !control->IsActiveAndEnabled() || !control->Interactable() ||
           !(ListHiding(*control) || PressablePixel(*control));
  });
  return controls;
}

std::string WhyUnreachable(const std::string& name) {
  std::string reason = "there is no control named " + name;
  for (const Control* control : Scenes::FindAll<Control>(Include::Inactive)) {
    if (control->Object().Name() != name) continue;
    if (control->IsActiveAndEnabled() && BoundsOf(*control).Overlaps({{0, 0}, Screen::Size()})) {
      return name + (control->Interactable() ? " is covered" : " is not interactable");
    }
    // Keeps looking, since a later control of the same name may be on screen and give a better
    // reason.
    reason = name + " is hidden";
  }
  return reason;
}

}  // namespace playtest
