/*
 * Finds resource files relative to the running executable and reads or lists them. Both folders
 * are worked out once, at first use, and every name is resolved through Path.
 */
#include "engine/data/resources.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "engine/data/files.h"
#include "engine/support/console.h"

namespace engine {

namespace fs = std::filesystem;

const std::string& Resources::ProgramFolder() {
  static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::string Resources::Path(std::string_view name) {
  // For a program at /app/bin/game the root is /app/resources.
  static const std::string root = fs::path(ProgramFolder()).parent_path() / "resources";
  return name.empty() ? root : root + "/" + std::string(name);
}

bool Resources::Exists(std::string_view name) {
  std::error_code error;
  return fs::is_regular_file(Path(name), error);
}

std::optional<std::string> Resources::Read(std::string_view name) {
  if (auto bytes = ReadFile(Path(name))) return bytes;
  static std::mutex mutex;
  static std::set<std::string> reported;
  // The set of reported names is shared by all threads.
  const std::scoped_lock lock(mutex);
  if (reported.emplace(name).second) Console::Error("The resource \"" + std::string(name) + "\" is missing");
  return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> names;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(Path(folder), error)) {
    if (entry.is_regular_file(error)) names.push_back(fs::path(folder) / entry.path().filename());
  }
  // The file system returns entries in no particular order.
  std::ranges::sort(names);
  return names;
}

}  // namespace engine
