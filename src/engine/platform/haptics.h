#pragma once

namespace engine {

/// The device's vibration motor.
class Haptics {
 public:
  enum class Impact { Light, Medium, Heavy };

  virtual ~Haptics() = default;
  virtual void Play(Impact impact) = 0;
};

}  // namespace engine
