/*
 * Converts between samples in memory and WAV files with one fixed 44-byte header, and caches the
 * clips that come from resources. Reading and writing share the header struct: ToWav copies it out
 * as it stands, and FromWav builds the header it expects and compares. Both copy raw memory, which
 * is why byte order and struct size are checked at compile time.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>
#include <map>

#include "engine/data/resources.h"
#include "engine/support/console.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little);

struct WavHeader {
  WavHeader(uint32_t sampleRate, uint32_t dataSize)
      : fileSize(dataSize + 36), sampleRate(sampleRate), bytesPerSecond(sampleRate * 2), dataSize(dataSize) {}
  bool operator==(const WavHeader&) const = default;

  char riff[4] = {'R', 'I', 'F', 'F'};
  uint32_t fileSize;
  char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  uint32_t formatSize = 16;
  uint16_t encoding = 1, channels = 1;
  uint32_t sampleRate, bytesPerSecond;
  uint16_t bytesPerSample = 2, bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  uint32_t dataSize;
};
static_assert(sizeof(WavHeader) == 44);

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourceName) {
  static std::map<std::string, std::shared_ptr<const AudioClip>> loaded;
  // The entry starts out null and stays so after a failure, so later calls return null without
  // another read or error line.
  const auto [entry, isNew] = loaded.try_emplace(std::string(resourceName));
  if (!isNew) return entry->second;
  const std::optional<std::string> bytes = Resources::Read(resourceName);
  if (!bytes) return nullptr;
  if (std::optional<AudioClip> clip = FromWav(*bytes)) {
    entry->second = std::make_shared<const AudioClip>(std::move(*clip));
  } else {
    Console::Error("The resource \"" + entry->first + "\" is no 16-bit mono WAV file");
  }
  return entry->second;
}

std::optional<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  WavHeader header(0, 0);
  // At least one sample is required, so a clip read here is never empty; the mixer divides by the
  // sample count when it loops.
  if (bytes.size() < sizeof header + sizeof(int16_t)) return std::nullopt;
  std::memcpy(&header, bytes.data(), sizeof header);
  bytes.remove_prefix(sizeof header);
  // The expected header is built from the file's own rate and the bytes that really follow.
  // Stereo, another bit depth, extra chunks or a wrong length therefore all fail the one
  // comparison. The cast also turns away rates that do not fit an int.
  if (header != WavHeader(header.sampleRate, bytes.size()) || static_cast<int>(header.sampleRate) <= 0)
    return std::nullopt;
  AudioClip clip{static_cast<int>(header.sampleRate), std::vector<int16_t>(bytes.size() / sizeof(int16_t))};
  std::memcpy(clip.samples.data(), bytes.data(), clip.samples.size() * sizeof(int16_t));
  return clip;
}

std::string AudioClip::ToWav() const {
  const WavHeader header(sampleRate, samples.size() * sizeof(int16_t));
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  return bytes.append(reinterpret_cast<const char*>(samples.data()), header.dataSize);
}

}  // namespace engine
