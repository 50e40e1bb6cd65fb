#pragma once

namespace content {

class Coachwork;

/// Builds the car whose description the coachwork holds. One without a style of its own becomes a plain saloon.
void BuildCarStyle(Coachwork& coachwork);

}  // namespace content
