/*
 * Draws the texture as a single quad in the graphic's faded colour, with its corners taken from
 * the local rectangle.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/draw_list.h"

namespace engine::ui {

void RawImage::Draw(const DrawContext& context) {
  if (!texture) return;
  const Rect area = Area().LocalRect();
  const auto corner = [&](float x, float y) {
    // The vertical texture coordinate is flipped: the lower left corner (0, 0) reads the texture
    // at (0, 1).
    return DrawList::Corner{context.ToScreen(area.min + area.Size() * Vec2(x, y)), {x, 1 - y}, context.Faded(color)};
  };
  const DrawList::Corner corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
  context.list.AddQuads(corners, texture);
}

}  // namespace engine::ui
