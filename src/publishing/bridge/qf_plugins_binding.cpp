/*
 * Connects the game to the publishing SDK's ads and remote values. The first start of the scene
 * starts the SDK, whose configuration answer sets the pacing and raises InitializationEvent; later
 * starts repeat that step from the static state. A rewarded video runs from ShowVideo through
 * AwaitVideo to one of three outcome handlers, which clear the bonus and resume the game. An
 * interstitial runs from a marked occasion through the pacing test to the SDK, and ends in
 * InterstitialClose or InterstitialShowFail.
 */
#include "publishing/bridge/qf_plugins_binding.h"

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "engine/support/console.h"
#include "engine/support/guard.h"
#include "framework/utility/strings.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/shell/back_button_handler.h"
#include "game/flow/shell/event_system_controller.h"
#include "game/flow/shell/question_popup.h"
#include "game/flow/shell/version_info.h"
#include "game/flow/utility/objects.h"
#include "localization/localize_keys.h"
#include "localization/localize_string.h"
#include "publishing/bridge/event_manager.h"
#include "publishing/bridge/remote_value_controller.h"
#include "publishing/bridge/store_review.h"
#include "publishing/bridge/video_rewards.h"
#include "publishing/sdk/firebase_remote_config.h"
#include "publishing/sdk/qfsdk.h"

namespace game {
namespace {

using engine::Device;
using engine::Mixer;
using engine::Routine;
using engine::Time;
using Tarvel::Quickfire::FirebaseRemoteConfig;
using Tarvel::Quickfire::QFSDK;
using Utils::Localizations::LocalizeKeys;
using Utils::Localizations::LocalizeString;
using EventType = EventManager::EventType;
using Remote = Utils::RemoteValueController;

constexpr const char* StoreVersionKey = "_GAME_VERSION_ON_STORE";
constexpr int VideoChecks = 14;
constexpr double SecondsBetweenVideoChecks = 0.5;
constexpr float ShortestStartDelay = 0.5f;
constexpr const char* WaitingRoutine = "InterstitialWaitingScreen";
constexpr double SecondsBeforeWaitingScreen = 1, WaitingScreenSeconds = 3;

/// Ads other than rewarded videos stay away from reviewers and from captures.
bool MayAdvertise() {
  // isInReview starts as true, so nothing is advertised until the first configuration answer has
  // compared the versions.
  return QFPluginsBinding::IsInitialized && !QFPluginsBinding::isInReview &&
         !DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD) &&
         DebugController::GetDebugValue(DebugValueType::HUD_ENABLED);
}

void SetInterfaceInput(bool enabled) {
  if (auto* input = EventSystemController::Instance()) input->SetEventSystem(enabled);
}

// With the time scale at 0, scaled waits stand still, which is why AwaitVideo counts real seconds.
// Each stop needs a matching ResumeGame, or the game stays frozen and mute.
void SetGameStopped(bool stopped) {
  Mixer::SetListenerVolume(stopped ? 0 : 1);
  Time::SetTimeScale(stopped ? 0 : 1);
  Device::Current().keepScreenAwake = stopped;
}

}  // namespace

// Start and readiness

QFPluginsBinding* QFPluginsBinding::Instance() {
  QFPluginsBinding* bridge = SceneSingleton::Instance();
  if (!bridge) engine::Console::Error("[Kelp] QFPluginsBinding not found!");
  return bridge;
}

void QFPluginsBinding::OnCreate() {
  SceneSingleton::OnCreate();
  SetActive(blockInputForInterstitial, false);
  // Added before OnStart starts the SDK, so that even an early answer finds its handlers.
  FirebaseRemoteConfig::FirebaseRemoteConfigFetchedSuccessfulEvent.Add(this,
                                                                       &QFPluginsBinding::RemoteConfigFetchedSuccess);
  FirebaseRemoteConfig::FirebaseRemoteConfigFetchedFailEvent.Add(this, &QFPluginsBinding::RemoteConfigFetchedFail);
}

