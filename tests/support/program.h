#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace test {

/// A child process that is written to and read from line by line. It is killed if it outlives this.
class Program {
 public:
  /// One of the project's own programs, by name; anything else is looked for on the PATH.
  Program(const std::string& name, const std::vector<std::string>& arguments,
          const std::vector<std::string>& environment = {});
  ~Program();

  void Write(const std::string& text);
  /// The next line of its standard output; none once that is closed.
  std::optional<std::string> ReadLine();
  /// Ends its input and waits. The exit status, or 128 plus the signal that ended it.
  int Finish();
  void Signal(int number);
  int Id() const { return process; }
  /// Its standard error so far.
  std::string Errors() const { return scratch.Read("errors"); }

 private:
  TempFolder scratch;
  int process = 0, input = -1, output = -1;
  std::optional<int> status;
};

}  // namespace test
