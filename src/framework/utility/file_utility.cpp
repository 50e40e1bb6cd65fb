#include "framework/utility/file_utility.h"

#include <filesystem>
#include <future>

#include "engine/data/files.h"
#include "engine/engine.h"
#include "framework/host/application.h"
#include "framework/logging/log.h"
#include "framework/utility/strings.h"

namespace Halvory::Utility {
namespace {

namespace fs = std::filesystem;
using Host::Application;

constexpr std::string_view PackageProtocol = "jar:file://";

std::string JoinPaths(std::string_view base, std::string_view path) {
  return path.starts_with('/') ? std::string(path) : FileUtility::CombinePath({base, path});
}

void Check(const std::error_code& error, std::string_view action, std::string_view path) {
  if (error) throw IoError(Format("Cannot {0} {1}: {2}", action, path, error.message()));
}

bool MayWrite(TargetDirectory target) {
  if (target != TargetDirectory::StreamingAssets) return true;
  Log::Error("You can't write to Streaming assets in runtime!");
  return false;
}

bool MayModify(TargetDirectory target) {
  if (target != TargetDirectory::StreamingAssets) return true;
  Log::Error("You can't modify Streaming Assets in runtime!");
  return false;
}

void MakeDirectories(const fs::path& directory) {
  std::error_code error;
  if (!directory.empty()) fs::create_directories(directory, error);
  Check(error, "create", directory.native());
}

/// The asynchronous writes, each of which waits for the one before it.
struct PendingWrites : engine::Tracked {
  PendingWrites() {
    engine::Engine::ShuttingDown.Add(this, [this] {
      if (newest.valid()) newest.wait();
    });
  }

