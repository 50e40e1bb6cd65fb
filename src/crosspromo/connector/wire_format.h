#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/json/json.h"

/// The records that go to the cross-promotion server and come back from it.
namespace Halvory::CrossPromo::Zephy {

/// Sent in place of the advertising identifier when that is unknown or may not be used.
inline constexpr const char* DefaultIdfa = "00000000-0000-0000-0000-000000000000";

inline constexpr const char* NoConsentServiceWarning =
    "[zephy] Consent Service implementation is not available in project. App might be liable for using IDFA w/o "
    "consent.";

struct PayloadBase {
  void DescribeFields(FieldTable& fields);

  std::string idfa;
  std::optional<std::string> idfv;
  std::string appId;
};

struct BannersPayload : PayloadBase {};
struct EmbeddedSquarePayload : PayloadBase {};

struct EventPayload : PayloadBase {
  void DescribeFields(FieldTable& fields);

  std::string eventType;
  std::string adUnitType;
  std::optional<std::string> promotedAppName, promotedAppId, promotedAppType, clickTrackingUrl, assetUrl;
};

/// What the two kinds of queue element share.
struct QueueElement {
  void DescribeFields(FieldTable& fields);

  std::string appId, displayName, appType, clickUrl;
};

struct BannerAssetsCollection {
  void DescribeFields(FieldTable& fields);

  std::string smallBannerUrl, bigBannerUrl;
};

struct BannersResponseQueueElement : QueueElement {
  void DescribeFields(FieldTable& fields);

  std::optional<BannerAssetsCollection> assets;
};

struct EmbeddedSquareResponseQueueElement : QueueElement {
  void DescribeFields(FieldTable& fields);

  std::string assetUrl;
};

template <class Element>
struct QueueResponse {
  void DescribeFields(FieldTable& fields) {
    fields.Add("appId", appId).SerializeToJsonAs("app");
    fields.Add("campaignId", campaignId).SerializeToJsonAs("campaign");
    fields.Add("contentType", contentType).SerializeToJsonAs("type");
    fields.Add("queue", queue);
  }

  std::string appId, campaignId, contentType;
  /// In the order in which they are to be shown.
  std::vector<Element> queue;
};

using BannersResponse = QueueResponse<BannersResponseQueueElement>;
using EmbeddedSquareResponse = QueueResponse<EmbeddedSquareResponseQueueElement>;

}  // namespace Halvory::CrossPromo::Zephy
