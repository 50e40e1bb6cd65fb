/*
 * Builds sounds as plain vectors of float samples, from which every operation makes a new sound
 * and leaves its source alone. Most of them pass through Mapped, which hands each sample and its
 * time to a function; tones and filters keep running state in that function. Samples may go beyond
 * 1 while sounds are mixed, and ToClip is where they are clamped and rounded to integers.
 */
#include "sounds/sound.h"

#include "engine/math/random.h"
#include "engine/math/scalars.h"

namespace sounds {

using namespace engine;

Shape Glide(float from, float to, float seconds) {
  // Equal ratios suit the ear: halfway from 5000 to 500 lies 1581, not 2750. Both ends must be
  // above zero.
  return [=](float time) { return from * std::pow(to / from, Clamp01(time / seconds)); };
}

Shape Wobble(float centre, float share, float hertz) {
  return [=](float time) { return centre * (1 + share * std::sin(2 * Pi * hertz * time)); };
}

Sound Sound::Silence(float seconds) {
  Sound sound;
  sound.samples.resize(RoundToInt(seconds * SampleRate));
  return sound;
}

Sound Sound::Tone(float seconds, const Shape& hertz, const std::vector<float>& harmonics) {
  double turns = 0;
  return Silence(seconds).Mapped([&](float, float time) {
    const float fundamental = hertz(time);
    float sum = 0;
    // Overtones from 22050 Hz up are left out, since at this sample rate they would fold back as
    // false lower tones.
    for (size_t n = 1; n <= harmonics.size() && n * fundamental < SampleRate / 2; ++n) {
      sum += harmonics[n - 1] * std::sin(2 * Pi * static_cast<float>(n * turns));
    }
    // Adding up turns, instead of multiplying pitch by time, keeps the wave unbroken while the
    // pitch moves. Dropping whole turns changes no overtone, as n is whole, and keeps the number
    // small and exact.
    turns = std::fmod(turns + double{fundamental} / SampleRate, 1);
    return sum;
  });
}

Sound Sound::Noise(float seconds) {
  return Silence(seconds).Mapped([](float, float) { return Random::Range(-1.f, 1.f); });
}

Sound Sound::Crackle(float seconds, const Shape& clicksPerSecond) {
  return Noise(seconds) * [&](float time) { return Random::Value() * SampleRate < clicksPerSecond(time) ? 1.f : 0.f; };
}

Sound Sound::Struck(float attackSeconds) const {
  const float length = Seconds();
  // The decay alone would stop at e^-5, about 0.7 percent; the fade over the last quarter brings
  // it down to nothing.
  return (*this * [=](float time) { return std::exp(-5 * time / length); }).Faded(attackSeconds, length / 4);
}

Sound Sound::Faded(float inSeconds, float outSeconds) const {
  // Both times divide, so neither may be zero.
  return *this * [&](float time) { return Clamp01(time / inSeconds) * Clamp01((Seconds() - time) / outSeconds); };
}

Sound Sound::Overdriven(float drive) const {
  // Setting the peak first makes the distortion depend on drive and not on the input's level. A
  // drive of 2 gives a peak of tanh 2, about 0.96.
  return AtPeak(drive).Mapped([](float sample, float) { return std::tanh(sample); });
}

Sound Sound::Delayed(float seconds) const {
  Sound later = Silence(seconds);
  later.samples.insert(later.samples.end(), samples.begin(), samples.end());
  return later;
}

Sound Sound::AtPeak(float peak) const {
  // Needs at least one sample that is not zero, as the peak is the divisor.
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return *this * (peak / std::max(-lowest, highest));
}

Sound Sound::Looped(float seconds) const {
  Sound loop = *this;
  // The sound must be at least this long, or the unsigned overlap wraps round. A 2.25 s stock
  // looped to 2 s has 88200 samples and an overlap of 11025.
  const size_t length = RoundToInt(seconds * SampleRate), overlap = samples.size() - length;
  for (size_t i = 0; i < overlap; ++i)
    loop.samples[i] = Lerp(samples[length + i], samples[i], static_cast<float>(i) / overlap);
  loop.samples.resize(length);
  return loop;
}

Sound Sound::operator*(const Shape& gain) const {
  return Mapped([&](float sample, float time) { return sample * gain(time); });
}

Sound Sound::operator+(const Sound& other) const {
  Sound sum = *this;
  sum.samples.resize(std::max(samples.size(), other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) sum.samples[i] += other.samples[i];
  return sum;
}

AudioClip Sound::ToClip() const {
  AudioClip clip{SampleRate};
  for (const float sample : samples) clip.samples.push_back(RoundToInt(Clamp(sample, -1.f, 1.f) * INT16_MAX));
  return clip;
}

Sound Sound::Mapped(const std::function<float(float, float)>& map) const {
  Sound result = *this;
  // Calls go in order, once per sample, which the state in Tone and Filtered relies on.
  for (size_t i = 0; i < samples.size(); ++i) result.samples[i] = map(samples[i], static_cast<float>(i) / SampleRate);
  return result;
}

// A state-variable filter with trapezoidal integrators, which stays stable while its frequency moves.
Sound Sound::Filtered(Band band, const Shape& hertz, float resonance) const {
  // At its centre the middle band is amplified by the resonance, so a narrow band comes out loud
  // and callers often follow it with AtPeak.
  const float damping = 1 / resonance;
  float bandState = 0, lowState = 0;
  return Mapped([&](float sample, float time) {
    // The tangent grows without bound towards half the sample rate, so the frequency must stay
    // below 22050 Hz.
    const float gain = std::tan(Pi * hertz(time) / SampleRate);
    const float high = (sample - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const float middle = gain * high + bandState, low = gain * middle + lowState;
    bandState = middle + gain * high;
    lowState = low + gain * middle;
    return band == Band::Low ? low : band == Band::Middle ? middle : high;
  });
}

}  // namespace sounds
