/*
 * Declares the builder of the language board, which needs only the shell.
 */
#pragma once

namespace content {

// A forward declaration is enough for a reference, so includers are spared the shell's header.
struct Shell;

void BuildLanguageBoard(Shell& shell);

}  // namespace content
