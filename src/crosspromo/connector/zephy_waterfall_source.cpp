/*
 * Turns the player's choice about the advertising identifier into queries for banners and videos,
 * and passes the replies to the ad unit controllers. Control runs from `Initialize` through
 * `ActOnConsent`, which queries at once or waits for a decision, to `Query` and `Send`. Replies
 * are parsed on the network's thread, then `Deliver` runs on the main thread. `configNode` and
 * `GetAdController` are set for the time between `Initialize` and `Deinitialize`, and late
 * callbacks test them.
 */
#include "crosspromo/connector/zephy_waterfall_source.h"

#include "consent/i_consent_service.h"
#include "crosspromo/connector/reply_reader.h"
#include "crosspromo/connector/wire_format.h"
#include "crosspromo/connector/zephy_config_node.h"
#include "engine/platform/advertising_identifier.h"
#include "engine/platform/device.h"
#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/threading/thread_utility.h"
#include "framework/web/web_request.h"

namespace Halvory::CrossPromo::Zephy {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;
using Privacy::IConsentService;

// 256 * 1024 = 262,144 bytes for one reply.
constexpr int64_t LargestReply = 256 << 10;

}  // namespace

// Both members must be set before consent is looked at: with a refusal on record, `Query` runs
// inside this very call and returns without sending if `configNode` is null.
void ZephyWaterfallSource::Initialize(ControllerLookup getAdController) {
  GetAdController = std::move(getAdController);
  configNode = ZephyConfigNode::Read();
  if (auto* consent = Core::GetService<IConsentService>()) {
    ActOnConsent(consent->GetConsentStatus(ConsentType::AdvertisingIdentifier));
  } else {
    Log::Warning(NoConsentServiceWarning);
    QueryWithIdentifier();
  }
}

void ZephyWaterfallSource::Deinitialize() {
  // With both cleared, an identifier that arrives late starts no query, and a late reply finds no
  // controller.
  GetAdController = {};
  configNode.reset();
}

void ZephyWaterfallSource::HandleConsentChanged(ConsentType type, ConsentStatus status) {
  if (type != ConsentType::AdvertisingIdentifier) return;
  // Unsubscribing comes before `ActOnConsent`, which subscribes again if the status is still
  // undecided. In the reverse order that new subscription would be removed at once.
  Core::GetService<IConsentService>()->ConsentStatusChanged.Remove(this);
  ActOnConsent(status);
}

// Granted asks for the identifier first, Denied queries right away with the default one, and any
// other status sends nothing until the consent changes.
void ZephyWaterfallSource::ActOnConsent(ConsentStatus status) {
  if (status == ConsentStatus::Granted) return QueryWithIdentifier();
  if (status == ConsentStatus::Denied) return Query(DefaultIdfa);
  Core::GetService<IConsentService>()->ConsentStatusChanged.Add(this, &ZephyWaterfallSource::HandleConsentChanged);
}

void ZephyWaterfallSource::QueryWithIdentifier() {
  const auto answer = [self = engine::Ref<ZephyWaterfallSource>(this)](const std::string& idfa, bool,
                                                                       const std::string&) {
    if (self) self->Query(idfa.empty() ? DefaultIdfa : idfa);
  };
  // When the request reports false, the query goes out with the default identifier. An empty
  // answer in the callback leads to the same value.
  if (!engine::RequestAdvertisingIdentifier(answer)) Query(DefaultIdfa);
}

void ZephyWaterfallSource::Query(const std::string& idfa) {
  if (!configNode || !configNode->HasService()) return;
  // `idfv` is left unset. Both payload types add no fields of their own, so each is made from a
  // copy of this one record.
  const PayloadBase query{.idfa = idfa, .appId = engine::Device::Current().applicationId};
  if (query.appId.empty())
    return Log::Warning("[zephy] App Id is not set in Zephy Config Node. Won't query service for ads.");

  if (configNode->queryForBanners) {
    Send("api/banners", Web::JsonPayload::CreatePostFromObject(BannersPayload{query}),
         {AdUnit::Banner, query.appId, configNode->BannerHostPage()});
  }
  if (configNode->queryForEmbeddedSquare) {
    Send("api/videos", Web::JsonPayload::CreatePostFromObject(EmbeddedSquarePayload{query}),
         {AdUnit::EmbeddedSquare, query.appId});
  }
}

void ZephyWaterfallSource::Send(const char* path, std::shared_ptr<const Web::IWebRequestPayload> payload,
                                const ReplyReader& reader) {
  const auto request = Web::WebRequest::Create(configNode->Endpoint(path), std::move(payload));
  request->MaximumResponseBytes = LargestReply;
  // The reply is read on the network's thread, which touches nothing of this object; only the result comes back.
  request->DispatchEventsInMainThread = false;
  // The handler belongs to the request, so it holds a plain pointer to it; a shared one would make
  // the request keep itself alive. `reader` is copied because the caller's is gone by the time the
  // reply comes.
  request->Executed.AddPermanent([self = engine::Ref<ZephyWaterfallSource>(this), reader, ended = request.get()] {
    auto entries = reader.Read(*ended);
    // A useless reply stops here, so the controller is not handed an empty list.
    if (entries.empty()) return;
    ThreadUtility::ExecuteOnMainThread([self, unit = reader.unit, entries = std::move(entries)] {
      // Tested on the main thread, since the source may have gone while the reply was on its way.
      if (self) self->Deliver(unit, entries);
    });
  });
  request->Send();
}

void ZephyWaterfallSource::Deliver(AdUnit unit, const std::vector<WaterfallEntry>& entries) const {
  IAdUnitController* controller = GetAdController ? GetAdController(unit) : nullptr;
  if (!controller) return Log::Error("[zephy] Could not communicate with Ad Controller to set waterfalls data");
  controller->SetWaterfallsData(entries);
}

}  // namespace Halvory::CrossPromo::Zephy
