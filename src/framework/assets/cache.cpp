/*
 * Keeps downloaded files on the disk as pairs of a data file and a small JSON record that holds
 * its version and extension. Lookups go through FindRecord to LoadFileMeta, and Find also demands
 * that the data exists. A finished download enters through Commit, which renames the data into
 * place and then writes the record. Nothing is remembered between calls, so every lookup reads the
 * disk again. Records are read and written just for paths that IsCachePath accepts.
 */
#include "framework/assets/cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "framework/assets/assets_utility.h"
#include "framework/json/json.h"
#include "framework/logging/log.h"
#include "framework/utility/strings.h"

namespace Halvory::Assets {
namespace {

namespace fs = std::filesystem;
using Utility::FileUtility;

bool Exists(const std::string& path) { return FileUtility::FileExists(path, Cache::CacheTargetDirectory); }
void Delete(const std::string& path) { FileUtility::DeleteFile(path, Cache::CacheTargetDirectory); }

void RequireCachePath(const std::string& path) {
  if (!Cache::IsCachePath(path)) throw ArgumentError(Format("The path \"{0}\" leads outside the cache.", path));
}

// The extension is read from a record and appended to a path, so it must not bring in a slash or a
// second dot: ".png" and an empty text pass, ".tar.gz" does not. The unsigned parameter matters
// because isalnum is undefined for negative values.
bool IsExtension(std::string_view text) {
  const auto isLetterOrDigit = [](unsigned char c) { return std::isalnum(c) != 0; };
  return text.empty() || (text.starts_with('.') && std::ranges::all_of(text.substr(1), isLetterOrDigit));
}

/// The files under the directory whose names end so, less that ending.
std::vector<std::string> ListFiles(const std::string& directory, std::string_view ending) {
  std::vector<std::string> paths;
  const std::string root = Cache::GlobalPath(directory);
  std::error_code error;
  // With the error code a missing directory yields an empty list instead of an exception, and an
  // error on the way ends the walk with what was found so far.
  for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
    const std::string& path = entry->path().native();
    if (!path.ends_with(ending)) continue;
    // Turns the absolute path back into a cache path: for "Temp" and ".meta", the file a_1.meta
    // below the root ends up as "Temp/a_1".
    paths.push_back(FileUtility::CombinePath({directory, entry->path().lexically_relative(root).native()}));
    paths.back().resize(paths.back().size() - ending.size());
  }
  // The file system lists entries in no particular order; sorting makes the result repeatable.
  std::ranges::sort(paths);
  return paths;
}

void RemoveEmptyParents(fs::path path) {
  // rmdir refuses a directory that still has entries, which ends the loop at the first parent in
  // use. For "Temp/a/b" it tries "Temp/a", then "Temp", and stops at the empty path, so the data
  // directory itself is not touched.
  while ((path = path.parent_path()).has_filename() && rmdir(Cache::GlobalPath(path.native()).c_str()) == 0) {
  }
}

}  // namespace

std::string AssetMetadata::ExtensionFor(const std::optional<std::string>& mimeType) {
  constexpr std::pair<const char*, const char*> Extensions[] = {{"video/mp4", ".mp4"}, {"text/html", ".html"},
                                                                {"image/png", ".png"}, {"image/gif", ".gif"},
                                                                {"image/jpg", ".jpg"}, {"image/jpeg", ".jpg"}};
  for (const auto& [type, extension] : Extensions) {
    // A missing MIME type equals none of these, and neither does one with parameters, such as
    // "text/html; charset=utf-8".
    if (mimeType == type) return extension;
  }
  return {};
}

void AssetMetadata::DescribeFields(FieldTable& fields) {
  fields.Add("fileVersion", fileVersion);
  fields.Add("mimeType", mimeType);
  fields.Add("fileExtension", fileExtension);
}

bool Cache::IsCachePath(std::string_view path) {
  const auto parts = Utility::Split(path, "/");
  const bool isInFolder =
      parts[0] == AssetsUtility::ResourcesRelativePath || parts[0] == AssetsUtility::TemporaryFilesRelativePath;
  // There must be a name below the folder: "Temp/a" passes, while "Temp", "Temp/" and "Temp/../a"
  // fail. A NUL is refused because system calls would end the path there.
  return isInFolder && parts.size() > 1 && !parts.back().empty() && parts.back() != "." &&
         std::ranges::count(parts, "..") == 0 && path.find('\0') == path.npos;
}

std::string Cache::GlobalPath(std::string_view path) {
  return FileUtility::GetGlobalPathToFile(path, CacheTargetDirectory);
}

std::optional<CachedFile> Cache::FindRecord(const std::string& path) {
  // The path is tried as a base path first, since a base path may itself contain a dot, as
  // "Temp/pic.v2_7" does, and cutting its extension would lose part of the name.
  if (const auto meta = LoadFileMeta(path)) return CachedFile{path, *meta};
  const std::string basePath = fs::path(path).replace_extension();
  const auto meta = LoadFileMeta(basePath);
  // The record must lead back to exactly the given path: "Temp/a.jpg" is not found through a
  // record that says ".png".
  if (!meta || basePath + meta->fileExtension != path) return std::nullopt;
  return CachedFile{basePath, *meta};
}

bool Cache::IsCachedVersionUpToDate(const std::string& path, uint32_t requiredVersion) {
  const auto file = Find(path);
  if (file && file->meta.fileVersion > requiredVersion) {
    Log::WarningFormat(
        "Cached resource '{0}' version is higher than required. It can cause unexpected error in future updates.",
        path);
  }
  // A newer copy than required still counts as current; it is merely logged above.
  return file && file->meta.fileVersion >= requiredVersion;
}

