#pragma once

#include "engine/ui/anchored_rect.h"

namespace content::theme {

using engine::SceneObject;
using engine::Vec2;
using engine::ui::Placement;

// A box by its centre and its size, in canvas units. From an edge, x or y is the distance inwards; from the middle
// they run right and up. A canvas is 1080 to 1440 wide and 1920 to 2520 high.

inline Placement Centre(float x, float y, float w, float h) { return Placement::At({0.5f, 0.5f}, {x, y}, {w, h}); }
inline Placement Top(float x, float y, float w, float h) { return Placement::At({0.5f, 1}, {x, -y}, {w, h}); }
inline Placement Bottom(float x, float y, float w, float h) { return Placement::At({0.5f, 0}, {x, y}, {w, h}); }
inline Placement Left(float x, float y, float w, float h) { return Placement::At({0, 0.5f}, {x, y}, {w, h}); }
inline Placement Right(float x, float y, float w, float h) { return Placement::At({1, 0.5f}, {-x, y}, {w, h}); }
inline Placement TopLeft(float x, float y, float w, float h) { return Placement::At({0, 1}, {x, -y}, {w, h}); }
inline Placement TopRight(float x, float y, float w, float h) { return Placement::At({1, 1}, {-x, -y}, {w, h}); }
inline Placement BottomLeft(float x, float y, float w, float h) { return Placement::At({0, 0}, {x, y}, {w, h}); }
inline Placement BottomRight(float x, float y, float w, float h) { return Placement::At({1, 0}, {-x, y}, {w, h}); }

/// The parent's rectangle, less margins.
inline Placement Fill(float margin = 0) { return Placement::Fill(margin); }
inline Placement Fill(float left, float bottom, float right, float top) {
  return Placement::Fill(left, bottom, right, top);
}
/// Only a size, for a child of a row, a column or a list.
inline Placement Sized(float w, float h) { return Centre(0, 0, w, h); }

/// No control is smaller than this.
inline constexpr float Fingertip = 120;
/// A banner may cover this much of the screen's bottom; no control goes there.
inline constexpr float BannerStripHeight = 170;

/// What several boards must agree on.
namespace places {
/// Settings on the play menu, and Back wherever there is one.
inline Placement CornerButton() { return TopLeft(105, 105, 140, 148); }
inline Placement Wallet() { return TopRight(210, 100, 340, 96); }
inline Placement LevelTitle() { return Top(0, 290, 520, 220); }
/// The play menu's right edge from the top: Levels, Cars, LiveOps. There is room for a countdown under each.
inline Placement SideButton(int row) { return TopRight(120, 290 + 240.f * row, 170, 178); }
inline Placement Upgrades() { return Bottom(0, BannerStripHeight + 190, 1020, 350); }
inline Placement StartHint() { return Bottom(0, 680, 500, 150); }
inline Placement LiveOpsStartHint() { return Bottom(0, 455, 500, 150); }
inline Placement PromoSquare() { return BottomLeft(118, 668, 204, 218); }
}  // namespace places

}  // namespace content::theme
