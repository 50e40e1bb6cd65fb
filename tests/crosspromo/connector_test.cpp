/*
 * Tests what passes between the cross-promotion service and its server: when campaigns are asked
 * for, how faulty replies are taken, what an impression reports and where a click leads. A test
 * serves its answers by path, triggers the service, lets the requests settle, and then reads the
 * recorded requests and the console. Consent is changed through SetConsents and decides whether
 * the device's identifier or a row of zeros is sent.
 */
#include "crosspromo/promo_fixture.h"
#include "crosspromo/targets/targets.h"

namespace test {
namespace {

const std::string Zeros = "00000000-0000-0000-0000-000000000000";

// Leaves out the opening brace but includes the closing one, so a caller can put a lone brace or
// an event's own fields in front.
std::string Identity(const std::string& idfa) {
  return R"("tracking_idfa":")" + idfa + R"(","tracking_idfv":null,"app_id":"org.example.hangtime"})";
}

class Connector : public PromoFixture {
 protected:
  Connector() { engine::Device::Current().advertisingId = "my-id"; }

  /// What the system is asked to open for a click on that address.
  std::string Opened(const std::string& clickUrl) {
    // The console also holds lines from earlier clicks, so only what comes after this count is
    // read.
    const size_t before = console.Lines().size();
    Service().ExecuteClick(AdUnit::Banner, {.clickTrackingUrl = clickUrl});
    SettleRequests();
    std::string opened;
    // The span in the loop points into this vector, so it needs a name to live until the loop is
    // done.
    const auto lines = console.Lines();
    for (const std::string& line : std::span(lines).subspan(before)) {
      // The prefix is eight characters long. Several openings would run together in the result and
      // fail the caller's comparison.
      if (line.starts_with("Opening ")) opened += line.substr(8);
    }
    return opened;
  }
};

TEST_F(Connector, AsksOnceWhenTheIdentifiersConsentIsKnownAndFillsTheUnits) {
  // Drops the Denied that the map starts with, because a denial would count as a known answer.
  SetConsents::statuses.clear();
  server.Serve("/creatives/banner.html", {"<html>"});
  server.Serve("/api/banners", {R"({"app":"other","type":"banner","queue":[{"app":"a","title":"A","type":"image",
      "targetURL":"go","bannerURL":{"big":"unused","small":")" +
                                server.Serve("/small", {"x"}) + R"("}}]})"});
  SetConsents::Change(ConsentType::Analytics, ConsentStatus::Granted);
  SettleRequests();
  // Consent to analytics alone does not start the queries.
  EXPECT_TRUE(server.Requests("/api/banners").empty());

  SetConsents::Change(ConsentType::AdvertisingIdentifier, ConsentStatus::Granted);
  SettleRequests();
  // A later change of the same consent must not ask again, so each path below has exactly one
  // request.
  SetConsents::Change(ConsentType::AdvertisingIdentifier, ConsentStatus::Denied);
  SettleRequests();
  for (const char* path : {"/api/banners", "/api/videos"}) {
    ASSERT_EQ(server.Requests(path).size(), 1u);
    EXPECT_EQ(server.Requests(path)[0].body, "{" + Identity("my-id"));
  }
  const DisplayedAdInfo info = dynamic_cast<Creative&>(*Service().GetAd(AdUnit::Banner)).Info();
  // Joins "A", "image", "go" and the address of the small picture, so one comparison covers four
  // fields. The promotion is used although the reply names another app.
  EXPECT_EQ(info.promotedAppName + info.promotedMediaType + info.clickTrackingUrl + info.creationId,
            "Aimagego" + server.Url("/small"));
  EXPECT_EQ(console.Count("has a different app id than queried!. Queried: `org.example.hangtime` Got: `other`"), 1);
  EXPECT_EQ(console.Count("EmbeddedSquare request was successful, but no content is available"), 1);
}

