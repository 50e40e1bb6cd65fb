#pragma once

namespace engine {

/// The device's vibration motor. A host without one installs none.
class Haptics {
 public:
  enum class Impact { Light, Medium, Heavy };

  virtual ~Haptics() = default;
  virtual void Play(Impact impact) = 0;
};

}  // namespace engine
