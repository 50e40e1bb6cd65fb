#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files built into the application: the folder "resources" beside the program's own folder. Any thread may read.
class Resources {
 public:
  /// The folder of the running program.
  static const std::string& ProgramFolder();
  static std::string Path(std::string_view name);
  static bool Exists(std::string_view name);
  /// The file's bytes. A missing file is one error line, the first time that it is asked for, and none.
  static std::optional<std::string> Read(std::string_view name);
  /// The names, folder included, of the files directly in a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
