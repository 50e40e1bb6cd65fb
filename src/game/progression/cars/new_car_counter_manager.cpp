/*
 * Keeps the selected car, loads its 3D object and unlocks further cars one at a time as a
 * countdown runs out. The selection, the unlocks, the queue position and the countdown's start
 * live in Settings, while video tries and the last owned selection are static and survive a scene
 * reload only. OnCreate loads a car and then settles the countdown; later changes go through
 * ChangeCar, whose load ends in CarLoaded. Both the timer and a start after a long absence unlock
 * through UnlockCarAfterWaiting.
 */
#include "game/progression/cars/new_car_counter_manager.h"

#include "engine/physics3d/rigidbody_3d.h"
#include "engine/ui/image.h"
#include "framework/logging/log.h"
#include "game/driving/cameras/camera_move.h"
#include "game/driving/car3d/rear_wheel_drive.h"
#include "game/driving/readouts/speed_particles_controller.h"
#include "game/flow/board_manager.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/loading/prefab_loader.h"
#include "game/flow/utility/objects.h"
#include "game/progression/cars/car_parameter_values.h"
#include "game/progression/cars/car_select_panel.h"
#include "game/progression/cars/unlock_car_notification.h"
#include "game/progression/labels.h"
#include "game/progression/scoring/points_manager.h"
#include "game/progression/stored_time.h"
#include "publishing/bridge/event_manager.h"
#include "publishing/bridge/qf_plugins_binding.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* SelectedCarKey = "selectedCar";
constexpr const char* QueuePositionKey = "waitingForUnlockCar";
constexpr const char* TimeStartKey = "ncts";
constexpr const char* CountDownName = "CountDown";
constexpr const char* AnnounceUnlockName = "AnnounceUnlock";
constexpr int FirstQueuePosition = 1;  // The car at 0 is the one that the player starts with.
constexpr int DebugInterval = 60;
constexpr float ToastDelay = 0.5f, ToastTime = 3;  // Game seconds.

std::string UnlockKey(int carID) { return "cu" + std::to_string(carID); }

bool IsMarketingBuild() { return DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD); }

bool IsOnBoard(Board board) { return BoardManager::Instance()->CurrentBoardIs(board); }

}  // namespace

void NewCarCounterManager::OnCreate() {
  SceneSingleton::OnCreate();
  loader = Object().Add<GameCore::Utils::PrefabLoader>();
  // The flags are static, so they are sized on the first creation only and open tries outlast a
  // reload of the scene.
  if (videoTryAvailable.empty()) videoTryAvailable.resize(carParameters.size());
  CarParameterValues::Init();
  for (int carID = 0; IsInRoster(carID); ++carID) {
    CarParameterValues::AddValue(carID, CarParameterValues::ValueType::SPEED, carParameters[carID].speedMultiplier);
    CarParameterValues::AddValue(carID, CarParameterValues::ValueType::WEIGHT, carParameters[carID].weight);
  }
  // ChangeCar uses the loader, so this must follow its creation. StartCountdown comes after it
  // because it may unlock a car and change the selection once more.
  ChangeCar(CarToStartWith());
  StartCountdown();
}

// The selected car.

int NewCarCounterManager::CarToStartWith() const {
  // A car that was only being tried does not count as unlocked here. With car 4 on a try and car 2
  // owned before it, a reload goes back to 2; in a new process the remembered ID is -1, which
  // gives 0.
  if (IsCarUnlocked(SelectedCarID())) return SelectedCarID();
  return IsCarUnlocked(lastSelectedUnlockedCar) ? lastSelectedUnlockedCar : 0;
}

int NewCarCounterManager::SelectedCarID() const {
  const int stored = Settings::GetInt(SelectedCarKey);
  // A stored ID may lie beyond a roster that has become shorter.
  return IsInRoster(stored) ? stored : 0;
}

void NewCarCounterManager::SetSelectedCarID(int carID) {
  if (carID != Settings::GetInt(SelectedCarKey)) Settings::SetInt(SelectedCarKey, carID);
}

void NewCarCounterManager::ChangeCar(int carID) {
  if (!IsInRoster(carID)) return;
  // Cleared before the unload, so that CarScript() gives null rather than the outgoing car.
  isCarLoaded = false;
  loader->Unload();
  // This has to read the outgoing selection before SetSelectedCarID overwrites it.
  if (IsCarUnlocked(SelectedCarID())) lastSelectedUnlockedCar = SelectedCarID();
  CarSelectPanel::ShowSliderOnID = carID;
  SetSelectedCarID(carID);
  loader->SetPrefabPath(Halvory::Format("Cars/{0}", carParameters[carID].name));
  loader->Load([this](SceneObject& car) { CarLoaded(car); }, [this] { CarLoadedFail(); });
}

