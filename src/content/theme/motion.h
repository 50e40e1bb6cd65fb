#pragma once

#include "content/theme/palette.h"
#include "content/theme/places.h"
#include "engine/ui/graphic.h"
#include "game/flow/animation/gui_image_anim.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/board.h"

namespace game {
class HitPointAnim;
}

namespace content::theme {

/// The side of the screen from which something comes, and to which it leaves.
using From = game::GuiRectAnim::AnimDirection;

/// Something that slides in and out; it starts hidden. Put the content on its `Object()`, which fills a holder that
/// stays at the place, so it follows the window's size. From the moment it leaves, it lets the pointer through.
game::GuiRectAnim& Slide(SceneObject& parent, const Placement& place, From side);
/// The same without the holder, as the first child of a list's entry.
game::GuiRectAnim& SlideWithin(SceneObject& holder, From side);
/// A slide that comes and goes by itself with these boards. Its object stays active.
game::GuiRectAnim& SlideOnBoards(SceneObject& parent, const Placement& place, From side,
                                 std::vector<game::Board> boards);

/// Darkens the screen and stops the pointer; it starts hidden.
game::GuiImageAnim& Fade(SceneObject& parent, Color color = Dusk);
/// Lets any graphic fade in and out; it starts hidden.
game::GuiImageAnim& Fading(engine::ui::Graphic& graphic);

// Idle motions in real time. Each returns the object.
SceneObject& Pulse(SceneObject& object, float growth = 0.06f, float seconds = 1.1f);
SceneObject& Spin(SceneObject& object, float degreesPerSecond);

/// A number that rises and fades when it is shown; its anchored position counts from the parent's centre.
game::HitPointAnim& FloatingValue(SceneObject& parent, int size, bool withCoin);

}  // namespace content::theme
