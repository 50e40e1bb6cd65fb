#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound in memory: 16-bit mono samples. As a file it is a plain WAV of that kind.
struct AudioClip {
  /// A built-in resource, read once and shared. None, after one error line, when it is missing or no such WAV.
  static std::shared_ptr<const AudioClip> Load(std::string_view resourceName);
  static std::optional<AudioClip> FromWav(std::string_view bytes);
  std::string ToWav() const;

  double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }

  int sampleRate = 44100;
  std::vector<int16_t> samples;
};

}  // namespace engine
