#pragma once

namespace content {

struct Shell;

void BuildRateMeBoard(Shell& shell);
/// A spinner, while a rewarded video is prepared.
void BuildWaitingBoard(Shell& shell);
void BuildMessagePopup(Shell& shell);

}  // namespace content
