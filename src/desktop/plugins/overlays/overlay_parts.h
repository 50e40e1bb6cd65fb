#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace desktop {
class ModalOverlay;
}

/// What the host's overlays are built from. They have the flat look of a system dialog, apart from the game's own.
namespace desktop::overlay {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::ui::Placement;

inline constexpr Color Ink = Color::Hex(0x1b2140);
inline constexpr Color Muted = Color::Hex(0x565e80);
inline constexpr Color Accent = Color::Hex(0x2f7cf5);
inline constexpr Color Amber = Color::Hex(0xffd93b);

// Anchors.
inline const Vec2 Centre{0.5f}, Top{0.5f, 1}, Bottom{0.5f, 0}, Left{0, 0.5f}, TopLeft{0, 1}, TopRight{1, 1};

/// The sorting order of banners; modal overlays lie above.
inline constexpr int BannerOrder = 0;
inline Placement BannerPlace() { return Placement::At(Bottom, {0, 75}, {960, 150}); }

/// A new system overlay that outlasts scene loads.
SceneObject& AddCanvas(std::string name, int sortingOrder);
/// One of the interface's sprites, or for "" a plain rectangle.
engine::ui::Image& AddPicture(SceneObject& parent, const std::string& sprite, const Placement& placement,
                              Color color = engine::colors::White);
/// In any script; it wraps and shrinks to fit.
engine::ui::Text& AddText(SceneObject& parent, const std::string& text, const Placement& placement, int size,
                          Color color, bool bold = false);
/// Makes a picture the control of that name.
void MakeButton(engine::ui::Image& face, std::string name, std::function<void()> onClick);
/// "CloseAd", in the top right corner.
void AddCloseAdButton(ModalOverlay& ad);
/// The pill that tells a test ad from a real one.
void AddTestAdBadge(SceneObject& parent, const Placement& placement);

}  // namespace desktop::overlay
