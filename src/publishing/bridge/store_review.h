#pragma once

#include <string>

namespace game {

/// Whether the installed version is still in the store's review: it is newer than the store's, or either is unreadable.
bool IsVersionInReview(const std::string& installed, const std::string& onStore);

}  // namespace game
