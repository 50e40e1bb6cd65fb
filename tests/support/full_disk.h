#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

/// While it lives, no file of this process, nor of a program that it starts, may grow beyond the given size: writes
/// fail as they would on a full disk, instead of raising a signal.
class FullDisk {
 public:
  explicit FullDisk(rlim_t largestFile = 4) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{largestFile, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit roomy;
};

}  // namespace test
