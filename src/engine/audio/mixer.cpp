/*
 * Mixes the active voices into one stream of mono samples. Start, Change and Stop edit the channel
 * list, and Render walks it, resamples each clip, adds up the results and limits the sum. One
 * mutex guards the list and the listener volume, since rendering may happen on another thread.
 * Stopping sets a flag, and Render removes the channel once it has faded.
 */
#include "engine/audio/mixer.h"

#include <mutex>
#include <vector>

#include "engine/math/scalars.h"

namespace engine {
namespace {

/// A change of volume is spread over 5 ms.
constexpr float GainStep = 1 / (0.005f * Mixer::SampleRate);
/// The limiter leaves everything below this level alone.
constexpr float Knee = 0.7f;

struct Channel {
  Mixer::VoiceId id;
  Mixer::Voice voice;
  int64_t delaySamples;
  float gain;
  double position = 0;
  bool rendered = false, stopped = false, finished = false;
};

std::mutex mutex;
std::vector<Channel> channels;
Mixer::VoiceId lastId = 0;
float listenerVolume = 1;

// Call with the mutex held; the pointer is good until the list next changes.
Channel* Find(Mixer::VoiceId id) {
  const auto found = std::ranges::find(channels, id, &Channel::id);
  return found == channels.end() ? nullptr : &*found;
}

void AddTo(std::span<float> output, Channel& channel) {
  const std::vector<int16_t>& samples = channel.voice.clip->samples;
  // Clip samples to advance per output sample: a 22050 Hz clip at pitch 1 moves by 0.5.
  const double step = double{channel.voice.pitch} * channel.voice.clip->sampleRate / Mixer::SampleRate;
  const float targetGain = channel.stopped ? 0 : channel.voice.volume * listenerVolume;
  // A delay may span buffers: 1000 samples with buffers of 512 leave 488 for the next one, which
  // then plays its last 24.
  const auto silent = std::min<int64_t>(channel.delaySamples, output.size());
  channel.delaySamples -= silent;
  channel.rendered = true;

  for (float& sum : output.subspan(silent)) {
    if (channel.position >= samples.size()) {
      channel.finished = !channel.voice.loop;
      if (channel.finished) return;
      // Keeps the fraction past the end, so the loop does not drift.
      channel.position = std::fmod(channel.position, samples.size());
    }
    const auto index = static_cast<size_t>(channel.position);
    // The last sample blends into the first when looping, otherwise into silence.
    const float next = index + 1 < samples.size() ? samples[index + 1] : channel.voice.loop ? samples[0] : 0;
    channel.gain = MoveTowards(channel.gain, targetGain, GainStep);
    sum += LerpUnclamped<float>(samples[index], next, channel.position - index) * channel.gain / 32768;
    channel.position += step;
  }
  // A voice stopped during its delay has nothing to fade and goes at once.
  channel.finished = channel.stopped && (channel.gain == 0 || channel.delaySamples > 0);
}

float Limit(float sample) {
  const float excess = std::abs(sample) - Knee;
  // The curve leaves the knee with slope 1, so there is no bend to hear: 1.0 becomes about 0.93,
  // and larger sums approach 1.
  return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

}  // namespace

Mixer::VoiceId Mixer::Start(Voice voice, float delaySeconds) {
  const std::scoped_lock lock(mutex);
  // A loop fades in from silence; a single sound has its full level from the first sample.
  const float gain = voice.loop ? 0 : voice.volume * listenerVolume;
  channels.push_back({++lastId, std::move(voice), std::max(RoundToInt(delaySeconds * SampleRate), 0), gain});
  return lastId;
}

void Mixer::Change(VoiceId id, const Voice& voice) {
  const std::scoped_lock lock(mutex);
  // The position and current gain stay, so playback goes on and the volume glides to its new
  // value. An id that has ended is ignored.
  if (Channel* channel = Find(id)) channel->voice = voice;
}

void Mixer::Stop(VoiceId id) {
  const std::scoped_lock lock(mutex);
  if (Channel* channel = Find(id)) channel->stopped = true;
  // What was never heard needs no fade; this also keeps the list short when nobody renders.
  std::erase_if(channels, [](const Channel& channel) { return channel.stopped && !channel.rendered; });
}

float Mixer::ListenerVolume() {
  const std::scoped_lock lock(mutex);
  return listenerVolume;
}

void Mixer::SetListenerVolume(float volume) {
  const std::scoped_lock lock(mutex);
  listenerVolume = Clamp01(volume);
}

void Mixer::Render(std::span<float> output) {
  std::ranges::fill(output, 0.f);
  const std::scoped_lock lock(mutex);
  for (Channel& channel : channels) AddTo(output, channel);
  std::erase_if(channels, [](const Channel& channel) { return channel.finished; });
  // Limits the finished sum, as voices that are each in range can exceed it together.
  std::ranges::transform(output, output.begin(), Limit);
}

}  // namespace engine
