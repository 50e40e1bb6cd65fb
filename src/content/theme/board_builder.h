#pragma once

#include "content/theme/motion.h"
#include "engine/ui/button.h"
#include "game/flow/board.h"
#include "game/flow/board_anim.h"

namespace game {
class BoardManager;
}

namespace content::theme {

/// Makes a board and enters what is added to it in the board's lists. It is only a handle, and may be copied.
class BoardBuilder {
 public:
  BoardBuilder(SceneObject& canvas, game::BoardManager& manager, game::Board board);

  game::BoardAnim& Anim() const { return *anim; }
  /// Fills the canvas and is always active: the place for the board's controller.
  SceneObject& Root() const { return anim->Object(); }

  /// Add it first.
  game::GuiImageAnim& Dimmer(Color color = Dusk) const;
  /// These slide with the board; put the content on the animator's `Object()`.
  game::GuiRectAnim& Part(const Placement& place, From side) const;
  game::GuiRectAnim& Control(const Placement& place, From side) const;
  /// A group that is switched on and off with the board.
  SceneObject& Switched(std::string name, const Placement& place = Fill()) const;

  /// "Back" in the top left corner; it answers the back key.
  engine::ui::Button& BackButton() const;

  /// Of a scrolling list's title bar.
  static constexpr float HeaderHeight = 220;

  struct List {
    /// Lines up its children and grows with them. Each entry's first child should be a `SlideWithin` it, which the
    /// board takes into its controls.
    SceneObject& entries;
    engine::ui::Button& back;
  };
  /// The whole frame of a board to choose from: a backdrop, a title, Back and a list that scrolls. The list begins
  /// `topMargin` below the title, and has room for a width of 1020.
  List ScrollingList(std::string titleKey, int columns, float topMargin = 0) const;

 private:
  game::BoardAnim* anim;
};

}  // namespace content::theme
