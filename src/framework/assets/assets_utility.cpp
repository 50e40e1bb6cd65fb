/*
 * Turns resource names and addresses into paths below the two cache folders, and joins server
 * addresses. A configured resource keeps its own path, while an address is reduced to one short
 * name with its hash behind it. It is plain string work except for GetTemporaryCachePathForUrl,
 * which asks Cache for the record to learn the extension.
 */
#include "framework/assets/assets_utility.h"

#include "framework/assets/cache.h"
#include "framework/utility/format.h"
#include "framework/utility/strings.h"

namespace Halvory::Assets {
namespace {

using Utility::FileUtility;

/// Leaves room for the hash and the endings within the 255 bytes of a file's name.
constexpr size_t LongestUrlName = 200;

std::string_view WithoutLeadingSlashes(std::string_view path) {
  // A path of nothing but slashes gives npos, which the clamp turns into an empty result instead
  // of a throw.
  return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

/// Stored file names depend on this: it must not change.
int32_t UrlHash(std::string_view url) {
  uint32_t sums[] = {5381, 5381};
  size_t position = 0;
  for (const char16_t unit : Utility::ToUtf16(url.substr(0, url.find('\0')))) {
    uint32_t& sum = sums[position++ % 2];
    // Units alternate between the two sums: for "a" the first becomes (5381 * 33) ^ 97 = 177604
    // and the second stays 5381.
    sum = (sum * 33) ^ unit;
  }
  const uint32_t hash = sums[0] + sums[1] * 1566083941u;
  return static_cast<int32_t>(static_cast<int32_t>(hash) < 0 ? 0u - hash : hash);
}

}  // namespace

std::string AssetsUtility::GetVariantCachePath(std::string_view resource, std::string_view variant) {
  return FileUtility::CombinePath(
      {ResourcesRelativePath, WithoutLeadingSlashes(resource), WithoutLeadingSlashes(variant)});
}

std::string AssetsUtility::GetFilePathInCache(std::string_view serverRelativePath) {
  return GetVariantCachePath(serverRelativePath, "");
}

std::string AssetsUtility::GetTemporaryBasePathForUrl(std::string_view url) {
  std::string_view name = url.substr(url.rfind('/') + 1);
  // Without a dot or a NUL the searches give npos and the length limit decides; "pic.v2.png"
  // becomes "pic.v2".
  name = name.substr(0, std::min({name.rfind('.'), name.find('\0'), LongestUrlName}));
  return Format("{0}{1}{2}_{3}", TemporaryFilesRelativePath, '/', name, UrlHash(url));
}

std::string AssetsUtility::GetTemporaryCachePathForUrl(std::string_view url) {
  const std::string basePath = GetTemporaryBasePathForUrl(url);
  const auto file = Cache::FindRecord(basePath);
  return file ? file->DataPath() : basePath;
}

std::string AssetsUtility::CombineUri(std::string_view base, std::string_view relative) {
  if (base.empty()) throw ArgumentError("Server url cannot be empty.");
  return Format("{0}/{1}", base.substr(0, base.find_last_not_of('/') + 1), WithoutLeadingSlashes(relative));
}

}  // namespace Halvory::Assets
