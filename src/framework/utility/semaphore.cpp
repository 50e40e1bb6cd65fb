/*
 * Keeps a count and raises an event only at its edges: Locked from 0 to 1, Unlocked from 1 to 0.
 */
#include "framework/utility/semaphore.h"

#include "framework/utility/exceptions.h"

namespace Halvory {

void Semaphore::Raise() {
  if (++value == 1) Locked.Raise();
}

void Semaphore::Release() {
  if (value == 0) {
    Exceptions::Throw(InvalidOperationError("Semaphore exception: Value is 0 when trying to release"));
  } else if (--value == 0) {
    Unlocked.Raise();
  }
}

}  // namespace Halvory
