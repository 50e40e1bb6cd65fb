#pragma once

namespace content {

struct Shell;

/// The rule and the strip for banners, and the square that plays videos for other games.
void BuildPromotion(Shell& shell);

}  // namespace content
