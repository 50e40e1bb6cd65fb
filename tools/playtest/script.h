#pragma once

#include <iosfwd>
#include <string>

#include "playtest/driver.h"

namespace playtest {

/// Carries out a script line by line, flushing each answer. Blank lines and lines that begin with # are skipped.
/// A line that fails is a Failure with the line's number and a reason.
void RunScript(Driver& driver, std::istream& script, std::ostream& answers);

/// The same for a script in a string; answers go to standard output.
void RunScript(Driver& driver, const std::string& script);

}  // namespace playtest
