/*
 * Turns a run's distance and coins into a payout and leads the player through the results board.
 * The run fills totalReward and totalDistance; the first show of the board fixes the bonus, stores
 * a new best distance and starts the count-up, while later shows only bring the buttons back. The
 * exit buttons depend on whether the run unlocked a level and whether the video was used. Get and
 * Next pay the plain reward, the video pays through its own path, and Continue only leaves.
 */
#include "game/progression/results/result_screen_manager.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "engine/text/culture.h"
#include "engine/ui/image.h"
#include "framework/core/core.h"
#include "game/driving/triggers/finish_flag_2d.h"
#include "game/driving/triggers/finish_trigger.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/board_manager.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/feedback/vibration.h"
#include "game/flow/game_manager.h"
#include "game/flow/utility/objects.h"
#include "game/progression/feedback.h"
#include "game/progression/labels.h"
#include "game/progression/levels/level_select_controller.h"
#include "game/progression/results/multiplier_indicator.h"
#include "game/progression/results/result_page_particle_controller.h"
#include "game/progression/upgrades/car2d_parameters.h"
#include "game/progression/wallet/coin_math.h"
#include "game/progression/wallet/coins_manager.h"
#include "localization/i_localization_service.h"
#include "localization/label.h"
#include "localization/set_text_parameter.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/remote_value_controller.h"

using namespace engine;
using Utils::RemoteValueController;
using Utils::Localizations::SetTextParameter;

