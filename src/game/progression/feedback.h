#pragma once

#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/feedback/sfx_manager.h"

namespace game {

// The small responses that the progression's boards give all the time.

inline void PlayClip(SfxManager::ClipType clip) { SfxManager::Instance()->PlaySound(clip); }
inline void PlayClick() { PlayClip(SfxManager::ClipType::buttonDown); }
inline void PlaySlide() { PlayClip(SfxManager::ClipType::buttonSlide); }

/// Slides a part in or out, if the scene has it.
inline void Slide(GuiRectAnim* part, bool shown) {
  if (part) shown ? part->Show() : part->Hide();
}

}  // namespace game
