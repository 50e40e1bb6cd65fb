#pragma once

#include <memory>
#include <string>

#include "framework/config/config_node.h"

namespace Halvory::CrossPromo::Zephy {

/// Where the publisher's cross-promotion server is, and what it is asked for.
class ZephyConfigNode : public Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "CrossPromo.Zephy";
  std::string Key() const override { return ConfigKey; }
  void DescribeFields(FieldTable& fields) override;

  /// The node as the configuration has it now.
  static std::shared_ptr<ZephyConfigNode> Read();

  /// Without a server nothing is ever sent.
  bool HasService() const { return !ServiceUrl().empty(); }
  /// The server's address with this path in place of its own. Throws `ArgumentError` when it is no address.
  std::string Endpoint(const std::string& path) const;
  std::string BannerHostPage() const;

  /// An address that the host was given wins over this one.
  std::string serviceUrl;
  /// The page around every banner: an address, or a path on the server.
  std::string bannerHtmlContainer;
  bool queryForBanners = true;
  bool queryForEmbeddedSquare = true;

 private:
  const std::string& ServiceUrl() const;
};

}  // namespace Halvory::CrossPromo::Zephy
