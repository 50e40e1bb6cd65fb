/*
 * Opens SDL's first haptic device and wraps it in an object that plays each impact as a short
 * rumble.
 */
#include "desktop/host/rumble.h"

#include <SDL.h>

namespace desktop {
namespace {

class Rumble : public engine::Haptics {
 public:
  explicit Rumble(SDL_Haptic* device) : device(device) {}
  ~Rumble() override { SDL_HapticClose(device); }

  void Play(Impact impact) override {
    // Value 0 plays at a third of full strength for 20 ms, value 2 at full strength for 60 ms.
    const int weight = static_cast<int>(impact) + 1;
    SDL_HapticRumblePlay(device, weight / 3.f, weight * 20);
  }

 private:
  SDL_Haptic* device;
};

}  // namespace

std::shared_ptr<engine::Haptics> OpenRumble() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  SDL_Haptic* device = SDL_HapticOpen(0);
  if (!device) return nullptr;
  // The object owns the device before rumble is tried, so a failed init closes it on return.
  const auto rumble = std::make_shared<Rumble>(device);
  return SDL_HapticRumbleInit(device) == 0 ? rumble : nullptr;
}

}  // namespace desktop
