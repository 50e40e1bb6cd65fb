#pragma once

#include <array>
#include <string>

#include "game/flow/board_manager.h"
#include "game/flow/scene_singleton.h"
#include "publishing/bridge/bonus_type.h"
#include "publishing/bridge/event_manager.h"

namespace game {

/// The game's one point of contact with the publishing SDK: it starts the SDK, announces the remote values, runs the
/// rewarded videos and paces the interstitials. What must outlive a reload of the scene is static.
class QFPluginsBinding : public Utils::SceneSingleton<QFPluginsBinding> {
 public:
  using BonusType = game::BonusType;
  /// What listens for the readiness of the remote values.
  using InitializationDelegate = engine::Event<>::Callback;

  static constexpr const char* INTERSTITIAL_PLACEMENT = "GAME";

  /// Logs an error when the scene has no bridge.
  static QFPluginsBinding* Instance();

  /// The SDK has been started.
  static inline bool IsInitialized = false;
  /// The last answer of the remote configuration was a successful fetch.
  static inline bool IsReady = false;
  /// After every answer of the remote configuration, and one frame into every later start of the scene.
  static inline engine::Event<> InitializationEvent;
  /// The installed version is newer than the store's, which silences all promotion but rewarded videos.
  static inline bool isInReview = true;
  /// An interstitial is to be tried at the next start of the scene.
  static inline bool showInterstitialAd = false;

  /// The placement of each bonus.
  std::array<std::string, BonusTypeCount> videoVariants = {"RESULT_PAGE_MULTIPLIER",
                                                           "UPGRADE_ENGINE",
                                                           "UPGRADE_BOOST",
                                                           "UPGRADE_BONUS",
                                                           "OFFLINE_EARNINGS_MULTIPLIER",
                                                           "TRY_CAR",
                                                           "LIVE_OPS_RESULT_MULTIPLIER",
                                                           "LIVE_OPS_UNLOCKED",
                                                           "TRY_LEVEL"};
  /// Optional: blocks touches while an interstitial is awaited.
  engine::Ref<engine::SceneObject> blockInputForInterstitial;

  // Interstitial pacing; remote values replace these.
  int END_AD_FREE_GAMES = 1;             ///< Occasions without an ad at the start of the process.
  int END_AD_INTERVAL = 1;               ///< Occasions between two ads.
  float END_AD_TIME_INTERVAL = 65;       ///< Real seconds between two ads.
  float END_AD_START_TIME_INTERVAL = 0;  ///< Real seconds before the first ad.

  bool IsVideoAvailable(BonusType bonus) const;
  bool IsAnyVideoAdAvaileable(const std::string& placement) const;
  /// Stops the game, waits for a video and plays it. The bonus's owner is told the outcome; an upgrade goes to `board`.
  void ShowVideo(BonusType bonus, UpgradeBoard board = UpgradeBoard::Car2D);

  /// Has the SDK start caching interstitials, once in a process.
  void ManualInitInterstitials();
  /// Uses up the marked occasion, and shows an interstitial if the pacing allows one.
  void TryShowInterstitialAd();
  /// True when the SDK was asked to show one.
  bool ShowInterstitialAd();
  bool CanShowInterstitial() const;
  void ResetInterstitial(bool counter, bool time);
  void ForceInterstitialOnNextShow(bool resetAlsoTime);
  bool IsInterstitialReady() const;

  bool IsInReview() const { return isInReview; }
  void ShowBanner();
  void HideBanner();
  void DisplayAppReviewPage();
  /// Asks for the player's consent again.
  void ShowRODO();
  void RegisterPush();
  /// The bridge writes no debug log of its own.
  bool showDebugLog() const { return false; }

  /// Shows the waiting board and blocks the back key.
  void ShowWaitingScreen();
  /// Frees the back key, and returns to the board before if the waiting board is still the current one.
  void HideWaitingScreen();

 private:
  void OnCreate() override;
  void OnStart() override;

  void SubscribeToAds();
  engine::Routine ResumeAfterReload();
  void RemoteConfigFetchedSuccess() { InitializationEventHandler(true); }
  void RemoteConfigFetchedFail() { InitializationEventHandler(false); }
  void InitializationEventHandler(bool ready);
  void ReadInterstitialValues();
  void ReadVersionValues();
  void HandleGameplayStart();
  /// Nothing to do when a run stops; the sound comes back with the next start.
  void HandleGameplayStop() {}

  const std::string& PlacementOf(BonusType bonus) const { return videoVariants.at(static_cast<size_t>(bonus)); }
  engine::Routine AwaitVideo();
  void VideoDisplayed();
  void VideoWatchedWithSuccess();
  void VideoWatchingFailed();
  void VideoWatchingCanceled();
  void EndVideoUnpaid(EventManager::EventType outcome, const std::string& message);
  void ResumeGame();

  void ShowInterstitialWaintScreen();
  engine::Routine InterstitialWaitingScreen();
  void HideInterstitialWaitingScreen();
  void InterstitialShowSuccessful();
  void InterstitialClick();
  void InterstitialClose();
  void InterstitialShowFail();
  void EndInterstitial();

  static inline bool isInitedInterstitial = false;
  static inline bool isInterstitialsInited = false;
  static inline bool itsFreeOfInterstitials = true;
  static inline int64_t interstitialShowCounter = 0;  ///< Occasions since the last interstitial.
  static inline float interstitialShowTime = 0;       ///< The real time before which none is due.
  static inline bool versionWasReaded = false;

  BonusType bonusType = BonusType::none;
  UpgradeBoard upgradeBoard = UpgradeBoard::Car2D;
  bool showVideoCorIsRunning = false;
  BoardManager::Board backFromWaitingScreen = BoardManager::Board::playMenu;
  bool wasShowedInterstitial = false;
  bool isInterstitialWaitingScreen = false;
  bool interstitialIntervalDependencyAND = true;
};

}  // namespace game
