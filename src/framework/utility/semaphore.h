#pragma once

#include "engine/scene/event.h"

namespace Halvory {

/// Counts the reasons for something to be locked. It blocks nobody and belongs to the main thread.
class Semaphore {
 public:
  int Value() const { return value; }
  bool IsLocked() const { return value != 0; }
  bool IsUnlocked() const { return value == 0; }

  void Raise();
  void Release();

  engine::Event<> Locked;
  engine::Event<> Unlocked;

 private:
  int value = 0;
};

}  // namespace Halvory
