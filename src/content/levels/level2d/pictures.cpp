/*
 * Reads checked values from level data and puts sprites into the scene as child objects, with bad
 * input reported on the item that holds it.
 */
#include "content/levels/level2d/pictures.h"

using namespace engine;

namespace content {

const Sprite& FindArt(const std::string& name, const Data& source) {
  if (!Sprite::Exists(name)) source.Fail("needs the picture \"" + name + "\", which does not exist");
  return *Sprite::Find(name);
}

Rect ReadBox(const Data& box) {
  const std::vector<float> sides = box.AsList<float>();
  // A wrong number of sides becomes an empty box, so the one check below catches that too.
  const Rect rect = sides.size() == 4 ? Rect{{sides[0], sides[1]}, {sides[2], sides[3]}} : Rect{};
  if (rect.IsEmpty()) box.Fail("must be [left, bottom, right, top]");
  return rect;
}

float ReadPositive(const Data& number) {
  const float value = number.As<float>();
  // Put this way round, the test also turns down NaN, which value <= 0 would let through.
  if (!(value > 0)) number.Fail("must be above zero");
  return value;
}

SpriteRenderer& AddPicture(SceneObject& parent, const Sprite& art, Vec2 center, Vec2 size, int paintOrder) {
  auto& picture = parent.AddChild(art.name, {center, 0}).Add<SpriteRenderer>();
  picture.sprite = &art;
  picture.size = size;
  picture.sortingOrder = paintOrder;
  return picture;
}

SpriteRenderer& AddStandingPicture(SceneObject& parent, const Sprite& art, Vec2 foot, float height, int paintOrder) {
  // A picture 3 tall on the point (50, 2) gets its centre at (50, 3.5).
  return AddPicture(parent, art, foot + Vec2(0, height / 2), SizeAtHeight(art, height), paintOrder);
}

}  // namespace content
