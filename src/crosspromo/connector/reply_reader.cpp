/*
 * Turns a web reply into waterfall entries. `Read` sorts replies by status code and hands only a
 * 200 on to `ReadBody`, which picks the response type and the checks by ad unit; `Parse` then
 * validates the body and builds one entry for each queue element. Whatever goes wrong on the way
 * ends in a log line and an empty list, so callers need not handle exceptions from parsing.
 */
#include "crosspromo/connector/reply_reader.h"

#include "crosspromo/connector/wire_format.h"
#include "crosspromo/units/banner_controller.h"
#include "framework/logging/log.h"
#include "framework/web/web_request.h"

namespace Halvory::CrossPromo::Zephy {
namespace {

using Entries = std::vector<WaterfallEntry>;

constexpr int Ok = 200, NoContent = 204, BadRequest = 400;
// Every entry goes to this one placement, whatever the reply says.
constexpr const char* Placement = "default";
/// Wider banners than this get the big picture.
constexpr float WidestSmallBanner = 700;

std::string ContentUrl(const EmbeddedSquareResponseQueueElement& element) { return element.assetUrl; }

// Overloaded with the video version so that `Parse` can treat both kinds of element alike. An
// element without assets throws, and as `ReadBody` catches outside the loop, the whole reply then
// yields nothing.
std::string ContentUrl(const BannersResponseQueueElement& element) {
  if (!element.assets) throw FormatError("A banner has no \"bannerURL\".");
  // The limit itself still counts as small: a width of 700 takes the small picture, 701 the big
  // one.
  const bool isBig = BannerController::GetSupportedBannerSize().x > WidestSmallBanner;
  return isBig ? element.assets->bigBannerUrl : element.assets->smallBannerUrl;
}

/// What is expected of a unit's reply, and what the log says when it falls short.
struct ReplyChecks {
  const char* expectedType;
  const char* bodyIsNull;
  const char* otherAppId;
  const char* incompatibleType;
};

constexpr ReplyChecks BannerChecks{
    "banner", "[zephy] Banner response was successful, but the response body is null!",
    "[zephy] Banner response has a different app id than queried!. Queried: `{0}` Got: `{1}`",
    "[zephy] Banner response body has an incompatible type. Expected `banner`, got `{0}`. Rejecting response."};

constexpr ReplyChecks VideoChecks{
    "default", "[zephy] Response was successful, but the response body is null!",
    "[zephy] Response has a different app id than queried!. Queried: `{0}` Got: `{1}`",
    "[zephy] Response body has an incompatible type. Expected `default`, got `{0}`. Rejecting response."};

// `Response` needs `appId`, `contentType` and a `queue` whose elements have a `ContentUrl`
// overload. The checks run from the body as a whole down to its queue, and nothing is built until
// they have passed.
template <class Response>
Entries Parse(const ReplyReader& reader, const std::string& body, const ReplyChecks& checks) {
  const auto response = Json::DeserializeFromString<Response>(body);
  if (!response) {
    Log::Warning(checks.bodyIsNull);
    return {};
  }
  // A different app id is only logged and the entries are still used, unlike a wrong content type,
  // which rejects the reply.
  if (response->appId != reader.appId) Log::WarningFormat(checks.otherAppId, reader.appId, response->appId);
  if (response->contentType != checks.expectedType) {
    Log::ErrorFormat(checks.incompatibleType, response->contentType);
    return {};
  }
  if (response->queue.empty()) {
    Log::Warning("[zephy] Response was successful, but the queue is empty!");
    return {};
  }
  // Cuts off the tail, so the elements that come first in the reply are the ones kept.
  if (response->queue.size() > ReplyReader::LongestQueue) response->queue.resize(ReplyReader::LongestQueue);

  Entries entries;
  for (const auto& element : response->queue) {
    const std::string content = ContentUrl(element);
    // The content address doubles as the creation id, so two elements with the same content share
    // one. `impressionUrl` is left empty.
    entries.push_back({.internalId = element.appId,
                       .targetPlacement = Placement,
                       .hostAssetUrl = reader.bannerHostPage,
                       .contentAssetsUrl = {{WaterfallEntry::ContentKey, content}},
                       .clickUrl = element.clickUrl,
                       .displayName = element.displayName,
                       .creationId = content,
                       .mediaType = element.appType});
  }
  return entries;
}

Entries ReadBody(const ReplyReader& reader, const std::string& body) {
  try {
    // Only banners have a format of their own; any other unit is read as a video reply.
    if (reader.unit == AdUnit::Banner) return Parse<BannersResponse>(reader, body, BannerChecks);
    return Parse<EmbeddedSquareResponse>(reader, body, VideoChecks);
  } catch (const std::exception& error) {
    Log::ErrorFormat("[zephy] Exception while reading response body\n{0}", error.what());
    return {};
  }
}

}  // namespace

Entries ReplyReader::Read(const Web::WebRequest& request) const {
  const Web::WebResponse* response = request.Response();
  if (!response) {
    Log::ErrorFormat("[zephy] {0} request failed with unknown reason (response is null)", unit);
  } else if (response->code == Ok) {
    Log::InfoFormat("[zephy] Successfully retrieved waterfall data for {0}!", unit);
    return ReadBody(*this, response->Text().value_or(""));
  } else if (response->code == BadRequest) {
    Log::ErrorFormat("[zephy] {0} request returned HTTP 400 Bad Request for payload: {1}", unit,
                     request.Payload->Payload());
  } else if (response->code == NoContent) {
    Log::InfoFormat("[zephy] {0} request was successful, but no content is available for this app", unit);
  } else {
    // The body text is preferred as the explanation, with the status message standing in when
    // there is none.
    Log::ErrorFormat("[zephy] Service responded with unsupported code for {0}: ({1})\n{2}", unit, response->code,
                     response->Text() ? response->Text() : response->message);
  }
  return {};
}

}  // namespace Halvory::CrossPromo::Zephy
