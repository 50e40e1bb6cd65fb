#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/config/config_node.h"

namespace Halvory::Assets {

struct AssetsServerConfig {
  void DescribeFields(FieldTable& fields);

  std::string url;
};

/// One form of a configured resource.
struct AssetsResourceVariant {
  void DescribeFields(FieldTable& fields);

  /// Empty for the only form of a resource without variants.
  std::string identifier;
  /// The name of a bundle that serves in its place when that is loaded already.
  std::string resourceName;
  uint32_t requiredVersion = 1;
  std::string serverRelativePath;
  /// Counts when its address is not empty.
  AssetsServerConfig customServerConfig;
  /// A copy that comes with the application.
  std::string streamingAssetsPath;
  uint32_t versionInStreamingAssets = 1;
};

/// Something that can be downloaded by name.
class AssetsResource {
 public:
  void DescribeFields(FieldTable& fields);

  const std::string& Identifier() const { return identifier; }
  const std::vector<AssetsResourceVariant>& Variants() const { return variants; }
  bool HasVariants() const { return !variants.empty(); }
  /// The variants, or without any the default one.
  std::span<const AssetsResourceVariant> GetVariants() const;

  /// The first variant that is among the preferred ones, or without variants the default. Both throw `ArgumentError`.
  const AssetsResourceVariant& GetVariant(const std::vector<std::string>& defaultVariants) const;
  const AssetsResourceVariant& GetVariant(std::string_view variantIdentifier) const;

 private:
  std::string identifier;
  AssetsResourceVariant defaultVariant;
  std::vector<AssetsResourceVariant> variants;
};

class AssetsConfigNode : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "CoreAssets";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override;

  /// Throws `ArgumentError` when there is none.
  const AssetsResource& FindResource(std::string_view identifier) const;
  /// In seconds.
  int64_t TemporaryResourcesRetentionTimeSpan() const { return temporaryResourcesRetention * int64_t{24 * 60 * 60}; }

  /// Milliseconds for which a download may stand still.
  int timeout = 60000;
  /// Days after its last use for which a file cached by address is kept.
  int temporaryResourcesRetention = 7;
  AssetsServerConfig serverConfig;
  std::vector<AssetsResource> resources;
};

/// The node's former name.
class AssetsConfig : public AssetsConfigNode {};

}  // namespace Halvory::Assets
