/*
 * Keeps the list of enabled renderables, each knowing its slot, so that removal needs no search.
 */
#include "engine/render/renderable.h"

namespace engine {
namespace {
std::vector<Renderable*> enabledRenderables;
}

const std::vector<Renderable*>& Renderable::AllEnabled() { return enabledRenderables; }

void Renderable::OnEnable() {
  slot = enabledRenderables.size();
  enabledRenderables.push_back(this);
}

void Renderable::OnDisable() {
  // The last entry moves into the gap, so it must learn its new slot.
  enabledRenderables.back()->slot = slot;
  enabledRenderables[slot] = enabledRenderables.back();
  enabledRenderables.pop_back();
}

}  // namespace engine
