#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace sounds {

/// A value over the seconds since a sound's start.
class Shape {
 public:
  Shape(float constant) : function([constant](float) { return constant; }) {}
  template <std::invocable<float> Function>
  Shape(Function function) : function(std::move(function)) {}

  float operator()(float time) const { return function(time); }

 private:
  std::function<float(float)> function;
};

/// From one value to another in that time, by equal ratios, and then level.
Shape Glide(float from, float to, float seconds);
/// Swings round a centre by that share of it.
Shape Wobble(float centre, float share, float hertz);

/// A stretch of samples on the workbench. Every operation gives a new one.
class Sound {
 public:
  static constexpr int SampleRate = 44100;

  static Sound Silence(float seconds);
  /// A fundamental with its overtones at those strengths.
  static Sound Tone(float seconds, const Shape& hertz, const std::vector<float>& harmonics = {1});
  static Sound Noise(float seconds);
  /// Sparse single clicks of random strength.
  static Sound Crackle(float seconds, const Shape& clicksPerSecond);

  Sound LowPass(const Shape& hertz, float resonance = 0.7f) const { return Filtered(Band::Low, hertz, resonance); }
  Sound BandPass(const Shape& hertz, float resonance) const { return Filtered(Band::Middle, hertz, resonance); }
  Sound HighPass(const Shape& hertz) const { return Filtered(Band::High, hertz, 0.7f); }
  /// Rises within the attack and dies away so that it is silent at its end.
  Sound Struck(float attackSeconds = 0.002f) const;
  /// Straight fades at both ends.
  Sound Faded(float inSeconds, float outSeconds) const;
  Sound Overdriven(float drive) const;
  Sound Delayed(float seconds) const;
  /// Scaled so that its peak is this.
  Sound AtPeak(float peak) const;
  /// That long, with what follows blended over its start, so that it repeats without a seam.
  /// Tones in it should fit the length a whole number of times.
  Sound Looped(float seconds) const;

  Sound operator*(const Shape& gain) const;
  Sound operator+(const Sound& other) const;

  engine::AudioClip ToClip() const;

 private:
  enum class Band { Low, Middle, High };

  float Seconds() const { return static_cast<float>(samples.size()) / SampleRate; }
  Sound Mapped(const std::function<float(float sample, float time)>& map) const;
  Sound Filtered(Band band, const Shape& hertz, float resonance) const;

  std::vector<float> samples;
};

}  // namespace sounds
