#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Halvory::Utility {

/// What a path is relative to.
enum class TargetDirectory {
  Global,  ///< The path is used as it is.
  DataPath,
  PersistentDataPath,
  Cache,
  StreamingAssets  ///< The read-only files under "assets" in the application package.
};

/// Files relative to the application's base directories, from any thread. A change that fails throws `IoError`.
class FileUtility {
 public:
  static std::string GetGlobalPathToFile(std::string_view path, TargetDirectory target);

  static bool FileExists(std::string_view path, TargetDirectory target);
  static bool DirectoryExists(std::string_view path, TargetDirectory target);

  /// None when there is no such file.
  static std::optional<std::string> ReadBinaryFile(std::string_view path, TargetDirectory target);
  static std::optional<std::string> ReadTextFile(std::string_view path, TargetDirectory target);

  /// Replaces the file whole or not at all, and makes its directory when that is missing.
  static void WriteBinaryFile(std::string_view path, std::string_view data, TargetDirectory target);
  static void WriteTextFile(std::string_view path, std::string_view text, TargetDirectory target) {
    WriteBinaryFile(path, text, target);
  }

  /// The same on another thread, which then runs the callback. A failure is logged, and there is no callback.
  /// Call these from the main thread; the engine's shutdown waits for them.
  static void WriteBinaryFileAsync(std::string_view path, std::string data, TargetDirectory target,
                                   std::function<void()> completed = {});
  static void WriteTextFileAsync(std::string_view path, std::string text, TargetDirectory target,
                                 std::function<void()> completed = {}) {
    WriteBinaryFileAsync(path, std::move(text), target, std::move(completed));
  }

  static void CreateDirectory(std::string_view path, TargetDirectory target);
  static void CreateParentDirectory(const std::string& globalPath);
  static void DeleteFile(std::string_view path, TargetDirectory target);
  /// With everything in it.
  static void DeleteDirectory(std::string_view path, TargetDirectory target);
  /// Never onto an existing file.
  static void MoveFile(std::string_view oldPath, std::string_view newPath, TargetDirectory target);

  /// The parts that are not empty, with one "/" between them.
  static std::string CombinePath(std::initializer_list<std::string_view> parts);
  /// Puts "file://" before a path that has no protocol.
  static std::string FixPathFileProtocol(std::string_view path);

  /// Packed files are named "jar:file://PACKAGE!/PATH". An empty one counts as missing.
  static bool AndroidStreamingAssetsFileExists(std::string_view url);
  /// These two look in the base package as well.
  static std::optional<std::string> ReadAndroidStreamingAssetBinaryFile(std::string_view url);
  /// Every line ends in a line feed.
  static std::optional<std::string> ReadAndroidStreamingAssetTextFile(std::string_view url);
  /// The same packed file in the package "base.apk".
  static std::string GetFilePathInBaseApk(std::string_view url);
  /// Where a packed file lies on the disk; any other path is returned as it is.
  static std::string GetPathOnDisk(std::string_view url);
};

}  // namespace Halvory::Utility
