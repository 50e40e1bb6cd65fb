#pragma once

namespace content {

struct Shell;

/// Seen only when the remote configuration asks for it.
void BuildDeveloperPanel(Shell& shell);

}  // namespace content
