#pragma once

#include "engine/data/data.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace content {

/// The sprite of that name. If there is none, the error blames `source`.
const engine::Sprite& FindArt(const std::string& name, const engine::Data& source);
inline const engine::Sprite& FindArt(const engine::Data& name) { return FindArt(name.As<std::string>(), name); }

/// From [left, bottom, right, top].
engine::Rect ReadBox(const engine::Data& box);
/// A number that must be above zero.
float ReadPositive(const engine::Data& number);

/// The size of a picture that is that tall.
inline engine::Vec2 SizeAtHeight(const engine::Sprite& art, float height) { return art.size * (height / art.size.y); }

/// A new child that shows a picture about its own position.
engine::SpriteRenderer& AddPicture(engine::SceneObject& parent, const engine::Sprite& art, engine::Vec2 center,
                                   engine::Vec2 size, int paintOrder);
/// The same for a picture that stands on a point.
engine::SpriteRenderer& AddStandingPicture(engine::SceneObject& parent, const engine::Sprite& art, engine::Vec2 foot,
                                           float height, int paintOrder);

}  // namespace content
