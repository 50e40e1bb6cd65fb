#pragma once

#include <string>
#include <string_view>

/// The Unicode Bidirectional Algorithm, with Arabic shaping.
namespace engine::bidi {

/// Loads the character tables now, so that the first right-to-left text does not have to wait for them.
void Prepare();

/// Puts each paragraph into the order in which it is drawn, left to right, with Arabic letters in their joined
/// forms and brackets mirrored. A paragraph takes the direction of its first strong character.
std::string LogicalToVisual(std::string_view text);

}  // namespace engine::bidi
