/*
 * Binds three Android plugin services to the framework interfaces they implement. For each of the
 * three, the interface is declared first and then the class that serves it. The names are plain
 * literals that the compiler doesn't compare with the C++ types, so renaming a class or moving it
 * to another namespace leaves its registered name as it was.
 */
#include "publishing/sdk/registration.h"

#include "framework/core/service_declarations.h"
#include "publishing/sdk/services/android_firebase_crashlytics_service.h"
#include "publishing/sdk/services/android_firebase_in_app_messaging_service.h"
#include "publishing/sdk/services/android_firebase_messaging_service.h"

namespace Tarvel::Quickfire {

void RegisterSdkTypes() {
  using namespace Halvory;
  using namespace Halvory::Native;

  RegisterServiceInterface<IFirebaseMessagingService>("Halvory.Native.IFirebaseMessagingService");
  // The implementations are written with their TRSDK namespace because the two using directives
  // cover only the interface side.
  RegisterService<TRSDK::FirebaseMessaging::Android::AndroidFirebaseMessagingService, IFirebaseMessagingService>(
      "TRSDK.FirebaseMessaging.Android.AndroidFirebaseMessagingService");

  RegisterServiceInterface<IFirebaseInAppMessagingService>("Halvory.Native.IFirebaseInAppMessagingService");
  RegisterService<TRSDK::FirebaseInAppMessaging::Android::AndroidFirebaseInAppMessagingService,
                  IFirebaseInAppMessagingService>(
      "TRSDK.FirebaseInAppMessaging.Android.AndroidFirebaseInAppMessagingService");

  RegisterServiceInterface<IFirebaseCrashlyticsService>("Halvory.Native.IFirebaseCrashlyticsService");
  RegisterService<TRSDK::FirebaseCrashlytics::Android::AndroidFirebaseCrashlyticsService, IFirebaseCrashlyticsService>(
      "TRSDK.FirebaseCrashlytics.Android.AndroidFirebaseCrashlyticsService");
}

}  // namespace Tarvel::Quickfire
