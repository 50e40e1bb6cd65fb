/*
 * Picks the folder, creates it with its parents, and takes an exclusive lock on a file inside it
 * that lasts until the destructor closes the descriptor.
 */
#include "desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace desktop {
namespace {

std::string DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return std::string(data) + "/hangtime";
  if (const char* home = std::getenv("HOME"); home && home[0]) return std::string(home) + "/.local/share/hangtime";
  throw std::runtime_error("There is no home folder to keep progress in; give one with --data-dir");
}

}  // namespace

DataFolder::DataFolder(const std::string& wanted)
    : path(std::filesystem::absolute(wanted.empty() ? DefaultFolder() : wanted)) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // When `access` refuses, `lockFile` stays -1, so this case and a failed `open` share one throw,
  // with `errno` giving the reason.
  if (!error && access(path.c_str(), W_OK) == 0)
    lockFile = open((path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFile < 0) {
    throw std::runtime_error("Cannot write to the data folder " + path + ": " +
                             (error ? error.message() : std::strerror(errno)));
  }
  if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws, so the descriptor is closed by
    // hand.
    close(lockFile);
    throw std::runtime_error("Hangtime is already running with the data folder " + path);
  }
}

DataFolder::~DataFolder() { close(lockFile); }

}  // namespace desktop
