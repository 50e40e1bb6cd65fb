/*
 * Describes the connector's settings and builds the server's addresses from them. `HasService` and
 * `Endpoint` both go through `ServiceUrl`, so an address given by the host takes effect in either.
 */
#include "crosspromo/connector/zephy_config_node.h"

#include "engine/data/url.h"
#include "engine/platform/device.h"
#include "framework/config/config.h"
#include "framework/core/core.h"

namespace Halvory::CrossPromo::Zephy {

void ZephyConfigNode::DescribeFields(FieldTable& fields) {
  fields.Add("serviceUrl", serviceUrl);
  fields.Add("bannerHtmlContainer", bannerHtmlContainer);
  fields.Add("queryForBanners", queryForBanners);
  fields.Add("queryForEmbeddedSquare", queryForEmbeddedSquare);
}

std::shared_ptr<ZephyConfigNode> ZephyConfigNode::Read() {
  return Core::Config().GetDeserializedPropertyTree<ZephyConfigNode>();
}

std::string ZephyConfigNode::Endpoint(const std::string& path) const {
  auto url = engine::Url::ParseHttp(ServiceUrl());
  if (!url) throw ArgumentError("The cross-promotion service has no valid address: " + ServiceUrl());
  // The path is replaced, not extended: a server address ending in "/base", asked for "api/event",
  // gives "/api/event".
  url->path = '/' + path;
  return url->ToString();
}

std::string ZephyConfigNode::BannerHostPage() const {
  // `Endpoint` puts the slash back, so it is cut off here: "/page.html" is passed as "page.html".
  // Other values, the empty one included, are returned as they stand.
  return bannerHtmlContainer.starts_with('/') ? Endpoint(bannerHtmlContainer.substr(1)) : bannerHtmlContainer;
}

const std::string& ZephyConfigNode::ServiceUrl() const {
  const std::string& given = engine::Device::Current().servicesAddress;
  return given.empty() ? serviceUrl : given;
}

}  // namespace Halvory::CrossPromo::Zephy
