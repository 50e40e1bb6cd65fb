#pragma once

namespace content {

struct Shell;

/// The readouts of both cars, the air coins, the trick banners, the hint of the first run, and Skip.
void BuildRunBoard(Shell& shell);

}  // namespace content
