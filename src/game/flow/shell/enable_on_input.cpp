#include "game/flow/shell/enable_on_input.h"

#include "engine/input/input.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/utility/objects.h"

namespace game {

using engine::Input;

void EnableOnInput::OnStart() {
  SetActive({inputDownObject, inputUpObject}, false);
  const bool marketing = disableOnMarketing && DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD);
  SetEnabled(!marketing && inputDownObject && inputUpObject);
}

void EnableOnInput::OnFrame() {
  if (!Input::PointerPressed() && !Input::PointerReleased()) return;
  // A tap that begins and ends within one frame leaves the finger up.
  inputDownObject->SetActive(!Input::PointerReleased());
  inputUpObject->SetActive(Input::PointerReleased());
}

}  // namespace game