TEST_F(Connector, WithoutAnAddressNothingIsAsked) {
  engine::Device::Current().servicesAddress = "";
  EXPECT_TRUE(Service().IsInitialized());
  // The sum is zero only if no request is under way and nothing was logged about the connector.
  EXPECT_EQ(engine::HttpRequestsInFlight() + console.Count("zephy"), 0);
}

TEST_F(Connector, ABadReplyCostsThePromotionAndIsNotAskedForAgain) {
  // Switches off the query for videos, so every message below comes from the banner reply.
  setup.Configure(R"({"CrossPromo.Zephy":{"queryForEmbeddedSquare":false}})");
  // The replies range from empty or malformed text to refused statuses. The 3 << 20 spaces are
  // 3,145,728 bytes, too large an answer, and like the connection that is cut they are reported
  // with code 0 in place of a status.
  const std::pair<ScriptedServer::Answer, std::string> cases[] = {
      {{""}, "Banner response was successful, but the response body is null!"},
      {{"<html>"}, "Exception while reading response body"},
      {{std::string(100000, '[')}, "nested too deeply"},
      {{std::string(3 << 20, ' ')}, "(0)\nThe answer is too large."},
      {{R"({"type":"default","queue":[{}]})"}, "Expected `banner`, got `default`. Rejecting response."},
      {{R"({"type":"banner","queue":7})"}, "the queue is empty!"},
      {{R"({"type":"banner","queue":[{"bannerURL":{}},null]})"}, "A banner has no"},
      {{.body = "{}{}", .delivery = Delivery::Cut}, "unsupported code for Banner: (0)\ntransfer closed"},
      {{.status = 400}, "HTTP 400 Bad Request for payload: {" + Identity(Zeros)},
      {{.body = "down", .status = 503}, "unsupported code for Banner: (503)\ndown"},
  };
  for (const auto& [answer, message] : cases) {
    server.Serve("/api/banners", answer);
    // The core is started and stopped for each case, so each one sends a query of its own.
    Halvory::Core::Initialize();
    SettleRequests();
    // Leaves time for a second attempt to show itself; the count after the loop allows one request
    // per case.
    RunSeconds(30);
    EXPECT_EQ(console.Count(message), 1) << message;
    EXPECT_FALSE(Service().GetAdUnitController(AdUnit::Banner).IsAvailable());
    Halvory::Core::Deinitialize();
  }
  EXPECT_EQ(server.Requests("/api/banners").size(), std::size(cases));
  EXPECT_TRUE(server.Requests("/api/videos").empty());
}

TEST_F(Connector, AnEndlessQueueIsCutAndALateReplyIsDropped) {
  std::string queue = "{}";
  // Makes 5001 entries with the empty one in front, of which 100 are kept. None has a video that
  // can be fetched, so the unit stays without a creative.
  for (int index = 0; index < 5000; ++index) queue += R"(,{"videoURL":"file:///etc/)" + std::to_string(index) + "\"}";
  server.Serve("/api/videos", {R"({"type":"default","queue":[)" + queue + "]}"});
  Service();
  SettleRequests();
  EXPECT_EQ(console.Count("Entries: 100"), 1);
  EXPECT_EQ(Next(AdUnit::EmbeddedSquare), "-");

  // The service is stopped again right after its new query, so the reply arrives when nobody is
  // there to take it.
  Service().Deinitialize();
  Service().Initialize();
  Service().Deinitialize();
  SettleRequests();
  EXPECT_EQ(console.Count("Could not communicate with Ad Controller"), 1);
}