  std::future<void> newest;
};

}  // namespace

std::string FileUtility::GetGlobalPathToFile(std::string_view path, TargetDirectory target) {
  switch (target) {
    case TargetDirectory::Global:
      return std::string(path);
    case TargetDirectory::DataPath:
      return JoinPaths(Application::DataPath, path);
    case TargetDirectory::PersistentDataPath:
      return JoinPaths(Application::PersistentDataPath, path);
    case TargetDirectory::Cache:
      return JoinPaths(Application::TemporaryCachePath, path);
    case TargetDirectory::StreamingAssets:
      return JoinPaths(Format("jar:file://{0}!/assets", Application::DataPath), path);
  }
  throw ArgumentOutOfRangeError("targetDirectory");
}

bool FileUtility::FileExists(std::string_view path, TargetDirectory target) {
  const std::string globalPath = GetGlobalPathToFile(path, target);
  if (target == TargetDirectory::StreamingAssets) return AndroidStreamingAssetsFileExists(globalPath);
  std::error_code ignored;
  return fs::is_regular_file(globalPath, ignored);
}

bool FileUtility::DirectoryExists(std::string_view path, TargetDirectory target) {
  std::error_code ignored;
  return fs::is_directory(GetPathOnDisk(GetGlobalPathToFile(path, target)), ignored);
}

std::optional<std::string> FileUtility::ReadBinaryFile(std::string_view path, TargetDirectory target) {
  const std::string globalPath = GetGlobalPathToFile(path, target);
  if (target == TargetDirectory::StreamingAssets) return ReadAndroidStreamingAssetBinaryFile(globalPath);
  return engine::ReadFile(globalPath);
}

std::optional<std::string> FileUtility::ReadTextFile(std::string_view path, TargetDirectory target) {
  const std::string globalPath = GetGlobalPathToFile(path, target);
  if (target == TargetDirectory::StreamingAssets) return ReadAndroidStreamingAssetTextFile(globalPath);
  auto bytes = engine::ReadFile(globalPath);
  if (!bytes) return std::nullopt;
  return DecodeText(std::move(*bytes));
}

void FileUtility::WriteBinaryFile(std::string_view path, std::string_view data, TargetDirectory target) {
  if (!MayWrite(target)) return;
  const std::string globalPath = GetGlobalPathToFile(path, target);
  CreateParentDirectory(globalPath);
  if (!engine::ReplaceFile(globalPath, data)) Check({errno, std::generic_category()}, "write", globalPath);
}

void FileUtility::WriteBinaryFileAsync(std::string_view path, std::string data, TargetDirectory target,
                                       std::function<void()> completed) {
  if (!MayWrite(target)) return;
  static PendingWrites writes;
  writes.newest = std::async(
      std::launch::async, [earlier = std::move(writes.newest), data = std::move(data),
                           globalPath = GetGlobalPathToFile(path, target), completed = std::move(completed)]() mutable {
        if (earlier.valid()) earlier.get();
        try {
          WriteBinaryFile(globalPath, data, TargetDirectory::Global);
          if (completed) completed();
        } catch (const std::exception& error) {
          Log::Error(error);
        }
      });
}

void FileUtility::CreateDirectory(std::string_view path, TargetDirectory target) {
  if (MayModify(target)) MakeDirectories(GetGlobalPathToFile(path, target));
}

void FileUtility::CreateParentDirectory(const std::string& globalPath) {
  MakeDirectories(fs::path(globalPath).parent_path());
}

void FileUtility::DeleteFile(std::string_view path, TargetDirectory target) {
  if (!MayModify(target) || !FileExists(path, target)) return;
  std::error_code error;
  fs::remove(GetGlobalPathToFile(path, target), error);
  Check(error, "delete", path);
}

void FileUtility::DeleteDirectory(std::string_view path, TargetDirectory target) {
  if (!MayModify(target) || !DirectoryExists(path, target)) return;
  std::error_code error;
  fs::remove_all(GetGlobalPathToFile(path, target), error);
  Check(error, "delete", path);
}

void FileUtility::MoveFile(std::string_view oldPath, std::string_view newPath, TargetDirectory target) {
  if (!MayModify(target) || !FileExists(oldPath, target)) return;
  if (FileExists(newPath, target)) return Log::Error("Cannot move file to the occupied path.");
  const std::string destination = GetGlobalPathToFile(newPath, target);
  CreateParentDirectory(destination);
  std::error_code error;
  fs::rename(GetGlobalPathToFile(oldPath, target), destination, error);
  Check(error, "move", oldPath);
}

std::string FileUtility::CombinePath(std::initializer_list<std::string_view> parts) {
  std::string path;
  for (const std::string_view part : parts) {
    if (!part.empty() && !path.empty() && !path.ends_with('/')) path += '/';
    path += part;
  }
  return path;
}

std::string FileUtility::FixPathFileProtocol(std::string_view path) {
  return (path.find("://") == path.npos ? "file://" : "") + std::string(path);
}

bool FileUtility::AndroidStreamingAssetsFileExists(std::string_view url) {
  std::error_code error;
  return fs::file_size(GetPathOnDisk(url), error) > 0 && !error;
}

std::optional<std::string> FileUtility::ReadAndroidStreamingAssetBinaryFile(std::string_view url) {
  for (const std::string& candidate : {std::string(url), GetFilePathInBaseApk(url)}) {
    if (AndroidStreamingAssetsFileExists(candidate)) return engine::ReadFile(GetPathOnDisk(candidate));
  }
  return std::nullopt;
}

std::optional<std::string> FileUtility::ReadAndroidStreamingAssetTextFile(std::string_view url) {
  auto bytes = ReadAndroidStreamingAssetBinaryFile(url);
  if (!bytes) return std::nullopt;
  std::string text;
  char previous = 0;
  for (const char character : DecodeText(std::move(*bytes))) {
    if (character != '\n' || previous != '\r') text += character == '\r' ? '\n' : character;
    previous = character;
  }
  return text.ends_with('\n') ? text : text + '\n';
}

std::string FileUtility::GetFilePathInBaseApk(std::string_view url) {
  constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.";
  std::vector<std::string> segments;
  for (const std::string_view segment : Split(url, "/")) {
    const auto extension = segment.substr(0, segment.find_first_not_of(NameCharacters)).rfind(".apk");
    const bool isPackage = !segments.empty() && extension != segment.npos;
    segments.push_back(isPackage ? "base" + std::string(segment.substr(extension)) : std::string(segment));
  }
  return Join(segments, "/");
}

std::string FileUtility::GetPathOnDisk(std::string_view url) {
  if (!url.starts_with(PackageProtocol)) return std::string(url);
  std::string path(url.substr(PackageProtocol.size()));
  if (const auto packageEnd = path.find("!/"); packageEnd != path.npos) path.erase(packageEnd, 1);
  return path;
}

}  // namespace Halvory::Utility