void QFPluginsBinding::OnStart() {
  SubscribeToAds();
  if (auto* flow = GameManager::Instance()) {
    flow->OnGameplayStart.Add(this, &QFPluginsBinding::HandleGameplayStart);
    flow->OnGameplayStop.Add(this, &QFPluginsBinding::HandleGameplayStop);
  }
  // The exchange yields the old value: false on the first start in the process, true after every
  // reload.
  if (std::exchange(IsInitialized, true)) {
    StartRoutine(ResumeAfterReload());
  } else {
    QFSDK::StartQFSDK();
  }
}

// The SDK's events do not say who asked for the ad. The handlers therefore check bonusType or
// wasShowedInterstitial first and ignore events for which this bridge has nothing running.
void QFPluginsBinding::SubscribeToAds() {
  QFSDK::InterstitialClickEvent.Add(this, &QFPluginsBinding::InterstitialClick);
  QFSDK::InterstitialCloseEvent.Add(this, &QFPluginsBinding::InterstitialClose);
  QFSDK::InterstitialDisplayEvent.Add(this, &QFPluginsBinding::InterstitialShowSuccessful);
  QFSDK::InterstitialFailEvent.Add(this, &QFPluginsBinding::InterstitialShowFail);
  QFSDK::VideoDisplayEvent.Add(this, &QFPluginsBinding::VideoDisplayed);
  QFSDK::VideoSuccessEvent.Add(this, &QFPluginsBinding::VideoWatchedWithSuccess);
  QFSDK::VideoFailEvent.Add(this, &QFPluginsBinding::VideoWatchingFailed);
  QFSDK::VideoCancelEvent.Add(this, &QFPluginsBinding::VideoWatchingCanceled);
}

Routine QFPluginsBinding::ResumeAfterReload() {
  // The frame's delay gives the other objects of the new scene time to subscribe to
  // InitializationEvent.
  co_await engine::EndOfFrame{};
  InitializationEventHandler(IsReady);
  // This must follow the reading of the values: the pacing fields belong to the object and are
  // back at their defaults after a reload, while the counter and the due time are static.
  TryShowInterstitialAd();
}

void QFPluginsBinding::InitializationEventHandler(bool ready) {
  // Readiness and values are set before the event is raised, because listeners read both.
  IsReady = ready;
  ReadInterstitialValues();
  if (!std::exchange(versionWasReaded, true)) ReadVersionValues();
  InitializationEvent.Raise();
}

void QFPluginsBinding::ReadInterstitialValues() {
  // The present value is passed as the fallback for each number.
  END_AD_FREE_GAMES = Remote::GetParameter("_GAME_END_AD_FREE_GAMES", END_AD_FREE_GAMES);
  END_AD_INTERVAL = Remote::GetParameter("_GAME_END_AD_INTERVAL", END_AD_INTERVAL);
  END_AD_TIME_INTERVAL = Remote::GetParameter("_GAME_END_AD_TIME_INTERVAL", END_AD_TIME_INTERVAL);
  interstitialIntervalDependencyAND =
      Remote::GetParameter("_GAME_INTERSTITIAL_INTERVAL_DEPENDENCY", "AND", true) == "AND";
  // The free period can end here but never start again; a value of 0 ends it at once.
  itsFreeOfInterstitials = itsFreeOfInterstitials && END_AD_FREE_GAMES > 0;

  // The first delay applies once in a process. Repeating it at a reload would push the due time
  // back each time.
  if (std::exchange(isInterstitialsInited, true)) return;
  END_AD_START_TIME_INTERVAL = Remote::GetParameter("_GAME_END_AD_START_TIME_INTERVAL", END_AD_START_TIME_INTERVAL);
  // With a delay of 30 read at real time 10, the first ad is due at 40. Below half a second the
  // due time stays as it was.
  if (END_AD_START_TIME_INTERVAL >= ShortestStartDelay) {
    interstitialShowCounter = 0;
    interstitialShowTime = Time::RealNow() + END_AD_START_TIME_INTERVAL;
  }
}

void QFPluginsBinding::ReadVersionValues() {
  // The stored version stands in when no remote one is given, and "0.0" when none was ever stored.
  const std::string onStore =
      Remote::GetParameter(StoreVersionKey, engine::Settings::GetString(StoreVersionKey, "0.0"));
  engine::Settings::SetString(StoreVersionKey, onStore);
  isInReview = IsVersionInReview(VersionInfo::VersionString(), onStore);
}

