/*
 * Reports each shown creative to the server with a POST that nobody waits for. `Initialize`
 * fetches the advertising identifier once consent allows it and keeps it in `idfa`.
 * `ExecuteImpression` checks consent again for every report, fills an `EventPayload` and starts
 * `SendEvent`, which handles its own failures by logging them.
 */
#include "crosspromo/connector/zephy_impression_target.h"

#include "consent/i_consent_service.h"
#include "crosspromo/connector/zephy_config_node.h"
#include "engine/platform/advertising_identifier.h"
#include "engine/platform/device.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/web/http_task.h"
#include "framework/web/web_request_payload.h"

namespace Halvory::CrossPromo::Zephy {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;
using Privacy::IConsentService;

/// A square reports every few seconds, so reports to a stalling server must not pile up.
constexpr int EventTimeoutMs = 10'000;
// 64 * 1024 = 65,536 bytes. The answer's body is used for nothing but the log line of a refused
// report.
constexpr int64_t LargestAnswer = 64 << 10;

// Keeps a detail that is not known unset in the payload, instead of set to an empty text.
std::optional<std::string> NoneIfEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

engine::HttpRequest Post(const EventPayload& payload) {
  return {.url = ZephyConfigNode::Read()->Endpoint("api/event"),
          .method = "POST",
          .headers = {{"Content-Type", Web::JsonHttpContent::MediaType}},
          .body = Web::JsonHttpContent(payload).bytes,
          .timeoutMs = EventTimeoutMs,
          .maxBodyBytes = LargestAnswer};
}

// The payload is taken by value because the coroutine goes on after its caller has returned.
// Nobody awaits the task, so errors are caught and logged here. That includes the `ArgumentError`
// that `Endpoint` throws for a bad server address, since `Post` runs inside the `try`.
Task<> SendEvent(EventPayload payload) {
  try {
    const auto sent = Web::SendAsync(Post(payload));
    const engine::HttpResponse answer = co_await sent;
    // No answer from the server is a warning, while an answer with a failure status is an error
    // and is logged with its code and body.
    if (answer.outcome != engine::HttpOutcome::Answered) {
      Log::WarningFormat("[zephy] Failed to send impression event.\nException:{0}\nMessage:\n{1}", "network",
                         answer.error);
    } else if (!answer.HasSuccessStatus()) {
      Log::ErrorFormat("[zephy] Impression event failed server-side.\nHttp code:{0}\nMessage:\n{1}", answer.status,
                       answer.body);
    }
  } catch (const std::exception& error) {
    Log::ErrorFormat("[zephy] Impression event failed client-side.\nException:{0}\nMessage:\n{1}", ErrorTypeName(error),
                     error.what());
  }
}

}  // namespace

void ZephyImpressionTarget::Initialize() {
  auto* consent = Core::GetService<IConsentService>();
  if (!consent) {
    Log::Warning(NoConsentServiceWarning);
    return RequestIdentifier();
  }
  const auto follow = [this](ConsentType type, ConsentStatus status) {
    if (type == ConsentType::AdvertisingIdentifier && status == ConsentStatus::Granted) RequestIdentifier();
  };
  // The event tells of changes only, so a consent granted earlier has to be passed through the
  // same check by hand.
  follow(ConsentType::AdvertisingIdentifier, consent->GetConsentStatus(ConsentType::AdvertisingIdentifier));
  consent->ConsentStatusChanged.Add(this, follow);
}

void ZephyImpressionTarget::Deinitialize() {
  if (auto* consent = Core::GetService<IConsentService>()) consent->ConsentStatusChanged.Remove(this);
}

// Returning false lets the service go on to the next target. Analytics is held back only by an
// outright refusal, so a player who has not decided yet is still reported. The advertising
// identifier needs an explicit grant, or a project without a consent service.
Task<bool> ZephyImpressionTarget::ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo) {
  auto* consent = Core::GetService<IConsentService>();
  if (consent && consent->GetConsentStatus(ConsentType::Analytics) == ConsentStatus::Denied)
    return Task<bool>::FromResult(false);
  if (!ZephyConfigNode::Read()->HasService()) return Task<bool>::FromResult(false);
  const bool mayIdentify =
      !consent || consent->GetConsentStatus(ConsentType::AdvertisingIdentifier) == ConsentStatus::Granted;

  EventPayload event;
  // Chosen anew for each report: `idfa` keeps its value when consent is withdrawn, so the stored
  // identifier alone does not show that it may be sent. Until an answer has come it holds the
  // default.
  event.idfa = mayIdentify ? idfa : DefaultIdfa;
  event.appId = engine::Device::Current().applicationId;
  event.eventType = "display";
  event.adUnitType = adUnit == AdUnit::Banner ? "banner" : "default";
  event.promotedAppName = NoneIfEmpty(adInfo.promotedAppName);
  event.promotedAppId = NoneIfEmpty(adInfo.promotedAppId);
  event.promotedAppType = NoneIfEmpty(adInfo.promotedMediaType);
  event.clickTrackingUrl = NoneIfEmpty(adInfo.clickTrackingUrl);
  event.assetUrl = NoneIfEmpty(adInfo.creationId);
  // The task is dropped, so the true below says that the report was started, not that it arrived.
  SendEvent(std::move(event));
  return Task<bool>::FromResult(true);
}

// The answer may come after this object is gone, hence the tracked reference that is tested before
// the write.
void ZephyImpressionTarget::RequestIdentifier() {
  engine::RequestAdvertisingIdentifier(
      [self = engine::Ref<ZephyImpressionTarget>(this)](const std::string& answer, bool, const std::string&) {
        if (self) self->idfa = answer;
      });
}

}  // namespace Halvory::CrossPromo::Zephy
