#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/theme/palette.h"
#include "content/theme/places.h"
#include "engine/ui/image.h"

namespace content::theme {

inline constexpr float RimWidth = 6;
inline constexpr float SlabDepth = 14;

/// An empty rectangle.
SceneObject& Group(SceneObject& parent, std::string name, const Placement& place = Fill());
/// Groups that line up their active children around their middle.
SceneObject& Row(SceneObject& parent, const Placement& place, float spacing);
SceneObject& Column(SceneObject& parent, const Placement& place, float spacing);

/// The picture resources/art/ui/<name>.svg, keeping its shape.
engine::ui::Image& Icon(SceneObject& parent, std::string_view name, const Placement& place = Fill(),
                        Color color = White);
/// Any sprite, or none yet, cropped to fill a rounded rectangle.
engine::ui::Image& Picture(SceneObject& parent, const engine::Sprite* sprite, const Placement& place,
                           float radius = 24);
engine::ui::Image& RoundBox(SceneObject& parent, const Placement& place, Color color, float radius = 24);
/// An inky edge for what is then put in it at `Fill(RimWidth)`; its middle is not drawn.
engine::ui::Image& Rim(SceneObject& parent, const Placement& place, float radius);
/// A box with half circles for ends.
engine::ui::Image& Pill(SceneObject& parent, const Placement& place, Color color = Shade);
/// Gives an image the gradient of a tone's face.
void Paint(engine::ui::Image& image, const Tone& tone);

/// A raised, rounded block with a rim.
struct Slab {
  /// Sinks the face by that much, as under a finger.
  void Sink(float depth) const;
  void SetTone(const Tone& tone) const;

  engine::Ref<engine::ui::Image> rim, side, face;
};
Slab RaisedSlab(SceneObject& parent, const Placement& place, const Tone& tone, float radius);

/// A slab that stops the pointer. Returns its face, for the content.
SceneObject& Panel(SceneObject& parent, const Placement& place = Fill(), const Tone& tone = tones::Paper);
/// A title on a ribbon; it looks best about 170 high.
SceneObject& Ribbon(SceneObject& parent, std::string key, const Placement& place);
/// Returns the filling, whose `fillAmount` starts at 0.
engine::ui::Image& Bar(SceneObject& parent, const Placement& place, const Tone& tone = tones::Green);
/// Empty stars side by side. Returns the gold star in each, switched off.
std::vector<engine::Ref<SceneObject>> Stars(SceneObject& parent, const Placement& place, int count = 3);
/// Slowly turning rays, for behind a prize.
SceneObject& Sunburst(SceneObject& parent, const Placement& place, Color color = Gold);

}  // namespace content::theme
