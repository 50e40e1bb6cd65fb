/*
 * Serves remote config values from a flat JSON object that comes from a file or over HTTP, or is
 * empty when there is no source. The ways of fetching meet in Take, which replaces the table if
 * the text can be parsed and posts the outcome to the receiver. A failed fetch leaves the earlier
 * values in place, and Entries builds its list anew from the present table at each call.
 */
#include "desktop/plugins/collections.h"
#include "desktop/plugins/stand_ins.h"
#include "engine/data/files.h"
#include "engine/data/json_object.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/scene/messages.h"
#include "engine/support/console.h"
#include "engine/support/main_thread.h"

namespace desktop {
namespace {

using engine::Messages;
using engine::NativeValue;

constexpr const char* Receiver = "FirebaseRemoteConfig";
constexpr int FetchTimeoutMs = 5000;

/// A flat JSON object, read anew at every fetch.
class RemoteValues : public std::enable_shared_from_this<RemoteValues> {
 public:
  explicit RemoteValues(std::string source) : source(std::move(source)) {}

  void Fetch() {
    // Having no source is not a failure: the fetch succeeds, with an empty table.
    if (source.empty()) return Take("{}");
    if (source.starts_with("http://") || source.starts_with("https://")) return Download();
    Take(engine::ReadFile(source).value_or(""));
  }

  NativeValue Entries() const {
    std::vector<NativeValue> entries;
    for (const auto& member : table.Members()) {
      const auto entry = std::make_shared<PluginObject>("Entry");
      entry->SetField("key", member.name).SetField("value", table.Text(member.name).value_or(""));
      entries.emplace_back(entry);
    }
    return MakeNativeList(std::move(entries));
  }

 private:
  void Download() {
    engine::HttpRequest request;
    request.url = source;
    request.timeoutMs = FetchTimeoutMs;
    // Held weakly, so that a response arriving after the object is gone is dropped. This needs the
    // object to be owned by a shared_ptr, as it is below.
    request.onDone = [weak = weak_from_this()](engine::HttpResponse response) {
      const bool succeeded = response.outcome == engine::HttpOutcome::Answered && response.HasSuccessStatus();
      // Handed to the main thread, so that the table is replaced there, whichever thread the
      // response came in on.
      engine::MainThread::Post([weak, body = succeeded ? std::move(response.body) : ""] {
        if (const auto self = weak.lock()) self->Take(body);
      });
    };
    try {
      engine::StartHttp(std::move(request));
    } catch (const std::invalid_argument&) {
      // A request refused with this exception ends as a failed fetch, so the game gets its message
      // and the caller of fetch no exception.
      Take("");
    }
  }

  void Take(const std::string& json) {
    const auto fetched = engine::JsonObject::Parse(json);
    if (fetched) {
      table = *fetched;
    } else {
      engine::Console::Warning("No remote values could be read from " + source);
    }
    Messages::Post(Receiver, fetched ? "OnFetchSucceeded" : "OnFetchFailed", "");
  }

  std::string source;
  engine::JsonObject table;
};

}  // namespace

void AddRemoteConfigPlugin(DesktopBridge& bridge, const std::string& source) {
  const std::string& services = engine::Device::Current().servicesAddress;
  // A given source wins over the services. Their address is joined to the name as it is, so it has
  // to bring its own closing slash.
  const auto values =
      std::make_shared<RemoteValues>(source.empty() && !services.empty() ? services + "remote-config" : source);
  bridge.SoleInstance("com.tarvel.sdk.firebaseremoteconfig.NativeFirebaseRemoteConfig", "getInstance")
      .On("initialize", [] { Messages::Post(Receiver, "OnInitializeSucceeded", ""); })
      .On("fetch", [values] { values->Fetch(); })
      .On("getRemoteConfigs", [values] { return values->Entries(); });
}

}  // namespace desktop
