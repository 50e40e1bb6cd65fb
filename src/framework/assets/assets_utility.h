#pragma once

#include <string>
#include <string_view>

namespace Halvory::Assets {

/// Where things go in the cache. Paths are relative to the persistent data path.
class AssetsUtility {
 public:
  static constexpr const char* ResourcesRelativePath = "AssetBundles";
  static constexpr const char* TemporaryFilesRelativePath = "Temp";

  /// The base path of a configured resource's variant, whose identifier may be empty.
  static std::string GetVariantCachePath(std::string_view resource, std::string_view variant);
  /// Where earlier versions of the application kept a variant.
  static std::string GetFilePathInCache(std::string_view serverRelativePath);

  /// The address's file name and a hash of all of it, the same at every launch.
  static std::string GetTemporaryBasePathForUrl(std::string_view url);
  /// The data path when the address has a record, else the base path.
  static std::string GetTemporaryCachePathForUrl(std::string_view url);

  /// Throws `ArgumentError` for an empty base.
  static std::string CombineUri(std::string_view base, std::string_view relative);
};

}  // namespace Halvory::Assets
