#pragma once

#include <cstdint>
#include <vector>

#include "game/flow/scene_singleton.h"
#include "game/progression/cars/car_settings.h"

namespace GameCore::Utils {
class PrefabLoader;
}

namespace game {

class RearWheelDrive;

/// The roster: the selected car and its 3D object, the timed unlocks, and trying a car after a video.
/// A car ID is a place in the roster; a queue position is a place among the cars that unlock with time.
class NewCarCounterManager : public Utils::SceneSingleton<NewCarCounterManager> {
 public:
  using CarSettings = game::CarSettings;

  const std::vector<CarSettings>& CarParameters() const { return carParameters; }
  /// The cars that unlock with time, in their order.
  std::vector<CarSettings> NormalCarParameters() const;
  /// The ID of the first car of that name, or 0.
  int CarParametersID(const CarSettings& car) const;

  int SelectedCarID() const;
  void SetSelectedCarID(int carID);
  const CarSettings& SelectedCarSettings() const { return carParameters.at(SelectedCarID()); }
  bool ItsWideVehicle() const { return SelectedCarSettings().itsWideVehicle; }
  /// Selects the car and replaces the 3D object. An ID outside the roster is ignored.
  void ChangeCar(int carID);
  bool IsCarLoaded() const { return isCarLoaded; }
  /// From ChangeCar until the new object is set up, or has failed to load.
  bool IsChangingCar() const;
  RearWheelDrive* CarScript() const { return isCarLoaded ? carScript.Get() : nullptr; }
  void TeleportAtTheEnd();

  bool IsCarUnlocked(int carID) const;
  /// Tried after a video; that lasts for the process.
  bool IsCarUnlockedTemporary(int carID) const;
  bool CanUnlockCarByVideo(int carID) const { return !IsCarUnlocked(carID) && !IsCarUnlockedTemporary(carID); }
  void TryUnlockCarByVideo(int carID);
  // The bridge reports the video's outcome here.
  void UnlockCarByWatchingVideo();
  void CancelUnlockingCarByVideo() { tryCarID = -1; }
  /// Ends the selected car's try.
  void GameStarted();

  /// The queue position of the next car to unlock; the queue's length when none is left.
  int WaitingForUnlockCarID();
  void SetWaitingForUnlockCarID(int position);
  /// Unix seconds at which the countdown began; 0 when it never has.
  static int64_t NewCarTimeStart();
  static void SetNewCarTimeStart(int64_t seconds);
  /// A minute in the debug state.
  int TimeIntervalForNewCar() const;
  bool AnyCarIsWaitingForUnlock();
  bool LastCarIsWaitingForUnlock();
  bool CarWasUnlockedWhenOffline() const { return GetSecondsToNextCarUnlock() <= 0; }
  int64_t GetSecondsToNextCarUnlock() const;
  void UnlockCarAfterWaiting();
  void StartTimer();
  void ShowUnlockedCarNotification(int carID);

  /// Before the roster's first frame.
  static inline engine::Event<> CarManagerInitialized;
  static inline engine::Event<const CarSettings&> UnlockedCarEvent, UnlockedTemporaryCarEvent;
  /// When the selected car's 3D object is loaded and set up.
  static inline engine::Event<const CarSettings&> SelectedCarEvent;

  std::vector<CarSettings> carParameters;
  int timeIntervalForNewCar = 43200;  ///< Seconds.
  bool selectCarAfterUnlocked = true;
  engine::Ref<engine::SceneObject> countdownObject;
  engine::Ref<engine::ui::Text> timerTxt;
  engine::Ref<engine::ui::Image> unlockingCarIcon;  ///< Optional.

 private:
  void OnCreate() override;
  void OnStart() override { CarManagerInitialized.Raise(); }

  bool IsInRoster(int carID) const { return carID >= 0 && carID < static_cast<int>(carParameters.size()); }
  int QueueLength() const { return static_cast<int>(NormalCarParameters().size()); }
  int CarIDInQueue(int position) const { return CarParametersID(NormalCarParameters().at(position)); }
  int CarToStartWith() const;
  void StartCountdown();
  void CarLoaded(engine::SceneObject& car);
  void CarLoadedFail() { isCarLoaded = false; }
  engine::Routine CountDown();
  engine::Routine AnnounceUnlock(int carID);

  static inline int lastSelectedUnlockedCar = -1;
  static inline std::vector<bool> videoTryAvailable;

  engine::Ref<GameCore::Utils::PrefabLoader> loader;
  engine::Ref<RearWheelDrive> carScript;
  bool isCarLoaded = false;
  int tryCarID = -1;
};

}  // namespace game