uint32_t Cache::GetFileVersion(const std::string& path) {
  const auto file = Find(path);
  if (!file) throw NotFoundError(Format("File \"{0}\" could not be found in cache.", path));
  return file->meta.fileVersion;
}

int64_t Cache::GetLastAccessTimeToFile(const std::string& dataPath) {
  struct stat status {};
  return stat(GlobalPath(dataPath).c_str(), &status) == 0 ? status.st_atime : 0;
}

std::vector<std::string> Cache::GetFilesInDirectory(const std::string& directory) {
  std::vector<std::string> dataPaths;
  for (const std::string& basePath : ListFiles(directory, MetaExtension)) {
    // Unreadable records are passed over. The data is not looked for, so a listed path may have no
    // file behind it.
    if (const auto meta = LoadFileMeta(basePath)) dataPaths.push_back(basePath + meta->fileExtension);
  }
  return dataPaths;
}

std::optional<std::string> Cache::GetCachedFilePathForUrl(const std::string& url, uint32_t version, bool& upToDate) {
  const auto file = Find(AssetsUtility::GetTemporaryBasePathForUrl(url));
  // Set before the early return, so the caller gets false when nothing is cached. An outdated copy
  // is still returned, with false beside it.
  upToDate = file && file->meta.fileVersion >= version;
  if (!file) return std::nullopt;
  if (file->meta.fileVersion > version) {
    Log::WarningFormat(
        "Cached resource for URL '{0}' version is higher than required. It can cause unexpected error in future "
        "updates.",
        url);
  }
  return file->DataPath();
}

std::optional<AssetMetadata> Cache::LoadFileMeta(const std::string& basePath) {
  if (!IsCachePath(basePath)) return std::nullopt;
  try {
    const auto text = FileUtility::ReadTextFile(basePath + MetaExtension, CacheTargetDirectory);
    // A missing record is read as blank text, which gives no tree and so no metadata.
    const auto tree = Json::GetPropertyTreeFromJson(text.value_or(""));
    const auto meta = tree ? Json::DeserializeFromPropertyTree<AssetMetadata>(tree) : nullptr;
    if (meta && IsExtension(meta->fileExtension)) return *meta;
  } catch (const Serialization::Json::InvalidJsonFormatException&) {
    // Such a file is simply downloaded again.
  }
  return std::nullopt;
}

void Cache::SaveFileMeta(const std::string& basePath, const AssetMetadata& meta) {
  RequireCachePath(basePath);
  FileUtility::WriteTextFile(basePath + MetaExtension, Json::SerializeToString(meta), CacheTargetDirectory);
}

void Cache::CreateFileMeta(const std::string& basePath, const AssetMetadata& meta) {
  if (!Exists(basePath + meta.fileExtension)) {
    throw InvalidOperationError(Format("Meta file cannot be created for non existing file: \"{0}\".", basePath));
  }
  SaveFileMeta(basePath, meta);
}

void Cache::Commit(const std::string& downloadedPath, const CachedFile& file) {
  RequireCachePath(downloadedPath);
  RequireCachePath(file.basePath);
  if (!Exists(downloadedPath)) throw NotFoundError(Format("File \"{0}\" could not be found in cache.", downloadedPath));
  // Read before the new record overwrites it, because only the earlier record knows which
  // extension the earlier data has.
  const auto earlier = LoadFileMeta(file.basePath);
  const std::string dataPath = GlobalPath(file.DataPath());
  FileUtility::CreateParentDirectory(dataPath);
  // The data goes first: an interruption may leave it under too old a version, but never under too new a one.
  std::error_code error;
  // The rename replaces a file of the same name in one step. It works within one file system only;
  // a failure throws before the record is touched.
  fs::rename(GlobalPath(downloadedPath), dataPath, error);
  if (error) throw IoError(Format("Cannot write {0}: {1}", dataPath, error.message()));
  CreateFileMeta(file.basePath, file.meta);
  // Data with another extension was not overwritten by the rename: when ".png" gives way to
  // ".jpg", the old file would stay behind without a record.
  if (earlier && earlier->fileExtension != file.meta.fileExtension) Delete(file.basePath + earlier->fileExtension);
}

void Cache::MoveFile(const std::string& oldPath, const std::string& newBasePath) {
  const auto file = Find(oldPath);
  // Moving a file onto its own base path must end here, or the last step would delete the record
  // that Commit has just written.
  if (!file || file->basePath == newBasePath) return;
  Commit(file->DataPath(), {newBasePath, file->meta});
  Delete(file->basePath + MetaExtension);
}

void Cache::DeleteFile(const std::string& path, bool removeEmptyParents) {
  RequireCachePath(path);
  // Without a record the path itself is taken as the data path, so data that has lost its record
  // can be deleted too.
  const CachedFile file = FindRecord(path).value_or(CachedFile{path, {}});
  // The record goes first: if the work stops here, the data left behind no longer counts as
  // cached.
  Delete(file.basePath + MetaExtension);
  Delete(file.DataPath());
  if (removeEmptyParents) RemoveEmptyParents(path);
}

void Cache::DeletePartialFiles(const std::string& directory) {
  for (const std::string& path : ListFiles(directory, PartialExtension)) Delete(path + PartialExtension);
}

std::optional<CachedFile> Cache::Find(const std::string& path) {
  const auto file = FindRecord(path);
  return file && Exists(file->DataPath()) ? file : std::nullopt;
}

}  // namespace Halvory::Assets
