/*
 * Asks the platform for the tracking switch, stores the answer as Granted or Denied, and raises
 * the event only when the stored status changes. The first request starts in the constructor, so
 * WaitForInitialization has a task to return. Each request has its own completion source, which is
 * settled whether or not the status changed.
 */
#include "consent/data/device_advertising_identifier_status_data.h"

#include "engine/platform/advertising_identifier.h"
#include "engine/support/main_thread.h"
#include "framework/logging/log.h"

namespace Halvory::Privacy {

ConsentStatus DeviceAdvertisingIdentifierStatusData::GetConsentStatus() {
  const ConsentStatus stored = settings.GetConsentStatus(ConsentType::AdvertisingIdentifier);
  // The value read before the request is returned, so this call gives Unknown even if the request
  // stores an answer at once.
  if (stored == ConsentStatus::Unknown) RequestAdvertisingIdentifier();
  return stored;
}

void DeviceAdvertisingIdentifierStatusData::SetConsentStatus(ConsentStatus) {
  Log::Warning("You can't set advertising identifier consent status. This action will have no effect!");
}

void DeviceAdvertisingIdentifierStatusData::RequestAdvertisingIdentifier() {
  // A pending request is shared: replacing its completion source would leave those who wait on it
  // without a result.
  if (askingForAdvertisingIdentifier && !askingForAdvertisingIdentifier->GetTask().IsCompleted()) return;
  askingForAdvertisingIdentifier.emplace();
  receivedCallback = false;

  const auto answer = [self = engine::Ref<DeviceAdvertisingIdentifierStatusData>(this)](
                          const std::string&, bool trackingEnabled, const std::string&) {
    if (self) self->TakeAnswer(trackingEnabled);
  };
  if (engine::RequestAdvertisingIdentifier(answer)) return;

  // A request that could not be started counts as Denied and completes here, without a callback.
  if (Store(ConsentStatus::Denied)) ConsentStatusChanged.Raise(ConsentStatus::Denied);
  askingForAdvertisingIdentifier->SetResult();
}

void DeviceAdvertisingIdentifierStatusData::TakeAnswer(bool trackingEnabled) {
  // Only the first answer to a request counts.
  if (std::exchange(receivedCallback, true)) return;
  const ConsentStatus status = trackingEnabled ? ConsentStatus::Granted : ConsentStatus::Denied;
  // An unchanged status has nothing to announce, but the waiting tasks must still be released.
  if (!Store(status)) {
    askingForAdvertisingIdentifier->SetResult();
    return;
  }
  // Listeners never run inside the platform's callback.
  engine::MainThread::Post([self = engine::Ref<DeviceAdvertisingIdentifierStatusData>(this), status] {
    if (!self) return;
    self->ConsentStatusChanged.Raise(status);
    self->askingForAdvertisingIdentifier->SetResult();
  });
}

bool DeviceAdvertisingIdentifierStatusData::Store(ConsentStatus status) {
  if (settings.GetConsentStatus(ConsentType::AdvertisingIdentifier) == status) return false;
  settings.SetConsentStatus(ConsentType::AdvertisingIdentifier, status);
  return true;
}

}  // namespace Halvory::Privacy
