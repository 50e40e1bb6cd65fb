#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace desktop {

/// Swallows the complaints that display and sound libraries print while SDL tries one after another.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  const int original = dup(STDERR_FILENO);
};

}  // namespace desktop