bool NewCarCounterManager::IsChangingCar() const {
  // The IsLoaded part covers the gap in which the object exists but CarLoaded has not finished
  // with it. After a failed load neither part holds, so the change counts as over.
  return !isCarLoaded && loader && (loader->IsLoading() || loader->IsLoaded());
}

void NewCarCounterManager::CarLoaded(SceneObject& car) {
  carScript = car.Get<RearWheelDrive>();
  carScript->Init(SelectedCarSettings());
  carScript->SelectCar();
  // Set after Init and SelectCar, so CarScript() hands out a car that is set up, and before
  // SelectedCarEvent, so its listeners can already use CarScript().
  isCarLoaded = true;
  if (CameraMove* camera = CameraMove::Instance()) {
    camera->target = car.Trans();
    camera->targetRigid = carScript->Rigid();
  }
  if (SpeedParticlesController* streaks = SpeedParticlesController::Instance()) streaks->bodyRigid = carScript->Rigid();
  PointsManager::Instance()->ChangeTargetTrans(carScript->Rigid());
  SelectedCarEvent.Raise(SelectedCarSettings());
}

void NewCarCounterManager::TeleportAtTheEnd() {
  if (RearWheelDrive* car = CarScript()) car->TeleportAtTheEnd();
}

// Unlocks and tries.

bool NewCarCounterManager::IsCarUnlocked(int carID) const {
  // The roster check comes first because it guards the index into carParameters.
  return IsInRoster(carID) && (carID == 0 || carParameters[carID].unlockedFromStart || IsMarketingBuild() ||
                               Settings::GetInt(UnlockKey(carID)) == 1);
}

bool NewCarCounterManager::IsCarUnlockedTemporary(int carID) const {
  return carID >= 0 && carID < std::ssize(videoTryAvailable) && videoTryAvailable[carID];
}

void NewCarCounterManager::TryUnlockCarByVideo(int carID) {
  tryCarID = IsInRoster(carID) && CanUnlockCarByVideo(carID) ? carID : -1;
  if (tryCarID != -1) QFPluginsBinding::Instance()->ShowVideo(BonusType::try_car);
}

void NewCarCounterManager::UnlockCarByWatchingVideo() {
  // Taking the ID out makes a repeated report of the same video do nothing.
  const int carID = std::exchange(tryCarID, -1);
  if (carID == -1) return;
  videoTryAvailable.at(carID) = true;
  ChangeCar(carID);
  EventManager::LogTryCarEvent(carID);
  UnlockedTemporaryCarEvent.Raise(carParameters[carID]);
}

// The try is spent as the game starts, but the car stays selected and loaded. For an owned car the
// flag is already false.
void NewCarCounterManager::GameStarted() { videoTryAvailable.at(SelectedCarID()) = false; }

// The queue.

std::vector<CarSettings> NewCarCounterManager::NormalCarParameters() const {
  // With cars A, B and C, where B is unlocked from the start, the queue is A, C: queue position 1
  // is car ID 2. The two kinds of number must not be mixed.
  std::vector<CarSettings> cars = carParameters;
  std::erase_if(cars, [](const CarSettings& car) { return car.unlockedFromStart; });
  return cars;
}

int NewCarCounterManager::CarParametersID(const CarSettings& car) const {
  // The queue holds copies, so a car is found again by its name. Names must therefore be unique,
  // or a later car would resolve to the earlier one.
  const auto found = std::ranges::find(carParameters, car.name, &CarSettings::name);
  return found == carParameters.end() ? 0 : static_cast<int>(found - carParameters.begin());
}

int NewCarCounterManager::WaitingForUnlockCarID() {
  const int stored = Settings::GetInt(QueuePositionKey, std::min(FirstQueuePosition, QueueLength()));
  // A position equal to the queue's length is valid and means that no car is left.
  if (stored >= 0 && stored <= QueueLength()) return stored;

  Halvory::Log::Error("[NIMBO] !!!!!!!!!!!!!!");
  // Rebuilds an invalid position from the stored unlocks. With a queue of 5, a stored 9 and the
  // cars at 1 and 2 unlocked, it stops at 3.
  int position = std::min(FirstQueuePosition, QueueLength());
  while (position < QueueLength() && IsCarUnlocked(CarIDInQueue(position))) ++position;
  SetWaitingForUnlockCarID(position);
  return position;
}

void NewCarCounterManager::SetWaitingForUnlockCarID(int position) {
  if (position != Settings::GetInt(QueuePositionKey, FirstQueuePosition)) Settings::SetInt(QueuePositionKey, position);
}

