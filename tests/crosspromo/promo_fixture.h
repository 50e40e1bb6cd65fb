/*
 * Prepares the cross-promotion service for tests, with consents and server replies under the
 * test's control. The constructor registers the types, sets the server's address and installs the
 * platform parts; this has to happen before the service is first asked for. Tests then fill units
 * through Offer, look at the next creative through Next and count reported events through
 * Impressions. SetConsents is both the consent service that the code asks and the switch that
 * tests turn.
 */
#pragma once

#include "consent/i_consent_service.h"
#include "crosspromo/ads/creative.h"
#include "crosspromo/cross_promo_service.h"
#include "crosspromo/registration.h"
#include "desktop/checked_links.h"
#include "desktop/plugins/desktop_bridge.h"
#include "engine/data/files.h"
#include "engine/data/resources.h"
#include "engine/render/image.h"
#include "framework/core/core.h"
#include "framework/core/service_declarations.h"
#include "support/frames.h"
#include "support/online_fixture.h"

namespace test {

using namespace Halvory::CrossPromo;
using Halvory::Privacy::ConsentStatus;
using Halvory::Privacy::ConsentType;

/// Consents that a test sets directly.
class SetConsents : public Halvory::CoreService, public Halvory::Privacy::IConsentService {
 public:
  // Static, so the statuses do not depend on an instance and outlast a restart of the core.
  static inline std::map<ConsentType, ConsentStatus> statuses{
      {ConsentType::AdvertisingIdentifier, ConsentStatus::Denied}};

  static void Change(ConsentType type, ConsentStatus status) {
    // The status is stored before the event is raised, so a listener that asks back gets the new
    // value.
    statuses[type] = status;
    Halvory::Core::GetService<SetConsents>()->ConsentStatusChanged.Raise(type, status);
  }

  // A type with no entry is added with the enum's zero value, so a lookup never fails.
  ConsentStatus GetConsentStatus(ConsentType type) override { return statuses[type]; }
  void SetConsentStatus(ConsentType type, ConsentStatus status) override { statuses[type] = status; }
  // Finishes at once with a default result, so no caller is left waiting for a dialog.
  Halvory::Task<Halvory::Privacy::ConsentViewResult> AskForConsentAsync(ConsentType) override { co_return {}; }
  Halvory::Task<Halvory::Privacy::ConsentViewResult> OpenConsentManagementAsync() override { co_return {}; }

 private:
  void OnInitialize() override {}
  void OnDeinitialize() override {}
};

/// The cross-promotion service over the desktop's stand-ins, talking to a scripted server that has no campaign yet.
class PromoFixture : public OnlineFixture {
 protected:
  PromoFixture() {
    Halvory::RegisterServiceInterface<Halvory::Privacy::IConsentService>("Halvory.Privacy.IConsentService");
    Halvory::RegisterService<SetConsents, Halvory::Privacy::IConsentService>("SetConsents");
    RegisterCrossPromoTypes();
    // The path in this address is dropped: requests arrive under /api and not under /ignored.
    engine::Device::Current().servicesAddress = server.Url("/ignored/");
    engine::Platform::Install<engine::NativeBridge>(bridge);
    engine::Platform::Install<engine::Links>(std::make_shared<desktop::CheckedLinks>());
    // Status 204 means no content, so units start empty. A test replaces the answer by serving the
    // same path again.
    server.Serve("/api/banners", {.status = 204});
    server.Serve("/api/videos", {.status = 204});
    server.Serve("/api/event", {.status = 204});
    server.Serve("/page", {"<html>", "text/html"});
  }

  static CrossPromoService& Service() { return *Halvory::Core::GetService<CrossPromoService>(); }

  static std::string Sample(const std::string& name) {
    // The samples are looked up relative to the program's folder, and value() throws if one is
    // missing.
    return engine::ReadFile(engine::Resources::ProgramFolder() + "/../samples/" + name).value();
  }

  /// A creative for the app of that name, whose content is whatever the server has under the same name.
  WaterfallEntry Entry(const std::string& name) const {
    return {.internalId = name,
            .targetPlacement = "default",
            .hostAssetUrl = server.Url("/page"),
            .contentAssetsUrl = {{"video", server.Url("/" + name)}},
            .clickUrl = server.Url("/click"),
            .displayName = "Game " + name,
            .creationId = "creative " + name};
  }

  /// Gives the unit one creative for each letter, with that content, and waits for the downloads.
  void Offer(AdUnit unit, std::string_view names, const std::string& content = engine::Image(32, 5).EncodePng()) {
    // For "ab" the content is served at /a and /b and the entries follow in that order. An empty
    // string gives the unit an empty list, which takes away what it had.
    std::vector<WaterfallEntry> entries;
    for (const char name : names) {
      // The braces make a string of two characters, such as "/a". The content has to be served
      // before the unit gets its entries, which sets off the downloads.
      server.Serve({'/', name}, {content});
      entries.push_back(Entry({name}));
    }
    Service().GetAdUnitController(unit).SetWaterfallsData(entries);
    SettleRequests();
  }

  /// The app of the unit's next creative, or "-".
  static std::string Next(AdUnit unit) {
    // The cast passes a null creative through, which is then reported as "-".
    const auto ad = std::dynamic_pointer_cast<Creative>(Service().GetAd(unit));
    return ad ? ad->Info().promotedAppId : "-";
  }

  size_t Impressions() const {
    // Events still on their way are waited for, so the count covers all that was reported before
    // the call.
    SettleRequests();
    return server.Requests("/api/event").size();
  }

  // Initialised before the constructor's body, which installs it. It uses the base class's setup,
  // which exists by then.
  std::shared_ptr<desktop::DesktopBridge> bridge =
      std::make_shared<desktop::DesktopBridge>(desktop::Options(), setup.data.Path());
};

}  // namespace test
