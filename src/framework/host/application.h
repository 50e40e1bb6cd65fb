#pragma once

#include <string>

namespace Halvory::Host {

/// A copy of the platform's paths that any thread may read. They are written once, before the first scene.
class Application {
 public:
  static constexpr bool ApplicationIsPlaying = true;
  static constexpr bool IsDevelopmentBuild = false;

  static void CacheRuntimeValues(bool batchMode = false);

  /// Running without a window.
  static inline bool IsBatchMode = false;
  /// The application package, which is the folder of built-in resources.
  static inline std::string DataPath;
  static inline std::string PersistentDataPath;
  static inline std::string TemporaryCachePath;
  static inline std::string StreamingAssetsPath;
};

}  // namespace Halvory::Host
