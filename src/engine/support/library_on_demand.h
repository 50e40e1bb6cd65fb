#pragma once

#include <string>

namespace engine {

/// A shared library opened by name when it is first needed, so that a run that never needs it maps neither it nor
/// what it pulls in. It stays open until the process ends.
class LibraryOnDemand {
 public:
  explicit LibraryOnDemand(const char* name);
  LibraryOnDemand(const LibraryOnDemand&) = delete;

  /// Sets `function` to the library's function of that name, or to null when it has none.
  template <typename Function>
  void Find(Function& function, const char* symbol) {
    function = reinterpret_cast<Function>(Address(symbol));
  }
  /// True when the library opened and has every function asked for so far; else `Error` says what failed first.
  bool Complete() const { return error.empty(); }
  const std::string& Error() const { return error; }

 private:
  void* Address(const char* symbol);

  std::string name;
  void* module = nullptr;
  std::string error;
};

}  // namespace engine