void QFPluginsBinding::HandleGameplayStart() { Mixer::SetListenerVolume(1); }

// Rewarded videos

bool QFPluginsBinding::IsVideoAvailable(BonusType bonus) const {
  // The bonus is tested first because PlacementOf looks it up in the table with at(), which throws
  // for an index out of range.
  return bonus != BonusType::none && IsAnyVideoAdAvaileable(PlacementOf(bonus));
}

bool QFPluginsBinding::IsAnyVideoAdAvaileable(const std::string& placement) const {
  return Device::Current().networkReachable && IsInitialized && QFSDK::IsRewardedReady(placement);
}

void QFPluginsBinding::ShowVideo(BonusType bonus, UpgradeBoard board) {
  if (!IsInitialized || showVideoCorIsRunning || bonus == BonusType::none) return;
  bonusType = bonus;
  upgradeBoard = board;
  EventManager::LogVideoAdEvent(EventType::VIDEO_AD_CLICKED, bonus);
  // This notes the board to return to, so it must come before anything else changes the board.
  ShowWaitingScreen();
  SetGameStopped(true);
  StartRoutine(AwaitVideo());
}

Routine QFPluginsBinding::AwaitVideo() {
  showVideoCorIsRunning = true;
  int checks = 1;
  bool gaveUp = false;
  // Availability is tested before the counter moves. A video ready at the 14th check leaves checks
  // at 14 and is played; if that check fails too, checks becomes 15 and the wait counts as failed,
  // after 13 pauses or 6.5 real seconds.
  while (!gaveUp && !IsVideoAvailable(bonusType) && checks++ < VideoChecks) {
    co_await engine::RealSeconds{SecondsBetweenVideoChecks};
    // The key is sampled only after each pause, so it must be held down at that moment to cancel.
    gaveUp = engine::Input::KeyHeld(engine::Key::C);
  }
  showVideoCorIsRunning = false;

  if (gaveUp) {
    VideoWatchingCanceled();
  } else if (checks > VideoChecks) {
    VideoWatchingFailed();
  } else {
    QFSDK::ShowRewarded(PlacementOf(bonusType));
  }
}

void QFPluginsBinding::VideoDisplayed() {
  if (bonusType != BonusType::none) SetInterfaceInput(false);
}

void QFPluginsBinding::VideoWatchedWithSuccess() {
  if (bonusType == BonusType::none) return;
  EventManager::LogVideoAdEvent(EventType::VIDEO_AD_SUCCESS, bonusType);
  // HideWaitingScreen reads this inside ResumeGame, so the change has to come first. After a video
  // for a car the player lands on the play menu, not on the board the video was started from.
  if (bonusType == BonusType::try_car) backFromWaitingScreen = Board::playMenu;
  if (Remote::GetParameter("_GAME_INTERSTITIAL_RESET_AFTER_VIDEO", false)) ResetInterstitial(true, true);
  ResumeGame();
  // The bonus is cleared before the payment runs, so a second outcome event for the same video
  // finds none and pays nothing.
  PayVideoReward(std::exchange(bonusType, BonusType::none), upgradeBoard);
  SetInterfaceInput(true);
}

void QFPluginsBinding::VideoWatchingFailed() {
  EndVideoUnpaid(EventType::VIDEO_AD_FAILED,
                 LocalizeString::GetLocalize(LocalizeKeys::NoVideo_Key, LocalizeKeys::NoVideo_Default));
}

void QFPluginsBinding::VideoWatchingCanceled() {
  EndVideoUnpaid(EventType::VIDEO_AD_CANCELED,
                 LocalizeString::GetLocalize(LocalizeKeys::WatchWholeVideo_Key, LocalizeKeys::WatchWholeVideo_Default));
}

