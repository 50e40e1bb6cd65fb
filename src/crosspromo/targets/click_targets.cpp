/*
 * Turns a click on a creative into an opened address. One target requests the click address, reads
 * where the answer points and swaps a store page for a market address, while the fallback opens
 * the click address unchanged. A false result leaves the click to the next target.
 */
#include "crosspromo/targets/click_targets.h"

#include "crosspromo/cross_promo_config_node.h"
#include "engine/data/url.h"
#include "engine/platform/links.h"
#include "framework/web/http_task.h"

namespace Halvory::CrossPromo {
namespace {

constexpr int Found = 302;
/// The player is waiting for the store.
constexpr int RedirectTimeoutMs = 10'000;

bool OpenPreferringStoreApp(const std::string& address) {
  const auto url = engine::Url::Parse(address);
  if (!url) return false;
  const bool isStorePage = url->IsInDomain(CrossPromoConfigNode::Read()->storeHost);
  return engine::OpenUrl(isStorePage ? "market://details" + url->query : address);
}

}  // namespace

Task<bool> RedirectAndOpenStoreClickTarget::ExecuteClick(AdUnit, DisplayedAdInfo adInfo) {
  const std::string& clickUrl = adInfo.clickTrackingUrl;
  if (!engine::Url::ParseHttp(clickUrl)) co_return false;

  // Redirects stay off so that a 302 comes back with its Location header.
  const auto sent = Web::SendAsync({.url = clickUrl, .followRedirects = false, .timeoutMs = RedirectTimeoutMs});
  const engine::HttpResponse answer = co_await sent;
  // Status 0 is taken as no answer, and the click address itself is opened.
  if (answer.status == 0) {
    engine::OpenUrl(clickUrl);
    co_return true;
  }
  co_return OpenPreferringStoreApp(answer.status == Found ? answer.Header("Location").value_or("") : clickUrl);
}

Task<bool> DefaultClickTarget::ExecuteClick(AdUnit, DisplayedAdInfo adInfo) {
  if (adInfo.clickTrackingUrl.empty()) co_return false;
  engine::OpenUrl(adInfo.clickTrackingUrl);
  co_return true;
}

}  // namespace Halvory::CrossPromo
