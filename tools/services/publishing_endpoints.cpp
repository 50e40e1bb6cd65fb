/*
 * Adds the routes for remote values and for ad impressions, both answering in JSON. Remote values
 * come from a file or, without one, from SampleValues. An impression is parsed only to see that it
 * is a JSON object, and nothing of it is kept.
 */
#include "publishing_endpoints.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "service_host.h"

namespace services {
namespace {

constexpr const char* JsonType = "application/json";

/// A store version above any build's takes the game out of review; the rest makes each feature show up soon.
nlohmann::json SampleValues() {
  return {{"_GAME_VERSION_ON_STORE", "999.0"},
          {"_GAME_END_AD_FREE_GAMES", "1"},
          {"_GAME_END_AD_INTERVAL", "2"},
          {"_GAME_END_AD_TIME_INTERVAL", "30"},
          {"_GAME_INTERSTITIAL_RESET_AFTER_VIDEO", "TRUE"},
          {"_GAME_RATE_ME_ENABLED", "TRUE"},
          {"_GAME_RATE_ME_WITH_STARS", "TRUE"},
          {"_GAME_RATE_ME_FIRST_ATTEMPT", "5"},
          {"_GAME_RATE_ME_ATTEMPT_INTERVAL", "10"},
          {"_GAME_LOCAL_PUSH_REGISTER", "AUTO"},
          {"BannerRefreshTime", "10"},
          {"ZephyBannerInterval", "2"}};
}

}  // namespace

void AddRemoteValues(ServiceHost& host, const std::string& file) {
  // The path is captured by copy because the handler runs long after the caller's reference may
  // have ended. File text goes out as it stands, without a JSON check.
  host.Routes().Get("/remote-config", [file](const httplib::Request&, httplib::Response& response) {
    if (file.empty()) return response.set_content(SampleValues().dump(), JsonType);
    std::ifstream input(file);
    if (!input) {
      response.status = 500;
      return;
    }
    std::ostringstream text;
    text << input.rdbuf();
    response.set_content(text.str(), JsonType);
  });
}

void AddImpressions(ServiceHost& host) {
  host.Routes().Post("/send-data/(ironsource/)?v1", [](const httplib::Request& request, httplib::Response& response) {
    // Parsing without exceptions makes a malformed body count as not an object. A body of [1] is
    // valid JSON but gets "error" too, told in the reply and not in the HTTP status.
    const bool accepted = nlohmann::json::parse(request.body, nullptr, false).is_object();
    const nlohmann::json reply = {{"status", accepted ? "ok" : "error"},
                                  {"message", accepted ? "" : "The body is not a JSON object."}};
    response.set_content(reply.dump(), JsonType);
  });
}

}  // namespace services
