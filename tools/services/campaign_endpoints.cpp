/*
 * Offers three sample games through a banner queue and a video queue, which share one handler and
 * differ in path, type and the members their describer returns. AddCampaign registers the routes;
 * AddQueue's handler checks the asking app, then builds one element per game. The event route
 * makes the same check, and the click route turns the app id in its path into a store redirect.
 * Queue handlers keep a reference to the host and read its address at each request, so the host
 * must outlive its routes.
 */
#include "campaign_endpoints.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "service_host.h"

namespace services {
namespace {

using Json = nlohmann::json;

constexpr const char* StorePage = "https://store.example/store/apps/details?id=";
constexpr int NoContent = 204, Found = 302, BadRequest = 400;

struct SampleGame {
  std::string AppId() const { return "org.example." + file; }

  /// How the names of its creatives begin. The build makes them from samples/.
  std::string file;
  std::string title;
};

const SampleGame Games[] = {{"puffer", "Puffer Party"}, {"rocket", "Rocket Picnic"}, {"cactus", "Cactus Hop"}};

/// The app that is asking; empty, with the response settled, when the request is not a sound one.
std::string AskingApp(const httplib::Request& request, httplib::Response& response) {
  // With exceptions off, a malformed body parses to a discarded value, which is not an object. The
  // tests below run left to right, so app_id is looked up only in an object that has it.
  const Json body = Json::parse(request.body, nullptr, false);
  const bool isSound = body.is_object() && body.contains("app_id") && body["app_id"].is_string();
  const std::string app = isSound ? body["app_id"].get<std::string>() : "";
  if (app.empty()) response.status = BadRequest;
  return app;
}

/// `describe` gives a game's own members of the queue, from the address at which its creatives' names begin.
void AddQueue(ServiceHost& host, const char* path, const char* type, Json (*describe)(const std::string& creatives)) {
  host.Routes().Post(path, [&host, type, describe](const httplib::Request& request, httplib::Response& response) {
    const std::string app = AskingApp(request, response);
    if (app.empty()) return;
    Json queue = Json::array();
    for (const SampleGame& game : Games) {
      Json element = describe(host.Address() + "creatives/" + game.file);
      // The shared members go in after the describer's own and would replace any of the same name.
      // For puffer, app is org.example.puffer and targetURL ends in click/org.example.puffer.
      element.update(
          {{"app", game.AppId()}, {"title", game.title}, {"targetURL", host.Address() + "click/" + game.AppId()}});
      queue.push_back(std::move(element));
    }
    response.set_content(Json{{"app", app}, {"campaign", "samples"}, {"type", type}, {"queue", queue}}.dump(),
                         "application/json");
  });
}

}  // namespace

void AddCampaign(ServiceHost& host) {
  AddQueue(host, "/api/banners", "banner", [](const std::string& creatives) {
    return Json{{"type", "image"},
                {"bannerURL", {{"small", creatives + "_small.png"}, {"big", creatives + "_big.png"}}}};
  });
  AddQueue(host, "/api/videos", "default", [](const std::string& creatives) {
    return Json{{"type", "video"}, {"videoURL", creatives + ".mp4"}};
  });
  host.Routes().Post("/api/event", [](const httplib::Request& request, httplib::Response& response) {
    if (!AskingApp(request, response).empty()) response.status = NoContent;
  });
  host.Routes().Get(R"(/click/([\w.]+))", [](const httplib::Request& request, httplib::Response& response) {
    response.set_redirect(StorePage + request.matches[1].str(), Found);
  });
  // Goes up two levels from the running program, so build/bin/tool serves build/samples, whatever
  // the working directory. The /proc link exists on Linux.
  const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  host.Routes().set_mount_point("/creatives", buildFolder / "samples");
}

}  // namespace services
