#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/field_table.h"
#include "framework/utility/file_utility.h"

namespace Halvory::Assets {

/// The record beside a cached file.
struct AssetMetadata {
  /// The extension under which a file of exactly that MIME type is kept; empty for most.
  static std::string ExtensionFor(const std::optional<std::string>& mimeType);

  void DescribeFields(FieldTable& fields);

  uint32_t fileVersion = 0;
  std::optional<std::string> mimeType;
  std::string fileExtension;
};

/// A cached file: its record is the base path with ".meta", its data the base path with the record's extension.
struct CachedFile {
  std::string DataPath() const { return basePath + meta.fileExtension; }

  std::string basePath;
  AssetMetadata meta;
};

/// The downloaded files on the disk. Paths are relative to the persistent data path and name a file by its base path or
/// its data path. One that leaves the two cache folders is never cached, and changing it throws `ArgumentError`.
class Cache {
 public:
  static constexpr auto CacheTargetDirectory = Utility::TargetDirectory::PersistentDataPath;
  static constexpr const char* MetaExtension = ".meta";
  /// Ends the name of a file that is still being downloaded.
  static constexpr const char* PartialExtension = ".partial~";

  static bool IsCachePath(std::string_view path);
  static std::string GlobalPath(std::string_view path);

  /// The record of the file, whether or not its data is there. One that cannot be read is none.
  static std::optional<CachedFile> FindRecord(const std::string& path);
  static bool ContainsFile(const std::string& path) { return Find(path).has_value(); }
  static bool IsCachedVersionUpToDate(const std::string& path, uint32_t requiredVersion);
  /// Throws `NotFoundError` for a file that is not cached.
  static uint32_t GetFileVersion(const std::string& path);
  /// In seconds since 1970; 0 when the data is missing.
  static int64_t GetLastAccessTimeToFile(const std::string& dataPath);
  /// The data path of every record under the directory.
  static std::vector<std::string> GetFilesInDirectory(const std::string& directory);
  /// The data path of the address's cached copy, and whether that has at least this version.
  static std::optional<std::string> GetCachedFilePathForUrl(const std::string& url, uint32_t version, bool& upToDate);

  static std::optional<AssetMetadata> LoadFileMeta(const std::string& basePath);
  static void SaveFileMeta(const std::string& basePath, const AssetMetadata& meta);
  /// Writes the record of a file whose data is there; throws `InvalidOperationError` when it is not.
  static void CreateFileMeta(const std::string& basePath, const AssetMetadata& meta);

  /// Makes a finished download the cached copy, in place of any earlier one.
  static void Commit(const std::string& downloadedPath, const CachedFile& file);
  /// Moves a cached file with its record, in place of any at the new base path.
  static void MoveFile(const std::string& oldPath, const std::string& newBasePath);
  static void DeleteFile(const std::string& path, bool removeEmptyParents);
  /// Deletes what interrupted downloads have left under the directory.
  static void DeletePartialFiles(const std::string& directory);

 private:
  static std::optional<CachedFile> Find(const std::string& path);
};

}  // namespace Halvory::Assets
