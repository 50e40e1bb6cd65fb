#pragma once

#include "bench/samples.h"

namespace bench {

/// Milliseconds from starting a process to the play menu, drawn and written out as a picture.
Samples TimeStarts();

/// The peak resident memory, in MiB, of the real game over one run of that level in a window under Xvfb.
double PeakMemoryInWindow(int level);

}  // namespace bench
