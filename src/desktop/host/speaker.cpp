/*
 * Opens the default audio device and lets SDL pull samples from the engine's mixer through a
 * callback on SDL's own audio thread. A device of 0 stands for no sound, and the other methods
 * then do nothing. SDL opens devices paused, so nothing is heard before `SetPaused(false)`.
 */
#include "desktop/host/speaker.h"

#include <SDL.h>

#include "desktop/host/muted_standard_error.h"
#include "engine/audio/mixer.h"
#include "engine/support/console.h"

namespace desktop {
namespace {

constexpr int BufferSamples = 512;

void Fill(void*, Uint8* buffer, int bytes) {
  // SDL counts in bytes, the mixer in floats: 2048 bytes are 512 mono samples.
  engine::Mixer::Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

SDL_AudioDeviceID OpenDevice() {
  const MutedStandardError quiet;
  const SDL_AudioSpec wanted{.freq = engine::Mixer::SampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = BufferSamples,
                             .callback = Fill};
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
}

}  // namespace

Speaker::Speaker() : device(OpenDevice()) {
  if (!device) engine::Console::Info("There is no audio device; playing silently");
}

Speaker::~Speaker() {
  if (device) SDL_CloseAudioDevice(device);
}

void Speaker::SetPaused(bool paused) {
  if (device) SDL_PauseAudioDevice(device, paused);
}

}  // namespace desktop
