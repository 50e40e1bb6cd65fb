/*
 * Restarts the layout components of one object by a routine that switches them off and, a frame
 * later, on again.
 */
#include "game/flow/shell/enable_content_size_fitter_on_awake.h"

#include "engine/ui/layout.h"

namespace game {

void EnableContentSizeFitterOnAwake::OnEnable() {
  if (refreshOnEnable) StartRoutine(Refresh());
}

engine::Routine EnableContentSizeFitterOnAwake::Refresh() {
  SetLayoutEnabled(false);
  // Without this wait both switches would fall into the same frame.
  co_await engine::NextFrame{};
  SetLayoutEnabled(true);
}

void EnableContentSizeFitterOnAwake::SetLayoutEnabled(bool on) {
  for (engine::ui::Layout* layout : Object().GetAll<engine::ui::Layout>()) layout->SetEnabled(on);
}

}  // namespace game