// Reached from the SDK's events and also straight from AwaitVideo when no video was ever played.
// Clearing the bonus makes any further outcome event do nothing.
void QFPluginsBinding::EndVideoUnpaid(EventType outcome, const std::string& message) {
  if (bonusType == BonusType::none) return;
  EventManager::LogVideoAdEvent(outcome, bonusType);
  CancelVideoReward(std::exchange(bonusType, BonusType::none));
  SetInterfaceInput(true);
  // The board comes back first: shown after the popup, its buttons would take the back key from the popup's.
  ResumeGame();
  if (auto* popup = QuestionPopup::Instance()) {
    popup->ShowPopup(LocalizeString::GetLocalize(LocalizeKeys::Sorry_Key, LocalizeKeys::Sorry_Default), message,
                     LocalizeString::GetLocalize(LocalizeKeys::Ok_Key, LocalizeKeys::Ok_Default));
  }
}

void QFPluginsBinding::ResumeGame() {
  HideWaitingScreen();
  SetGameStopped(false);
}

void QFPluginsBinding::ShowWaitingScreen() {
  BackButtonHandler::IsWaitingScreen = true;
  backFromWaitingScreen = BoardManager::Instance()->CurrentBoard();
  BoardManager::Instance()->ShowBoard(Board::waitForPM);
}

void QFPluginsBinding::HideWaitingScreen() {
  // Another board may have taken the waiting board's place; the back key must work there too.
  BackButtonHandler::IsWaitingScreen = false;
  if (!BoardManager::Instance()->CurrentBoardIs(Board::waitForPM)) return;
  // If the waiting screen was shown twice in a row, the noted board is the waiting board itself.
  // Returning there would trap the player, so the play menu takes its place.
  BoardManager::Instance()->ShowBoard(backFromWaitingScreen == Board::waitForPM ? Board::playMenu
                                                                                : backFromWaitingScreen);
}

// Interstitials

void QFPluginsBinding::ManualInitInterstitials() {
  // The short circuit matters: a call before the SDK's start does not use up the single chance.
  if (IsInitialized && !std::exchange(isInitedInterstitial, true)) QFSDK::StartCachingInterstitial();
}

void QFPluginsBinding::TryShowInterstitialAd() {
  // In review the mark is left alone; otherwise it is consumed, whether or not an ad follows.
  if (isInReview || !std::exchange(showInterstitialAd, false)) return;
  ++interstitialShowCounter;
  if (itsFreeOfInterstitials) {
    // With one free game, the first occasion makes the counter 1 and returns; the second makes it
    // 2 and ends the free period. The counter is then forced past the interval, but the due time
    // still has its say.
    if (END_AD_FREE_GAMES >= interstitialShowCounter) return;
    itsFreeOfInterstitials = false;
    ForceInterstitialOnNextShow(false);
  }
  // When no ad can be shown, the counter and due time are kept, so the next marked occasion may
  // try again.
  if (CanShowInterstitial()) ShowInterstitialAd();
}

// With an interval of 1 and 65 seconds, an ad at real time 100 sets the counter to 0 and the due
// time to 165. An occasion at 130 satisfies the count but not the time: refused under AND, allowed
// otherwise.
bool QFPluginsBinding::CanShowInterstitial() const {
  const bool enoughOccasions = interstitialShowCounter >= END_AD_INTERVAL;
  const bool enoughTime = Time::RealNow() >= interstitialShowTime;
  return interstitialIntervalDependencyAND ? enoughOccasions && enoughTime : enoughOccasions || enoughTime;
}

void QFPluginsBinding::ResetInterstitial(bool counter, bool time) {
  if (counter) interstitialShowCounter = 0;
  if (time) interstitialShowTime = Time::RealNow() + END_AD_TIME_INTERVAL;
}

void QFPluginsBinding::ForceInterstitialOnNextShow(bool resetAlsoTime) {
  // Widened before the addition, since a remote interval may be the largest int.
  interstitialShowCounter = int64_t{END_AD_INTERVAL} + 1;
  if (resetAlsoTime) interstitialShowTime = 0;
}

bool QFPluginsBinding::IsInterstitialReady() const { return QFSDK::IsInterstitialReady(INTERSTITIAL_PLACEMENT); }

