#include "desktop/plugins/stand_ins.h"
#include "engine/scene/messages.h"

namespace desktop {

void AddMessagingPlugins(DesktopBridge& bridge) {
  // The published field and the posted message must name the same object, so both use this
  // constant.
  static constexpr const char* PushReceiver = "FirebaseMessaging";
  bridge.Class("com.tarvel.plugins.firebase.messaging.TRFirebaseMessagingService")
      .SetField("RECEIVER_OBJECT_NAME", PushReceiver)
      .On("fetchToken", [] { engine::Messages::Post(PushReceiver, "OnTokenFetchSucceeded", "desktop-token"); })
      .Ignores({"clearNotifications"});
  bridge.Class("com.tarvel.sdk.firebaseinappmessaging.NativeFirebaseInAppMessaging")
      .SetField("RECEIVER_OBJECT_NAME", "FirebaseInAppMessaging")
      .Ignores({"initialize", "triggerEvent", "setMessagesSuppressed", "setAutomaticDataCollectionEnabled"});
}

}  // namespace desktop
