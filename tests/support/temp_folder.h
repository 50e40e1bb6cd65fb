#pragma once

#include <string>
#include <string_view>

namespace test {

/// A fresh folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }
  std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }
  /// Writes a file in the folder and gives its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  /// Empty for a file that is not there.
  std::string Read(std::string_view name) const;

 private:
  std::string path;
};

}  // namespace test
