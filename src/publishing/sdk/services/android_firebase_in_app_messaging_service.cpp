/*
 * Connects in-app messages from the Java plugin with the framework's events. StartPlugin creates
 * the receiver object and then starts the plugin; incoming JSON ends up in Receive, which stores
 * the data and raises an event. Outgoing calls go through Send, which drops them on devices that
 * have only HMS.
 */
#include "publishing/sdk/services/android_firebase_in_app_messaging_service.h"

#include "engine/data/json_object.h"
#include "publishing/sdk/android/android_utils.h"
#include "publishing/sdk/services/plugin_proxy.h"

namespace TRSDK::FirebaseInAppMessaging::Android {
namespace {

using Tarvel::Quickfire::AndroidUtils;

struct AndroidFirebaseInAppMessagingComponent : PluginProxy<AndroidFirebaseInAppMessagingService> {
  AndroidFirebaseInAppMessagingComponent() : PluginProxy("AndroidFirebaseInAppMessagingComponent") {}
};

}  // namespace

AndroidFirebaseInAppMessagingService::AndroidFirebaseInAppMessagingService()
    : PluginService("AndroidFirebaseInAppMessagingService",
                    "com.tarvel.sdk.firebaseinappmessaging.NativeFirebaseInAppMessaging") {}

void AndroidFirebaseInAppMessagingService::StartPlugin() {
  // No receiver is made here, yet the base still marks the service as initialized afterwards.
  if (AndroidUtils::IsHmsOnly()) return;
  // The receiver must exist before the plugin is initialized, or its first messages would have
  // nowhere to go.
  AddProxy<AndroidFirebaseInAppMessagingComponent>(*this);
  Plugin().Call("initialize");
}

void AndroidFirebaseInAppMessagingService::StopPlugin() { RemoveProxy<AndroidFirebaseInAppMessagingComponent>(); }

const Halvory::Native::MessageData& AndroidFirebaseInAppMessagingService::GetData() const {
  LogCall("GetData");
  return customData;
}

void AndroidFirebaseInAppMessagingService::Send(const char* method, const engine::NativeValue& argument) const {
  if (!AndroidUtils::IsHmsOnly()) Plugin().Call(method, {argument});
}

void AndroidFirebaseInAppMessagingService::Receive(const std::string& json, const engine::Event<>& announcement) {
  const auto message = engine::JsonObject::Parse(json);
  if (!message) return;
  // The data is replaced before the event, so a handler that calls GetData sees the new message.
  // Text that doesn't parse leaves the old data and raises nothing.
  customData = ReadMembers(*message, "Custom data {0} = {1}");
  announcement.Raise();
}

}  // namespace TRSDK::FirebaseInAppMessaging::Android
