#include "engine/render/environment.h"

#include <vector>

namespace engine {
namespace {
std::vector<const Environment*> enabledEnvironments;
}

const Lighting& Environment::Current() {
  static const Lighting sunnyDay;
  return enabledEnvironments.empty() ? sunnyDay : enabledEnvironments.back()->lighting;
}

void Environment::OnEnable() { enabledEnvironments.push_back(this); }

void Environment::OnDisable() { std::erase(enabledEnvironments, this); }

}  // namespace engine
