/*
 * Compares two version texts after normalizing and parsing both; equal versions do not count as in
 * review.
 */
#include "publishing/bridge/store_review.h"

#include "game/flow/shell/version_info.h"

namespace game {

bool IsVersionInReview(const std::string& installed, const std::string& onStore) {
  const auto ours = VersionInfo::Parse(VersionInfo::Normalized(installed));
  const auto theirs = VersionInfo::Parse(VersionInfo::Normalized(onStore));
  // The emptiness tests must precede the comparison, which dereferences both results.
  return !ours || !theirs || *ours > *theirs;
}

}  // namespace game
