#include "engine/ui/raw_image.h"

#include "engine/render/draw_list.h"

namespace engine::ui {

void RawImage::Draw(const DrawContext& context) {
  const Rect part = shown.Intersection({{0, 0}, {1, 1}});
  if (!texture || part.IsEmpty()) return;
  const Rect area = Area().LocalRect();
  const auto corner = [&](float x, float y) {
    return DrawList::Corner{context.ToScreen(area.min + area.Size() * Vec2(x, y)), {x, 1 - y}, context.Faded(color)};
  };
  const DrawList::Corner corners[] = {corner(part.min.x, part.min.y), corner(part.min.x, part.max.y),
                                      corner(part.max.x, part.max.y), corner(part.max.x, part.min.y)};
  context.list.AddQuads(corners, texture);
}

}  // namespace engine::ui
