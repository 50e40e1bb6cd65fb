#pragma once

namespace content {

struct Shell;

/// The shell's share of the play menu: the settings that fold out, and the version.
/// Build it after the menu's other parts, which the settings unfold over.
void BuildPlayMenu(Shell& shell);

}  // namespace content
