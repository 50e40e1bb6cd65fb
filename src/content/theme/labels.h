#pragma once

#include <string>

#include "content/theme/palette.h"
#include "content/theme/places.h"
#include "localization/label.h"

namespace content::theme {

using Halvory::UI::Label;

// Every label shrinks to fit its place. Set `alignment` on the result to move it off the middle.

/// A translation in outlined display capitals.
Label& Caption(SceneObject& parent, std::string key, const Placement& place, int size, Color color = White);
/// The same look for a literal, mostly a number that a component writes later.
Label& Number(SceneObject& parent, std::string text, const Placement& place, int size, Color color = White);
/// A translation in the reading font, without an outline and wrapped into lines: for sentences on paper.
Label& Paragraph(SceneObject& parent, std::string key, const Placement& place, int size = 50, Color color = Slate);
/// A coin and a number, centred together. Returns the number.
Label& CoinAmount(SceneObject& parent, const Placement& place, int size, Color color = White);

}  // namespace content::theme
