#pragma once

namespace engine {
class Data;
}

namespace content {

/// Builds the scene of a 2D level from its file, with the selected car at the start. docs/levels.md has the format.
/// Throws a DataError for whatever is wrong with the file or with its look.
void BuildLevel2D(const engine::Data& level);

}  // namespace content
