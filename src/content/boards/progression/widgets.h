#pragma once

#include <functional>

#include "content/theme/theme.h"

namespace game {
class AnimatedObject;
class RewardOffer;
}  // namespace game

/// What several of the progression's boards are made of.
namespace content::widgets {

using engine::SceneObject;

// Short animations in real time that wait to be played.

/// Scales the object through (seconds, scale) points.
game::AnimatedObject& ScaleAnim(SceneObject& object, const std::vector<engine::Vec2>& points);
/// Swells and settles.
game::AnimatedObject& Bump(SceneObject& object, float peak);
/// Shakes its head.
game::AnimatedObject& Shake(SceneObject& object);

// The parts of an offer of coins. Each fills its parent and enters its labels in the offer.

engine::ui::Button& GetButton(SceneObject& parent, game::RewardOffer& offer);
/// Shows what the video pays; with `showsMultiplier` also the factor, on a tag.
engine::ui::Button& RewardVideoButton(SceneObject& parent, game::RewardOffer& offer, bool showsMultiplier);
/// What the video has paid.
void EarnedPlate(SceneObject& parent, game::RewardOffer& offer);

/// Keeps the object switched on exactly while the condition holds. It is asked each frame in which the parent is
/// active.
void ShowWhile(SceneObject& object, std::function<bool()> condition);

/// A round tick for the level or car that is in use.
SceneObject& SelectedMark(SceneObject& parent, const engine::ui::Placement& place);

}  // namespace content::widgets
