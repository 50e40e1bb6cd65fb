/*
 * Reads, replaces and appends to whole files through POSIX calls, retrying calls that a signal
 * interrupted. Failures are returned, with errno restored after the clean-up in the writing
 * functions.
 */
#include "engine/data/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes, so the loop goes on with the rest.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  ssize_t count;
  // Zero means the end of the file; an interrupted read is tried again.
  while ((count = read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
    if (count > 0) bytes.append(buffer, count);
  }
  close(file);
  if (count < 0) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  // The draft is synced before the rename, so that the new name never points at content not yet on
  // disk.
  const bool written = WriteAll(file, bytes) && fsync(file) == 0;
  if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  // The clean-up may overwrite errno, which the caller reads.
  const int reason = errno;
  unlink(draft.c_str());
  errno = reason;
  return false;
}

bool AppendFile(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return false;
  // The old length is where a failed append is cut off.
  const off_t end = lseek(file, 0, SEEK_END);
  if (end >= 0 && WriteAll(file, bytes)) return close(file) == 0;
  const int reason = errno;
  // What did go in is cut off again; should that fail too, the file keeps a torn end.
  [[maybe_unused]] const int cut = end >= 0 ? ftruncate(file, end) : -1;
  close(file);
  errno = reason;
  return false;
}

}  // namespace engine
