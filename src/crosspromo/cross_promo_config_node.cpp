/*
 * Lists the settings of the cross-promotion service under the names they have in the
 * configuration. Banner and interstitial settings use the base's `DescribeFields` as it is, while
 * the embedded square adds its click behaviour.
 */
#include "crosspromo/cross_promo_config_node.h"

#include "framework/config/config.h"
#include "framework/core/core.h"

namespace Halvory::CrossPromo {

// The argument only selects the overload. The table must be static, because the returned span
// points into it. A new enumerator needs a row here to have a name.
std::span<const EnumName<EmbeddedSquareBehaviourOnClick>> EnumNames(EmbeddedSquareBehaviourOnClick) {
  using enum EmbeddedSquareBehaviourOnClick;
  static constexpr EnumName<EmbeddedSquareBehaviourOnClick> names[] = {
      {DoNothing, "DoNothing"}, {ShowNextVideo, "ShowNextVideo"}, {Hide, "Hide"}};
  return names;
}

void AdUnitConfiguration::DescribeFields(FieldTable& fields) {
  fields.Add("defaultPlacementIdentifier", defaultPlacementIdentifier);
}

void EmbeddedSquareAdUnitConfiguration::DescribeFields(FieldTable& fields) {
  fields.Add("behaviourOnClick", behaviourOnClick);
  AdUnitConfiguration::DescribeFields(fields);
}

void CrossPromoConfigNode::DescribeFields(FieldTable& fields) {
  // Must match a name in the type registry, such as
  // "Halvory.CrossPromo.Zephy.ZephyWaterfallSource", as the service creates the source by it.
  fields.Add("waterfallsSource", waterfallsSource);
  fields.Add("embeddedSquareConfiguration", embeddedSquareConfiguration);
  fields.Add("bannerConfiguration", bannerConfiguration);
  fields.Add("interstitialConfiguration", interstitialConfiguration);
  fields.Add("maximumConcurrentDownloads", maximumConcurrentDownloads);
  fields.Add("storeHost", storeHost);
}

std::shared_ptr<CrossPromoConfigNode> CrossPromoConfigNode::Read() {
  return Core::Config().GetDeserializedPropertyTree<CrossPromoConfigNode>();
}

}  // namespace Halvory::CrossPromo