namespace game {
namespace {

using Clip = SfxManager::ClipType;
using EventType = EventManager::EventType;

constexpr const char* BestScoreKey = "bestScore";
constexpr const char* MarkerPosKeys[] = {"HiscoreMarkerPosX", "HiscoreMarkerPosY", "HiscoreMarkerPosZ"};
constexpr const char* MarkerRampKey = "HiscoreMarkerRampFlag";

constexpr const char* MULTIPLIER_MIN = "_GAME_END_MULTIPLIER_MIN";
constexpr const char* MULTIPLIER_MAX = "_GAME_END_MULTIPLIER_MAX";
constexpr const char* MULTIPLIER_MAX_PROBABILITY = "_GAME_END_MULTIPLIER_MAX_PROBABILITY";
constexpr int DEFAULT_MULTIPLIER_MIN = 3;
constexpr int DEFAULT_MULTIPLIER_MAX = 4;
constexpr float DefaultMaxProbability = 0.7f;

constexpr const char* newHighscoreLocalizeKey = "new_highscore";
constexpr const char* highscoreLocalizeKey = "highscore_counter";
constexpr const char* distanceCounterLocalizeKey = "distance_counter";

// ButtonVideoAd stops the routine by this name.
constexpr const char* BoardAnimationName = "BoardAnimation";
// What a row adds each frame when it has the time.
constexpr float MetresPerFrame = Time::PhysicsStepLength * 220;
constexpr float CoinsPerFrame = 25;
constexpr int FramesPerTick = 5;
constexpr float PitchRisePerTick = 0.01f;
// Game seconds.
constexpr float PauseBeforeRows = 0.125f;
constexpr float PauseAfterRow = 0.375f;
constexpr float PauseAfterOffer = 0.1f;
constexpr float PauseBeforeGet = 0.5f;
constexpr float PauseAfterButtons = 0.35f;
constexpr float PauseAfterNeedleStops = 1.25f;

bool IsAnythingHeld() { return Input::PointerHeld() || Input::Game().keysHeld.any(); }

/// The usual step, or a longer one if the count would take more than `longest` seconds.
int CountStep(int total, float usualStep, float longest) {
  // For a total of 3000 at 25 a frame the count would take 2 seconds. With a limit of 0.33 the
  // step becomes 152, which needs about 20 frames. The usual step must round to at least 1, as it
  // is a divisor.
  const int step = RoundToInt(usualStep);
  const float seconds = static_cast<float>(total) / step / 60;
  return seconds > longest ? RoundToInt(usualStep * seconds / longest) : step;
}

int PickVideoMultiplier() {
  const int lowest = std::max(RemoteValueController::GetParameter(MULTIPLIER_MIN, DEFAULT_MULTIPLIER_MIN), 1);
  const int highest = RemoteValueController::GetParameter(MULTIPLIER_MAX, DEFAULT_MULTIPLIER_MAX);
  const float highestChance = RemoteValueController::GetParameter(MULTIPLIER_MAX_PROBABILITY, DefaultMaxProbability);
  // Equal or reversed bounds give the lower one, so Range gets a proper interval.
  if (lowest >= highest) return lowest;
  // With the defaults, a draw below 0.7 picks 4 and the rest go to Range.
  return Random::Value() < highestChance ? highest : Random::Range(lowest, highest);
}

std::optional<std::string> UpperCaseTranslation(const char* key) {
  std::string text;
  // An empty translation counts as missing, so the callers fall back to their English text.
  if (!Halvory::Core::Localization()->TryGetString(key, text) || text.empty()) return {};
  return Culture::Current().ToUpper(text);
}

std::string BestDistanceText(int metres) {
  const std::string distance = std::to_string(metres);
  const std::optional<std::string> title = UpperCaseTranslation(highscoreLocalizeKey);
  if (!title) return "HIGHSCORE: " + distance + "m";
  return *title + " " + Halvory::Core::Localization()->GetStringFormat(distanceCounterLocalizeKey, {distance});
}

void ShowMetres(ui::Text* label, int metres) { SetTextParameter::SetValueTxt(*label, metres); }

}  // namespace

void ResultScreenManager::OnCreate() {
  // This override replaces the base class's OnCreate, so that one has to be called explicitly.
  SceneSingleton::OnCreate();
  LevelSelectController::LevelLoadedEvent.Add(this, &ResultScreenManager::LevelLoaded);
}

void ResultScreenManager::OnStart() {
  BoardManager::Instance()->OnBoardShow.Add(this, &ResultScreenManager::HandleBoardShow);
  BoardManager::Instance()->OnBoardHide.Add(this, &ResultScreenManager::HandleBoardHide);
  // They stay out of sight until ShowExitButtons or ReturnFromVideo slides them in.
  for (const auto& part : {getButtonAnim, continueButtonAnim, videoAdRewardAnim}) part->HideImmediately();
}

void ResultScreenManager::LevelLoaded(const std::string&, bool, const std::vector<SceneObject*>& roots) {
  // Forgets the previous level's finish. A level without one leaves this null, and OpenBoard then
  // treats the run as not finished.
  finish = nullptr;
  for (const SceneObject* root : roots) {
    if (!finish) finish = root->GetInChildren<FinishTrigger>(Include::Inactive);
  }
}

// The run.

void ResultScreenManager::AddTotalReward(int val) {
  // The sum is made in double, so neither the absolute value of the lowest int nor the addition
  // can overflow on the way.
  totalReward = TruncateToInt(totalReward + std::abs(static_cast<double>(val)));
}

void ResultScreenManager::AddDistanceToTotalReward() {
  // With both floors at 100, a run of 250 metres pays 3 * 100 + 2 * 100 + 50 = 550. A negative
  // distance pays nothing.
  const int metres = std::max(totalDistance, 0);
  const int inFirstTier = std::min(metres, firstTotalRewardFloor);
  const int inSecondTier = std::min(metres - inFirstTier, secondTotalRewardFloor);
  AddTotalReward(3 * inFirstTier + 2 * inSecondTier);
  AddTotalReward(metres - inFirstTier - inSecondTier);
}

void ResultScreenManager::SetResultPageParticles(bool state) {
  if (!resultPageParticleController) return;
  state ? resultPageParticleController->Enable() : resultPageParticleController->Disable();
}

int ResultScreenManager::BestScore() { return std::max(Settings::GetInt(BestScoreKey), 0); }

void ResultScreenManager::SetBestScore(int metres) { Settings::SetInt(BestScoreKey, metres); }

Vec3 ResultScreenManager::HiscoreMarkerPos() {
  Vec3 position;
  for (int axis = 0; axis < 3; ++axis) position[axis] = Settings::GetFloat(MarkerPosKeys[axis]);
  return position;
}

void ResultScreenManager::SetHiscoreMarkerPos(Vec3 position) {
  for (int axis = 0; axis < 3; ++axis) Settings::SetFloat(MarkerPosKeys[axis], position[axis]);
}

bool ResultScreenManager::HiscoreMarkerRampFlag() { return Settings::GetInt(MarkerRampKey) == 1; }

void ResultScreenManager::SetHiscoreMarkerRampFlag(bool value) { Settings::SetBool(MarkerRampKey, value); }

// Showing the board.

void ResultScreenManager::HandleBoardShow(Board board) {
  if (board != Board::resultPage) return;
  // The flag is cleared as it is read and nothing here sets it again, so the bonus, the best
  // distance and the level unlock are handled once for this object.
  std::exchange(showBoardAnimOnlyOnce, false) ? OpenBoard() : ReturnFromVideo();
}

void ResultScreenManager::HandleBoardHide(Board board) {
  if (board != Board::resultPage) return;
  for (const auto& part : {multiplierContentAnim, videoButtonAnim, getButtonAnim, nextLevelAnim, nextLevel2Anim}) {
    Slide(part, false);
  }
}

void ResultScreenManager::OpenBoard() {
  CoinsManager::Instance()->HideAirCoins();
  MultiplierIndicator::Instance()->StartCounter();
  PlayClip(Clip::resultPageShow);
  finishedLevel = finish && finish->done;
  SetActive(winObject, finishedLevel);

  totalDistance = std::max(totalDistance, 0);
  // The bonus is fixed on the reward as it stands now; coins that come in later raise totalReward
  // alone.
  totalBonus = BonusOn(totalReward, Car2DParameters::Instance()->GetCurrentCoinMultiplier());
  SetTextParameter::ClearValueTxt(*distanceTxt);
  ShowText(rewardTxt, "");
  ShowText(bonusTxt, "");
  ShowBestDistance();
  // The routine waits a frame before it reads firstTimeLevelUnlocked, which gives UnlockNextLevel
  // below time to set it.
  StartRoutine(BoardAnimation(), BoardAnimationName);

  if (finishedLevel) UnlockNextLevel();
  // This drawn multiplier counts when there is no needle; otherwise ButtonVideoAd replaces it with
  // the needle's slot.
  reward.SetVideoMultiplier(PickVideoMultiplier());
  reward.Open(SaturatedSum(totalReward, totalBonus));
}

void ResultScreenManager::ShowBestDistance() {
  // Only a longer run is a record. With a best of 120, a run of 120 shows the old best and one of
  // 121 is stored.
  if (totalDistance > BestScore()) {
    SetBestScore(totalDistance);
    ShowText(hiscoreTxt, UpperCaseTranslation(newHighscoreLocalizeKey).value_or("NEW HIGHSCORE!"));
  } else {
    ShowText(hiscoreTxt, BestDistanceText(BestScore()));
  }
}

void ResultScreenManager::UnlockNextLevel() {
  LevelSelectController& levels = *LevelSelectController::Instance();
  // Has to be asked before the unlock below, after which the answer would no longer tell a first
  // time.
  firstTimeLevelUnlocked = !levels.IsNextLevelUnlocked();
  if (firstTimeLevelUnlocked) EventManager::LogGameplayEvent(EventType::UNLOCKED_NEW_LEVEL);
  levels.UnlockNextLevel();
}

Routine ResultScreenManager::BoardAnimation() {
  // Starts with skip and tickMark cleared, and notes whether a finger is still down from driving.
  countUp = {.waitsForRelease = Input::PointerHeld()};
  co_await NextFrame{};
  if (!DebugController::GetDebugValue(DebugValueType::HUD_ENABLED)) {
    co_await PayOnTouchWithoutHud();
    co_return;
  }

  co_await CountRows();
  // Reached after the last row, so the stars never compete with the counting.
  if (finishedLevel) ShowStars();
  multiplierContentAnim->Show();
  videoButtonAnim->Show();
  PlaySlide();
  co_await Seconds{PauseAfterOffer};

  // Without a new level, the video offer stands alone for 0.6 seconds before Get or Continue
  // appears. A newly unlocked level gets its button after 0.1.
  if (!firstTimeLevelUnlocked) {
    co_await Seconds{PauseBeforeGet};
    PlaySlide();
  }
  ShowExitButtons();
  co_await Seconds{PauseAfterButtons};
  // Not raised when ButtonVideoAd has stopped the routine before this point.
  OnResultPageAnimationEndedEvent.Raise();
}

// With the HUD off there is no board to press. A touch left over from the run must end first; the
// next press then takes the reward just as Get does.
Routine ResultScreenManager::PayOnTouchWithoutHud() {
  BoardManager::Instance()->HideBoard();
  while (countUp.waitsForRelease && IsAnythingHeld()) co_await NextFrame{};
  while (!Input::PointerPressed()) co_await NextFrame{};
  // BoardAnimation returns early on this path, so the event is raised here instead.
  OnResultPageAnimationEndedEvent.Raise();
  ButtonGet();
}

// One skip holds for all the rows that follow: the pauses fall away, and each remaining row shows
// 0 for a frame and then its total.
Routine ResultScreenManager::CountRows() {
  countUp.WatchForSkip();
  if (!countUp.skip) co_await Seconds{PauseBeforeRows};

  distanceAnim->Show();
  co_await CountRow(distanceTxt, ShowMetres, totalDistance,
                    CountStep(totalDistance, MetresPerFrame, distanceAnimDuration));
  rewardAnim->Show();
  co_await PauseBetweenRows();
  co_await CountRow(rewardTxt, ShowNumber, totalReward, CountStep(totalReward, CoinsPerFrame, rewardAnimDuration));
  bonusAnim->Show();
  co_await PauseBetweenRows();
  co_await CountRow(bonusTxt, ShowNumber, totalBonus, CountStep(totalBonus, CoinsPerFrame, bonusAnimDuration));
  hiscoreAnim->Show();
  co_await PauseBetweenRows();
}

// A total of 60 with a step of 25 shows 0, 25, 50 and then 60. The body runs at least once, so a
// total of 0 still gives one tick, and the last line puts the exact total on the label even after
// a skip.
Routine ResultScreenManager::CountRow(Ref<ui::Text> label, ShowValue show, int total, int step) {
  int value = 0, frame = 0;
  do {
    show(label, value);
    // The saturated sum keeps a total near the int limit from overflowing before it is capped.
    value = std::min(SaturatedSum(value, step), total);
    // Ticks come on frames 0, 5, 10 and so on, at pitches 1, 1.01 and 1.02. Each row starts again
    // at 1.
    if (frame % FramesPerTick == 0) countUp.Tick(1 + PitchRisePerTick * (frame / FramesPerTick));
    ++frame;
    co_await NextFrame{};
    countUp.WatchForSkip();
  } while (!countUp.skip && value < total);
  show(label, total);
}

Routine ResultScreenManager::PauseBetweenRows() {
  if (!countUp.skip) co_await Seconds{PauseAfterRow};
}

// A hold left from the run is ignored until one check finds nothing held; from then on a touch or
// key held at a check sets skip. Skip is not cleared here, so letting go does not bring the
// counting back.
void ResultScreenManager::CountUp::WatchForSkip() {
  if (!IsAnythingHeld()) {
    waitsForRelease = false;
  } else if (!waitsForRelease) {
    skip = true;
  }
}

void ResultScreenManager::CountUp::Tick(float pitch) {
  Vibration::PlayMediumVibe(true);
  // Two clips take turns, and the turn carries over from row to row.
  SfxManager::Instance()->PlaySound(tickMark ? Clip::resultPageTick : Clip::resultPageTick2, 1, pitch, 0, false);
  tickMark = !tickMark;
}

void ResultScreenManager::ShowStars() {
  const int reached = FinishFlag2D::ReachedStars;
  LevelSelectController::Instance()->SetReachedStars(reached);
  for (int star = 0; star < std::ssize(starsAnims); ++star) {
    // With 2 stars reached, objects 0 and 1 are switched on and the others off. There must be an
    // object for each animation, since at() throws otherwise.
    starsReachedObjects.at(star)->SetActive(star < reached);
    starsAnims[star]->Enable();
  }
}

// A first unlock shows the next-level button alone. Otherwise Get is shown before the video and
// Continue after it, with the second next-level button beside them if the level was finished.
void ResultScreenManager::ShowExitButtons() {
  if (firstTimeLevelUnlocked) UpdateNextLevelButton();
  Slide(nextLevelAnim, firstTimeLevelUnlocked);
  Slide(getButtonAnim, !firstTimeLevelUnlocked && !videoAdWasUsed);
  Slide(continueButtonAnim, !firstTimeLevelUnlocked && videoAdWasUsed);
  Slide(nextLevel2Anim, !firstTimeLevelUnlocked && finishedLevel);
}

void ResultScreenManager::UpdateNextLevelButton() {
  const LevelSelectController& levels = *LevelSelectController::Instance();
  // One picture of the level atlas is shown here, so it comes alone rather than with all the others.
  const Sprite* next = levels.GetNextLevelSprite();
  nextLevelImage->sprite = next ? Sprite::FindAlone(next->name) : nullptr;
  const bool comingSoon = levels.ItsLastAvailableLevel();
  // A localised label takes a key and translates it; a plain text gets the English words.
  if (auto* label = dynamic_cast<Halvory::UI::Label*>(nextLevelTxt.Get())) {
    label->SetText(comingSoon ? comingSoonLabelKey : goLabelKey);
  } else {
    ShowText(nextLevelTxt, comingSoon ? "COMING\nSOON" : "GO");
  }
}

// Serves each show after the first. With the video used, its reward takes the place of the offer;
// after a cancelled one, the offer comes back with Get.
void ResultScreenManager::ReturnFromVideo() {
  ShowExitButtons();
  multiplierContentAnim->Show();
  Slide(videoButtonAnim, !videoAdWasUsed);
  Slide(videoAdRewardAnim, videoAdWasUsed);
  PlaySlide();
}

// The buttons.

void ResultScreenManager::AddResultCoins() {
  // What still arrived after the board opened, such as a drift that the run's end cut short, is paid too.
  reward.totalGetReward = SaturatedSum(totalReward, totalBonus);
  reward.AddResultCoins(EventType::RESULT_GET, false);
}

void ResultScreenManager::ButtonGet() {
  OnResultPageClosedEvent.Raise();
  PlayClick();
  // Paid before the restart, while this run's totals are still at hand.
  AddResultCoins();
  GameManager::Instance()->PrepareRateMeOrInterstitial();
  GameManager::Instance()->RestartLevel();
}

// Pays nothing, because this button appears only once the video was used and AddVideoReward does
// the paying.
void ResultScreenManager::ButtonContinue() {
  OnResultPageClosedEvent.Raise();
  PlayClick();
  GameManager::Instance()->PrepareRateMeOrInterstitial();
  // Cleared after the call above, so a value which that call may have left in the flag does not
  // reach the restart.
  QFPluginsBinding::showInterstitialAd = false;
  GameManager::Instance()->RestartLevel();
}

// Pays like Get but does not raise OnResultPageClosedEvent.
void ResultScreenManager::ButtonNextLevel() {
  PlayClick();
  AddResultCoins();
  LevelSelectController& levels = *LevelSelectController::Instance();
  // The selection has to move on before RestartLevel, so that the restart finds the next level
  // chosen.
  levels.SetCurrentLevel(levels.CurrentSelectedLevelIndex() + 1);
  QFPluginsBinding::showInterstitialAd = false;
  GameManager::Instance()->RestartLevel();
}

void ResultScreenManager::ButtonVideoAd() {
  // Otherwise the count-up would go on and slide in the exit buttons during the needle's stop or
  // the video.
  StopRoutine(BoardAnimationName);
  PlayClick();
  MultiplierIndicator& needle = *MultiplierIndicator::Instance();
  // Without a needle there is no pick to show, so the video starts at once with the multiplier
  // drawn in OpenBoard.
  if (needle.MultiplierTypeID() < 1) return ButtonVideoAdAction();

  needle.StopCounter(true);
  // Brings in coins that arrived after the board opened, so they are multiplied too.
  reward.totalGetReward = SaturatedSum(totalReward, totalBonus);
  // Read after StopCounter, when the slot can no longer change.
  reward.SetVideoMultiplier(needle.GetCurrentMultiplier());
  // Leaves 1.25 seconds for the pick's animation; StopCounter has blocked the input meanwhile.
  InvokeAfter(PauseAfterNeedleStops, [this] { ButtonVideoAdAction(); });
}

void ResultScreenManager::ButtonVideoAdAction() {
  // Set before the video is asked for, so a failure reported during that very call can still reset
  // it.
  videoAdWasUsed = true;
  QFPluginsBinding::Instance()->ShowVideo(BonusType::result_page_multiplier);
}

void ResultScreenManager::AddVideoReward() {
  // Puts the needle at rest with its pick animation, which also blocks the input; the next call
  // lifts the block so that the player can leave.
  MultiplierIndicator::Instance()->StopCounter(true);
  MultiplierIndicator::Instance()->DisableInputBlockers();
  multiplierContentAnim->Show();
  videoButtonAnim->Hide();
  reward.AddCoinsForVideo(EventType::RESULT_MULTIPLIER, true);
}

void ResultScreenManager::VideoAdCancelOrFail() {
  // If another board is up, these parts stay hidden until ReturnFromVideo brings them in.
  if (BoardManager::Instance()->CurrentBoardIs(Board::resultPage)) {
    multiplierContentAnim->Show();
    videoButtonAnim->Show();
  }
  // Makes Get and the video offer available again. StartCounter then sets the needle moving and
  // unblocks the input for another try.
  videoAdWasUsed = false;
  MultiplierIndicator::Instance()->StartCounter();
}

}  // namespace game