bool QFPluginsBinding::ShowInterstitialAd() {
  if (!MayAdvertise() || !IsInterstitialReady()) return false;
  // Ends a waiting routine left from an earlier ad before a new one starts under the same name.
  HideInterstitialWaitingScreen();
  ShowInterstitialWaintScreen();
  // Set before the SDK is called, so that an event raised during the call is not ignored. The
  // pacing restarts here too, so an ad that then fails still costs the full interval.
  wasShowedInterstitial = true;
  ResetInterstitial(true, true);
  QFSDK::ShowInterstitial(INTERSTITIAL_PLACEMENT);
  return true;
}

void QFPluginsBinding::ShowInterstitialWaintScreen() {
  if (!Device::Current().networkReachable || !Remote::GetParameter("_GAME_INTERSTITIAL_WAITING_SCREEN", false)) return;
  isInterstitialWaitingScreen = true;
  StartRoutine(InterstitialWaitingScreen(), WaitingRoutine);
}

// Touches are blocked at once, but the board appears only after a second, so a quick ad never
// shows it. Without any event from the SDK the screen goes away by itself 4 seconds after the
// start.
Routine QFPluginsBinding::InterstitialWaitingScreen() {
  SetActive(blockInputForInterstitial, true);
  co_await engine::Seconds{SecondsBeforeWaitingScreen};
  ShowWaitingScreen();
  co_await engine::Seconds{WaitingScreenSeconds};
  HideInterstitialWaitingScreen();
}

void QFPluginsBinding::HideInterstitialWaitingScreen() {
  // The flag keeps an interstitial's event from closing a waiting screen that belongs to a
  // rewarded video. In the first second the waiting board is not up yet, and HideWaitingScreen
  // then leaves the current board alone.
  if (!std::exchange(isInterstitialWaitingScreen, false)) return;
  StopRoutine(WaitingRoutine);
  SetActive(blockInputForInterstitial, false);
  HideWaitingScreen();
}

void QFPluginsBinding::InterstitialShowSuccessful() {
  if (!wasShowedInterstitial) return;
  Mixer::SetListenerVolume(0);
  HideInterstitialWaitingScreen();
  // Display, click and close each restart the pacing, so the interval runs from the last of them.
  ResetInterstitial(true, true);
}

void QFPluginsBinding::InterstitialClick() {
  if (!wasShowedInterstitial) return;
  HideInterstitialWaitingScreen();
  ResetInterstitial(true, true);
}

void QFPluginsBinding::InterstitialClose() {
  if (!wasShowedInterstitial) return;
  EndInterstitial();
  ResetInterstitial(true, true);
}

void QFPluginsBinding::InterstitialShowFail() {
  if (wasShowedInterstitial) EndInterstitial();
}

// Shared by close and failure. The sound is restored here because the display handler muted it,
// and clearing the flag makes late events count for nothing.
void QFPluginsBinding::EndInterstitial() {
  Mixer::SetListenerVolume(1);
  HideInterstitialWaitingScreen();
  wasShowedInterstitial = false;
}

// Banners, the store, consent and push

void QFPluginsBinding::ShowBanner() {
  if (MayAdvertise()) QFSDK::ShowBanner();
}

void QFPluginsBinding::HideBanner() {
  // Hiding asks less than showing, so a banner can still be taken down once advertising is no
  // longer allowed.
  if (IsInitialized) QFSDK::HideBanner();
}

void QFPluginsBinding::DisplayAppReviewPage() {
  const std::string appId = QFSDK::GetAppId();
  if (appId.empty()) return;
  const std::string page = Remote::GetParameter("PM_REVIEW_URL", QFSDK::GetLocalParameter("store_page"));
  // The page is split at each "%@" and joined with the app's id: "page/%@" with id 42 becomes
  // "page/42". An address without the mark is opened as it is.
  engine::OpenUrl(Halvory::Utility::Join(Halvory::Utility::Split(page, "%@"), appId));
}

void QFPluginsBinding::ShowRODO() {
  // The result is read inside the guard once the task ends; the caller does not wait and learns no
  // outcome.
  QFSDK::ShowConsent().ContinueWith([](const Halvory::Task<>& asked) { engine::Guard([&] { asked.Result(); }); });
}

void QFPluginsBinding::RegisterPush() { QFSDK::RegisterNotification(); }

}  // namespace game
