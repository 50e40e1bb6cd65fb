/*
 * Runs a short pop-up off a single falling number, factor, which sets the opacity and the size of
 * each upward step. Show() places the object and restarts the countdown, even if one is under way.
 */
#include "game/flow/animation/hit_point_anim.h"

#include "engine/ui/outline.h"
#include "engine/ui/text.h"

namespace game {

using namespace engine;

namespace {

/// Above 1, so that it stands at full opacity for a moment.
constexpr float FullLife = 1.2f;
constexpr float RiseAtEnd = 0.33f;

}  // namespace

void HitPointAnim::Show(Vec2 pos, const std::string& txtVal, bool useTransformPosition) {
  txt->SetString(txtVal);
  if (!useTransformPosition) return Show(pos);
  Trans().SetPosition({pos, 0});
  Restart();
}

void HitPointAnim::Show(Vec2 pos) {
  ui::AnchoredRect::Of(Object()).SetAnchoredPosition(pos);
  Restart();
}

void HitPointAnim::Restart() {
  // At the default speed of 4 this lasts 0.3 s, and Clamp01() keeps the first 0.05 s fully opaque.
  factor = FullLife;
  Paint();
  Object().SetActive(true);
}

void HitPointAnim::OnFrame() {
  factor -= Time::RealDeltaTime() * speed;
  Paint();
  // The steps shrink as life runs out: with translateSpeed 5, from about 7.65 units near the start
  // to about 1.65 at the end.
  const Vec3 rise = Trans().LocalRotation() * axis::Up * ((factor + RiseAtEnd) * translateSpeed);
  Trans().SetLocalPosition(Trans().LocalPosition() + rise);
  if (factor <= 0) Object().SetActive(false);
}

void HitPointAnim::Paint() {
  const float alpha = Clamp01(factor);
  txt->color = colors::White.WithAlpha(alpha);
  if (img) img->color = txt->color;
  if (auto* outline = txt->Get<ui::Outline>()) outline->color = colors::Black.WithAlpha(alpha);
}

}  // namespace game
