#pragma once

#include "content/models/palette.h"
#include "engine/particles/particle_settings.h"

namespace content {

/// The look of the paper squares that the 3D levels throw into the air; who throws them sets how many and where.
inline engine::ParticleSettings PaperConfetti() {
  return {.size = {0.3f, 0.55f},
          .spin = {-300, 300},
          .palette = {palette::Yellow, palette::Red, palette::White, palette::Teal, palette::Pink},
          .gravity = {0, -6, 0},
          .drag = 1.6f,
          .sprite = "particles/square",
          .flutter = 2};
}

}  // namespace content
