#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A zip archive of assets, unpacked into memory. It stays loaded for as long as anybody keeps it. Main thread only.
class Bundle {
 public:
  /// The loaded bundle of that name, or none.
  static std::shared_ptr<Bundle> FindLoaded(std::string_view name);

  /// The archive's comment, or without one its file's name less the extension.
  const std::string& Name() const { return name; }
  std::optional<std::string_view> Read(std::string_view asset) const;

 private:
  friend class BundleLoad;

  std::string name;
  std::map<std::string, std::string, std::less<>> assets;
};

/// Unpacks a bundle a piece at a time, so that no frame waits for all of it.
class BundleLoad {
 public:
  /// Bundles that unpack to more than this fail to load.
  static constexpr size_t MaxBytes = size_t{512} << 20;

  explicit BundleLoad(const std::string& path);
  ~BundleLoad();

  /// Unpacks the next piece; false once the load has ended.
  bool Step();
  float Progress() const;
  /// After the end: none when the file is no sound archive, or a bundle of its name was loaded already.
  std::shared_ptr<Bundle> Result() const { return result; }

 private:
  struct Archive;

  void Finish(bool complete);

  std::unique_ptr<Archive> archive;
  std::shared_ptr<Bundle> bundle = std::make_shared<Bundle>();
  std::shared_ptr<Bundle> result;
};

}  // namespace engine
