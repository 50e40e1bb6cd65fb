/*
 * Makes a uniquely named folder in the system's temporary directory, reads and writes files in it
 * by relative name, and deletes it on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/data/files.h"

namespace test {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "hangtime-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so path then names the real folder.
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = *this / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::string TempFolder::Read(std::string_view name) const { return engine::ReadFile(*this / name).value_or(""); }

}  // namespace test
