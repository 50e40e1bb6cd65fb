#pragma once

#include <string>

namespace desktop {

/// The folder with the player's data, held by this process alone for as long as this lives.
class DataFolder {
 public:
  /// An empty path means the XDG data folder. Throws when the folder cannot be written or another process holds it.
  explicit DataFolder(const std::string& wanted);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  const std::string& Path() const { return path; }

 private:
  std::string path;
  int lockFile = -1;
};

}  // namespace desktop
