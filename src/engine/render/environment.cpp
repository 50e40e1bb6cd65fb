/*
 * Keeps enabled environments in enabling order and takes the lighting from the last, so disabling
 * it brings back the one before. One ambient tint is shared by all and applied to a copy at each
 * request.
 */
#include "engine/render/environment.h"

#include <vector>

namespace engine {
namespace {
std::vector<const Environment*> enabledEnvironments;
Color ambientTint;
}  // namespace

Lighting Environment::Current() {
  Lighting current = enabledEnvironments.empty() ? Lighting{} : enabledEnvironments.back()->lighting;
  current.ambientAbove = current.ambientAbove * ambientTint;
  current.ambientBelow = current.ambientBelow * ambientTint;
  return current;
}

// The neutral light is grey, so its red stands for all three channels.
void Environment::SetAmbientLight(Color color) { ambientTint = color.Shaded(1 / NeutralAmbient.r); }

void Environment::OnEnable() { enabledEnvironments.push_back(this); }

void Environment::OnDisable() { std::erase(enabledEnvironments, this); }

}  // namespace engine