bool NewCarCounterManager::AnyCarIsWaitingForUnlock() {
  return !IsMarketingBuild() && WaitingForUnlockCarID() < QueueLength();
}

bool NewCarCounterManager::LastCarIsWaitingForUnlock() {
  return !IsMarketingBuild() && WaitingForUnlockCarID() == QueueLength() - 1;
}

void NewCarCounterManager::UnlockCarAfterWaiting() {
  const int position = WaitingForUnlockCarID();
  if (position >= QueueLength()) return;
  const int carID = CarIDInQueue(position);
  ShowUnlockedCarNotification(carID);
  CarSelectPanel::ShowSliderOnID = carID;
  // The unlock and the new position are stored before the event, because listeners such as
  // CarSelectPanel read the state back from this roster.
  Settings::SetInt(UnlockKey(carID), 1);
  SetWaitingForUnlockCarID(position + 1);
  UnlockedCarEvent.Raise(carParameters[carID]);
  // A player who drives a car that was unlocked from the start keeps it; the new one is then only
  // announced.
  if (selectCarAfterUnlocked && !SelectedCarSettings().unlockedFromStart) ChangeCar(carID);
}

void NewCarCounterManager::ShowUnlockedCarNotification(int carID) {
  // Restarting by name leaves one announcement pending at most, the one for the latest car.
  StopRoutine(AnnounceUnlockName);
  StartRoutine(AnnounceUnlock(carID), AnnounceUnlockName);
}

Routine NewCarCounterManager::AnnounceUnlock(int carID) {
  co_await Seconds{ToastDelay};
  co_await NextFrame{};
  // The board is checked after the wait, so a player who has left the play menu meanwhile gets no
  // toast.
  if (!IsOnBoard(Board::playMenu)) co_return;
  UnlockCarNotification::Instance()->ShowNotification(ToastTime, carID, carParameters.at(carID).sprite);
}

// The countdown.

int64_t NewCarCounterManager::NewCarTimeStart() { return StoredTime(TimeStartKey); }

void NewCarCounterManager::SetNewCarTimeStart(int64_t seconds) { Settings::SetInt(TimeStartKey, seconds); }

int NewCarCounterManager::TimeIntervalForNewCar() const {
  return DebugController::IsDebugEnabled ? DebugInterval : timeIntervalForNewCar;
}

int64_t NewCarCounterManager::GetSecondsToNextCarUnlock() const {
  // With an interval of 43200, a start at 1000 and the time at 40000, 4200 seconds remain. Zero or
  // less means that the unlock is due.
  return TimeIntervalForNewCar() + NewCarTimeStart() - GameManager::GetNowSeconds();
}

void NewCarCounterManager::StartCountdown() {
  if (NewCarTimeStart() == 0) {
    SetNewCarTimeStart(GameManager::GetNowSeconds());
  } else if (AnyCarIsWaitingForUnlock() && CarWasUnlockedWhenOffline()) {
    // The countdown restarts from now, so an absence yields one car however long it was: 30 hours
    // away with a 12-hour interval still unlocks one.
    SetNewCarTimeStart(GameManager::GetNowSeconds());
    UnlockCarAfterWaiting();
  }
  // Asked again because the unlock above may have taken the last car in the queue.
  AnyCarIsWaitingForUnlock() ? StartTimer() : SetActive(countdownObject, false);
}

void NewCarCounterManager::StartTimer() {
  SetActive(countdownObject, true);
  // CountDown starts its own successor through here, and stopping by name first keeps to one
  // countdown.
  StopRoutine(CountDownName);
  StartRoutine(CountDown(), CountDownName);
}

Routine NewCarCounterManager::CountDown() {
  if (unlockingCarIcon && AnyCarIsWaitingForUnlock()) {
    unlockingCarIcon->sprite = carParameters[CarIDInQueue(WaitingForUnlockCarID())].sprite;
  }
  int64_t remaining = 0;
  do {
    // During play the last reading is kept, so a countdown that had 5 seconds left keeps looping
    // past its end. The first reading on another board then finds it due.
    if (!IsOnBoard(Board::gamePlay)) {
      remaining = GetSecondsToNextCarUnlock();
      ShowText(timerTxt, GameManager::GetTimeString(remaining));
    }
    co_await RealSeconds{1};
  } while (remaining > 0);

  // On any other board the car waits for the next load of the scene.
  if (!IsOnBoard(Board::playMenu)) co_return;
  UnlockCarAfterWaiting();
  if (AnyCarIsWaitingForUnlock()) {
    // The next interval counts from this unlock, not from the moment when the last one ran out.
    SetNewCarTimeStart(GameManager::GetNowSeconds());
    StartTimer();
  } else {
    SetActive(countdownObject, false);
  }
}

}  // namespace game
