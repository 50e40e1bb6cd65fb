#pragma once

#include <optional>
#include <string>

#include "framework/config/config_node.h"

namespace Halvory::CrossPromo {

enum class EmbeddedSquareBehaviourOnClick { DoNothing, ShowNextVideo, Hide };
std::span<const EnumName<EmbeddedSquareBehaviourOnClick>> EnumNames(EmbeddedSquareBehaviourOnClick);

struct AdUnitConfiguration {
  void DescribeFields(FieldTable& fields);

  std::string defaultPlacementIdentifier = "default";
};

struct BannerAdUnitConfiguration : AdUnitConfiguration {};
struct InterstitialConfiguration : AdUnitConfiguration {};

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
  void DescribeFields(FieldTable& fields);

  EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;
};

class CrossPromoConfigNode : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "CrossPromo";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override;

  /// The node as the configuration has it now.
  static std::shared_ptr<CrossPromoConfigNode> Read();

  /// The full name of an `IWaterfallsSource`.
  std::string waterfallsSource;
  std::optional<EmbeddedSquareAdUnitConfiguration> embeddedSquareConfiguration{std::in_place};
  std::optional<BannerAdUnitConfiguration> bannerConfiguration{std::in_place};
  std::optional<InterstitialConfiguration> interstitialConfiguration{std::in_place};
  int maximumConcurrentDownloads = 3;
  /// The host of the store's web pages. A click that leads there opens the store's app instead.
  std::string storeHost;
};

}  // namespace Halvory::CrossPromo
