#pragma once

namespace content {

/// Registers the game's scenes and templates with the engine.
void RegisterContent();

}  // namespace content
