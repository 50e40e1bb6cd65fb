#pragma once

#include "content/theme/shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace content::theme {

/// Makes a control's slab sink under the finger.
class ButtonLook : public engine::Component {
 public:
  Slab slab;
  Tone tone;
  /// Turns grey while the control is not interactable.
  bool greysOut = false;

 private:
  void OnCreate() override;
  void Refresh();
};

// A button's name is how a script finds it. None plays a sound: the operation that it calls does.

/// A blank button; put its content on `FaceOf` it.
engine::ui::Button& PushButton(SceneObject& parent, std::string name, const Placement& place, const Tone& tone);
/// The same on an object that exists already, with the look on `body`: the object itself, or a slide within it.
engine::ui::Button& MakeButton(SceneObject& object, SceneObject& body, const Tone& tone);
SceneObject& FaceOf(const engine::ui::Control& button);
/// For a button that the game makes not interactable.
engine::ui::Button& GreysOut(engine::ui::Button& button);

engine::ui::Button& TextButton(SceneObject& parent, std::string name, std::string key, const Placement& place,
                               const Tone& tone = tones::Green);
engine::ui::Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, const Placement& place,
                               const Tone& tone = tones::Blue);
/// An icon over a small caption, as on the play menu's edge.
engine::ui::Button& MenuButton(SceneObject& parent, std::string name, std::string_view icon, std::string key,
                               const Placement& place, const Tone& tone = tones::Blue);
/// Purple, with the video sign at its left. `FaceOf` it is the room beside the sign; a key fills that with a caption.
engine::ui::Button& VideoButton(SceneObject& parent, std::string name, const Placement& place, std::string key = {});
/// A tick box at the left of a caption.
engine::ui::Toggle& CheckBox(SceneObject& parent, std::string name, std::string key, const Placement& place);

/// Lets the back key click it.
engine::ui::Button& AnswersBackKey(engine::ui::Button& button);

}  // namespace content::theme
