#pragma once

// What the progression's components only hold references to.

namespace engine {
class ParticleSystem;
class Rigidbody3D;
struct Sprite;
}  // namespace engine

namespace engine::ui {
class Button;
class Graphic;
class Image;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace game {
class AnimatedObject;
class GuiRectAnim;
class HitPointAnim;
}  // namespace game
