/*
 * Adds up ad revenue and delivers impressions to a server from a stored queue. Initialize must
 * come first: it loads the total and the queue, and an earlier TrackImpression would store a total
 * counted from zero over the saved one. TrackImpression appends and stores an impression, then
 * starts the sending routine unless it is already at work. That routine posts the front
 * impression, waits for the answer and removes it after a 200. Revenue is counted even when there
 * is no server address.
 */
#include "publishing/sdk/ads/ad_impression_tracker.h"

#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "engine/support/console.h"
#include "engine/text/culture.h"
#include "framework/web/http_task.h"
#include "publishing/sdk/analytics/firebase_binding.h"
#include "publishing/sdk/partners/apps_flyer.h"
#include "publishing/sdk/qfsdk.h"

namespace Tarvel::Quickfire {
namespace {

using engine::Console;
using engine::HttpResponse;
using engine::JsonObject;
using engine::Settings;

constexpr const char* QueueKey = "MP_IMP_LIST";
constexpr const char* RevenueKey = "QF_LIFETIME_REVENUE";
constexpr const char* MoPubServerApi = "send-data/";
constexpr const char* IronSourceServerApi = "send-data/ironsource/";
// Must stay in ascending order, since the loop over the floors stops at the first one not passed.
constexpr double revenueFloors[] = {0.1, 0.2, 0.3, 0.4, 0.5, 1.0, 2.0};

std::string Timestamp() { return std::to_string(static_cast<int64_t>(engine::Time::WallNow())); }

double GetLifetimeRevenue() {
  return engine::Culture::Invariant().ParseDouble(Settings::GetString(RevenueKey)).value_or(0);
}

void AddFieldsToImpressionData(JsonObject& impression, const std::string& mediationName) {
  impression.Set("ad_mediation", mediationName)
      .Set("app_id", QFSDK::GetAppId())
      .Set("appsflyer_id", Partners::AppsFlyer::DeviceId())
      .Set("server_version", AdImpressionTracker::ServerVersion)
      .Set("event_timestamp", Timestamp());
}

// Called before each attempt, whereas event_timestamp keeps the time of tracking, so the two drift
// apart when an impression waits or is retried.
void AddRequestTimestampToImpressionData(JsonObject& impression) { impression.Set("request_timestamp", Timestamp()); }

Halvory::Task<HttpResponse> Post(const std::string& server, const JsonObject& impression) {
  // Any mediation name other than MoPub takes the ironSource path. No slash is put after the
  // server address, so the address must end in one; the MoPub path then continues as
  // "send-data/v1".
  const char* api = impression.Text("ad_mediation") == "MoPub" ? MoPubServerApi : IronSourceServerApi;
  engine::HttpRequest request;
  request.url = server + api + AdImpressionTracker::ServerVersion;
  request.method = "POST";
  request.headers = {{"Content-Type", "application/json"}};
  request.body = impression.ToString();
  try {
    return Halvory::Web::SendAsync(std::move(request));
  } catch (const std::invalid_argument& unusableAddress) {
    Console::Warning(unusableAddress.what());
    // A completed task with a default response replaces the exception, so the sending routine
    // needs no handler of its own.
    return Halvory::Task<HttpResponse>::FromResult({});
  }
}

void LogRefusal(const std::string& replyText) {
  // A reply that is not readable JSON becomes an empty object and is reported like one without a
  // status.
  const JsonObject reply = JsonObject::Parse(replyText).value_or(JsonObject());
  const auto status = reply.Text("status");
  if (!status) {
    Console::Error("AdImpressionTracker :: SendingImpressionData :: Can't Deserialize server response");
  } else if (*status != "ok") {
    Console::Error("AdImpressionTracker :: SendingImpressionData :: Server Error :: " +
                   reply.Text("message").value_or(""));
  }
}

}  // namespace

void AdImpressionTracker::Initialize() {
  serverAddress = engine::Device::Current().servicesAddress;
  if (serverAddress.empty()) serverAddress = QFSDK::GetLocalParameter("impression_server");
  lifetimeRevenue = GetLifetimeRevenue();
  DeserializeImpressions();
  StartSending();
}

void AdImpressionTracker::TrackImpression(JsonObject impression, const std::string& mediationName,
                                          std::optional<double> revenue) {
  IncreaseLifetimeRevenue(revenue.value_or(0));
  if (serverAddress.empty()) return;

  AddFieldsToImpressionData(impression, mediationName);
  impressionList.push_back(std::move(impression));
  SerializeImpressions();
  Settings::Save();
  StartSending();
}

float AdImpressionTracker::TimeForNextRetry() {
  ++failCount;
  // The wait is the cube of the failures in a row: 1, 8, 27, then 64 seconds. An answer with
  // status 200 resets the count.
  return failCount * failCount * failCount;
}

void AdImpressionTracker::IncreaseLifetimeRevenue(double revenue) {
  lifetimeRevenue += revenue;
  for (const double floor : revenueFloors) {
    // The total must exceed a floor, so exactly 0.5 does not pass 0.5. Going from 0.15 to 0.35
    // walks through 0.1, 0.2 and 0.3 again from the start; LogEventOnce is relied on to drop the
    // repeated 0.1.
    if (lifetimeRevenue <= floor) break;
    std::string suffix = Halvory::ToText(floor);
    std::ranges::replace(suffix, '.', '_');
    FirebaseBinding::LogEventOnce("ad_revenue_over_" + suffix);
  }
  Settings::SetString(RevenueKey, Halvory::ToText(lifetimeRevenue));
}

void AdImpressionTracker::DeserializeImpressions() {
  if (!Settings::Has(QueueKey)) return;
  if (auto stored = JsonObject::ParseList(Settings::GetString(QueueKey))) {
    impressionList = std::move(*stored);
  } else {
    // The unreadable text stays stored until the next SerializeImpressions replaces or deletes it.
    Console::Error("AdImpressionTracker :: DeserializeImpressions :: Can't Deserialize impression list");
  }
}

void AdImpressionTracker::SerializeImpressions() const {
  // Deleting the key makes the next start skip parsing altogether.
  if (impressionList.empty()) return Settings::Delete(QueueKey);
  Settings::SetString(QueueKey, JsonObject::WriteList(impressionList));
}

void AdImpressionTracker::StartSending() {
  if (!impressionSending && !serverAddress.empty()) StartRoutine(SendingImpressionData());
}

engine::Routine AdImpressionTracker::SendingImpressionData() {
  impressionSending = true;
  while (!impressionList.empty()) {
    AddRequestTimestampToImpressionData(impressionList.front());
    // Post writes the impression into the request body before it returns, so TrackImpression may
    // append to the vector, and move its elements, during the wait.
    const auto answer = Post(serverAddress, impressionList.front());
    while (!answer.IsCompleted()) co_await engine::NextFrame{};
    const HttpResponse& response = answer.Result();
    if (response.outcome != engine::HttpOutcome::Answered || response.status != 200) {
      // The impression stays at the front, so later ones wait behind it and the order is kept.
      co_await engine::Seconds{TimeForNextRetry()};
      continue;
    }
    // The server has had its say, so even a refused impression is not sent again.
    failCount = 0;
    LogRefusal(response.body);
    impressionList.erase(impressionList.begin());
    SerializeImpressions();
  }
  impressionSending = false;
}

}  // namespace Tarvel::Quickfire