TEST_F(Connector, AnImpressionCarriesOnlyWhatConsentAllows) {
  const DisplayedAdInfo info{"default", "file", "app", "Name", "go", "unsent", ""};
  const auto report = [&](AdUnit unit) {
    Service().ExecuteImpression(unit, info);
    // Impressions waits for the requests to settle, which keeps the recorded events in the order
    // of the reports.
    return Impressions();
  };
  report(AdUnit::Banner);
  SetConsents::Change(ConsentType::AdvertisingIdentifier, ConsentStatus::Granted);
  RunFrames(2);
  report(AdUnit::EmbeddedSquare);
  SetConsents::Change(ConsentType::AdvertisingIdentifier, ConsentStatus::Denied);
  // The server records a request it answers with 500 as well, so this event still counts as the
  // third.
  server.Serve("/api/event", {.body = "full", .status = 500});
  report(AdUnit::Interstitial);
  SetConsents::Change(ConsentType::Analytics, ConsentStatus::Denied);
  // Without consent to analytics the fourth report sends nothing, so the count stays at three. The
  // test stops here otherwise, as the entries are indexed below.
  ASSERT_EQ(report(AdUnit::Banner), 3u);

  const auto event = [](const std::string& placement, const std::string& idfa) {
    return R"({"event_type":"display","placement_name":")" + placement +
           R"(","promoted_app_name":"Name","promoted_app_id":"app",)"
           R"("promoted_app_type":null,"url":"go","asset":"file",)" +
           Identity(idfa);
  };
  const auto got = server.Requests("/api/event");
  // The banner's event is placed under "banner" even though the info says "default".
  EXPECT_EQ(got[0].body, event("banner", Zeros));
  EXPECT_EQ(got[1].body, event("default", "my-id"));
  EXPECT_EQ(got[2].body, event("default", Zeros));
  EXPECT_EQ(got[0].headers.at("Content-Type"), "application/json");
  EXPECT_EQ(console.Count("failed server-side.\nHttp code:500\nMessage:\nfull"), 1);
  EXPECT_EQ(console.Count("[cp] Could not find suitable target for impression!"), 1);
}

TEST_F(Connector, AClickOpensWhereItLeadsAndTheStoreOnlyForTheStoresHost) {
  const std::string click = server.Url("/click");
  // Only a 302 is followed. The store's host is matched whole and without regard to case, port or
  // fragment, so a name that merely contains it stays a web address. Where the redirect leads to
  // no web address, the click's own address is opened.
  const std::tuple<int, std::string, std::string> cases[] = {
      {302, "https://store.example/apps?id=a&x=1#top", "market://details?id=a&x=1"},
      {302, "https://M.Store.Example:443/?id=a", "market://details?id=a"},
      {302, "https://notstore.example/?id=a", "https://notstore.example/?id=a"},
      {302, "https://store.example.evil.test/?id=a", "https://store.example.evil.test/?id=a"},
      {302, "https://store.example@evil.test/?id=a", "https://store.example@evil.test/?id=a"},
      {302, "file://host/etc/passwd", click},
      {302, "", click},
      {301, "https://store.example/?id=a", click},
  };
  for (const auto& [status, location, opened] : cases) {
    EXPECT_EQ(Opened(server.Serve("/click", {.status = status, .location = location})), opened) << location;
  }
  // Nothing answers at this address, so it is opened as it stands.
  EXPECT_EQ(Opened("http://127.0.0.1:1/dead"), "http://127.0.0.1:1/dead");
  EXPECT_EQ(Opened("file:///etc/passwd"), "");
  EXPECT_EQ(Opened(""), "");
  EXPECT_EQ(console.Count("[cp] Could not find suitable target for invoking click!"), 1);
}

TEST_F(Connector, AFailingTargetIsPassedOver) {
  struct Failing : IClickTarget {
    int Priority() const override { return 500; }
    // This is a plain function and not a coroutine, so the exception leaves the call itself
    // instead of being kept in the task.
    Halvory::Task<bool> ExecuteClick(AdUnit, DisplayedAdInfo) override { throw std::runtime_error("stuck"); }
  };
  Halvory::Utility::ReflectionUtility::Register<Failing, IClickTarget>("Failing");
  EXPECT_EQ(Opened("market://details?id=a"), "market://details?id=a");
  EXPECT_EQ(console.Count("[cp] Error when processing click.\nstd.runtime_error: stuck"), 1);
}

}  // namespace
}  // namespace test
