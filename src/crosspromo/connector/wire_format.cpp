/*
 * Ties the members of each record to the JSON names that the server uses, for queries, reports and
 * replies alike. A derived record adds its own fields and then calls its base's function by name,
 * because these functions are not virtual and the derived one hides the other. A member that is
 * not added here stays out of the JSON.
 */
#include "crosspromo/connector/wire_format.h"

namespace Halvory::CrossPromo::Zephy {

void PayloadBase::DescribeFields(FieldTable& fields) {
  fields.Add("idfa", idfa).SerializeToJsonAs("tracking_idfa");
  fields.Add("idfv", idfv).SerializeToJsonAs("tracking_idfv");
  fields.Add("appId", appId).SerializeToJsonAs("app_id");
}

void EventPayload::DescribeFields(FieldTable& fields) {
  fields.Add("eventType", eventType).SerializeToJsonAs("event_type");
  // Carries the kind of unit, not a placement identifier: the impression target puts "banner" or
  // "default" here.
  fields.Add("adUnitType", adUnitType).SerializeToJsonAs("placement_name");
  fields.Add("promotedAppName", promotedAppName).SerializeToJsonAs("promoted_app_name");
  fields.Add("promotedAppId", promotedAppId).SerializeToJsonAs("promoted_app_id");
  fields.Add("promotedAppType", promotedAppType).SerializeToJsonAs("promoted_app_type");
  fields.Add("clickTrackingUrl", clickTrackingUrl).SerializeToJsonAs("url");
  fields.Add("assetUrl", assetUrl).SerializeToJsonAs("asset");
  // Without this call an event would go out without its identifiers and app id.
  PayloadBase::DescribeFields(fields);
}

void QueueElement::DescribeFields(FieldTable& fields) {
  fields.Add("appId", appId).SerializeToJsonAs("app");
  fields.Add("displayName", displayName).SerializeToJsonAs("title");
  fields.Add("appType", appType).SerializeToJsonAs("type");
  fields.Add("clickUrl", clickUrl).SerializeToJsonAs("targetURL");
}

void BannerAssetsCollection::DescribeFields(FieldTable& fields) {
  fields.Add("smallBannerUrl", smallBannerUrl).SerializeToJsonAs("small");
  fields.Add("bigBannerUrl", bigBannerUrl).SerializeToJsonAs("big");
}

void BannersResponseQueueElement::DescribeFields(FieldTable& fields) {
  // Optional in the record, so a reader must check that it is there before taking either address
  // from it.
  fields.Add("assets", assets).SerializeToJsonAs("bannerURL");
  QueueElement::DescribeFields(fields);
}

void EmbeddedSquareResponseQueueElement::DescribeFields(FieldTable& fields) {
  fields.Add("assetUrl", assetUrl).SerializeToJsonAs("videoURL");
  QueueElement::DescribeFields(fields);
}

}  // namespace Halvory::CrossPromo::Zephy
