#pragma once

namespace content {

struct Shell;

/// The live-ops menu's drawing area with its buttons, and the Start hint of both menus, which the drawing owns.
void BuildRampDrawing(Shell& shell);

}  // namespace content
