/*
 * Brings push messages to the application by two paths. While it runs, the plugin sends JSON to
 * the receiver component, which hands it to OnMessageReceived. When a notification opened it,
 * ProcessIntentExtras reads the activity's extras, once after the start and again on each resume.
 * Both paths fill notificationData before raising MessageReceived, so handlers can read it at
 * once.
 */
#include "publishing/sdk/services/android_firebase_messaging_service.h"

#include "engine/data/json_object.h"
#include "publishing/sdk/android/android_utils.h"
#include "publishing/sdk/services/plugin_proxy.h"

namespace TRSDK::FirebaseMessaging::Android {
namespace {

using engine::NativeValue;
using Tarvel::Quickfire::Utils::Log;

constexpr const char* INTENT_EXTRAS_MESSAGE_ID = "google.message_id";
constexpr const char* OwnExtrasPrefix = "tarvel.";

class AndroidFirebaseMessagingComponent : public PluginProxy<AndroidFirebaseMessagingService> {
 public:
  AndroidFirebaseMessagingComponent() : PluginProxy("AndroidFirebaseMessagingComponent") {}

 private:
  void OnNativeMessage(std::string_view method, const std::string& text) override {
    // The base deals with OnMessageReceived and runs its handlers, so Service is tested only after
    // it returns.
    PluginProxy::OnNativeMessage(method, text);
    if (!Service) return;
    if (method == "OnTokenFetchSucceeded") Service->OnTokenFetchSucceeded(text);
    if (method == "OnTokenFetchFailed") Service->OnTokenFetchFailed();
  }

  void OnApplicationPause(bool paused) override {
    // A resume may follow a tap on a notification, so the extras are read again.
    if (!paused && Service) Service->ProcessIntentExtras();
  }
};

}  // namespace

AndroidFirebaseMessagingService::AndroidFirebaseMessagingService()
    : PluginService("AndroidFirebaseMessagingService",
                    "com.tarvel.plugins.firebase.messaging.TRFirebaseMessagingService") {}

void AndroidFirebaseMessagingService::StartPlugin() {
  if (Tarvel::Quickfire::AndroidUtils::IsHmsOnly()) return;
  // The receiver comes first because the answer to fetchToken is sent to it.
  AddProxy<AndroidFirebaseMessagingComponent>(*this);
  Plugin().Call("fetchToken");
}

void AndroidFirebaseMessagingService::OnStarted() {
  // Runs after InitializationSucceeded, so listeners that subscribe on that event still hear of
  // the launch message. Without a receiver, as on HMS-only devices, the extras are left unread.
  if (HasProxy()) ProcessIntentExtras();
}

void AndroidFirebaseMessagingService::StopPlugin() { RemoveProxy<AndroidFirebaseMessagingComponent>(); }

const Halvory::Native::MessageData& AndroidFirebaseMessagingService::GetData() const {
  LogCall("GetData");
  return notificationData;
}

void AndroidFirebaseMessagingService::ClearNotifications() {
  LogCall("ClearNotifications");
  if (HasProxy()) Plugin().Call("clearNotifications");
}

void AndroidFirebaseMessagingService::OnMessageReceived(const std::string& json) {
  const auto message = engine::JsonObject::Parse(json);
  if (!message) return;
  // A message without a data object empties notificationData but is still announced.
  notificationData = ReadMembers(message->Object("data").value_or(engine::JsonObject()), "Notification data {0} = {1}");
  MessageReceived.Raise();
}

void AndroidFirebaseMessagingService::OnTokenFetchSucceeded(const std::string& token) {
  if (!IsInitialized()) MarkInitialized();
  // Stored before the event, so PushToken already gives the new value to its handlers.
  pushToken = token;
  TokenReceived.Raise(token);
}

void AndroidFirebaseMessagingService::OnTokenFetchFailed() {
  // Once the service counts as initialized, a failed fetch raises nothing and an earlier token
  // stays.
  if (!IsInitialized()) InitializationFailed.Raise();
}

void AndroidFirebaseMessagingService::ProcessIntentExtras() {
  LogCall("ProcessIntentExtras");
  // Cleared before any early return, so a resume without a message also drops the data of the last
  // one.
  notificationData.clear();
  const NativeValue extras = engine::Native::CurrentActivity().Call("getIntentExtras");
  if (extras.IsNone()) return Log::Info("Intent extras null");
  const int size = extras.Call("size").AsInt();
  Log::InfoFormat("Intent extras size: {0}", size);
  if (size < 1) return;

  const NativeValue keys = extras.Call("keySet").Call("toArray");
  std::optional<std::string> messageId;
  Halvory::Native::MessageData ownExtras;
  for (int index = 0; index < size; ++index) {
    // The keys are a Java array, so its elements are read through reflection.
    const std::string key = engine::Native::Class("java.lang.reflect.Array").Call("get", {keys, index}).ToText();
    const std::string value = extras.Call("get", {key}).ToText();
    if (key == INTENT_EXTRAS_MESSAGE_ID) messageId = value;
    if (key.starts_with(OwnExtrasPrefix)) ownExtras[key] = value;
    Log::InfoFormat("Intent extras {0} = {1}", key, value);
  }
  if (!messageId) return;

  Log::Info("Intent extras contain message, storing data");
  // Extras with message id m1, tarvel.level = 3 and from = x leave only tarvel.level = 3, prefix
  // included. On the next resume with the same extras the data is stored again, but m1 is already
  // in the set and no event follows.
  notificationData = std::move(ownExtras);
  if (!processedNotifications.insert(*messageId).second) return;
  Log::Info("Intent extras contain new message, sending event");
  MessageReceived.Raise();
}

}  // namespace TRSDK::FirebaseMessaging::Android
