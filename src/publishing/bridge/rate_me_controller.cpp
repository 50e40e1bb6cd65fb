/*
 * Loads the prompt's rules from remote values, works out from the run count whether a prompt is
 * due, and drives the rating board and its buttons. Start-up loads the rules at once if the bridge
 * is ready, otherwise on its initialization event. A prompt armed through the static flag opens
 * shortly after the scene starts; CanShowRateMe is not consulted there, so whoever sets the flag
 * decides. The stored rated mark, set by two of the three buttons, makes CanShowRateMe refuse from
 * then on.
 */
#include "publishing/bridge/rate_me_controller.h"

#include "engine/platform/settings.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/game_manager.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/bridge/remote_value_controller.h"

namespace game {
namespace {

using Remote = Utils::RemoteValueController;

constexpr const char* RATE_ENABLED = "_GAME_RATE_ME_ENABLED";
constexpr const char* SHOW_WITH_STARS = "_GAME_RATE_ME_WITH_STARS";
constexpr const char* FIRST_ATTEMPT_INTERVAL = "_GAME_RATE_ME_FIRST_ATTEMPT";
constexpr const char* SHOW_ATTEMPT_INTERVAL = "_GAME_RATE_ME_ATTEMPT_INTERVAL";
constexpr const char* RatedKey = "rated";
constexpr int Never = -1;
constexpr double SecondsBeforePrompt = 0.12;

// A missing value leaves the rule as it is; one that is unreadable switches it off.
void ReadRule(const char* key, bool& rule) {
  // The text is upper-cased first, so "true" and "True" also switch the rule on, while "1" or a
  // padded " true" switches it off.
  if (const std::string text = Remote::GetParameter(key, "", true); !text.empty()) rule = text == "TRUE";
}

void ReadRule(const char* key, int& rule) {
  // The presence test keeps a missing value from overwriting the rule with Never; a value that is
  // present but no integer does become Never.
  if (!Remote::GetParameter(key).empty()) rule = Remote::GetParameter(key, Never);
}

void PlayClick() { SfxManager::Instance()->PlaySound(ClipType::buttonDown); }

}  // namespace

bool RateMeController::Rated() { return engine::Settings::GetInt(RatedKey) == 1; }

void RateMeController::SetRated(bool rated) { engine::Settings::SetBool(RatedKey, rated); }

void RateMeController::OnStart() {
  BoardManager::Instance()->OnBoardShow.Add(this, &RateMeController::HandleBoardShow);
  if (QFPluginsBinding::IsReady) {
    Init();
  } else {
    QFPluginsBinding::InitializationEvent.Add(this, &RateMeController::Init);
  }
  StartRoutine(ShowIfArmed());
}

void RateMeController::OnDisable() {
  if (auto* boards = BoardManager::Instance()) boards->OnBoardShow.Remove(this);
  QFPluginsBinding::InitializationEvent.Remove(this);
}

engine::Routine RateMeController::ShowIfArmed() {
  co_await engine::RealSeconds{SecondsBeforePrompt};
  // Clearing the flag while reading it makes one arming open the board once, although the static
  // flag outlives the scene.
  if (std::exchange(showRateMeAtSceneReload, false)) ShowRateMeBoard();
}

void RateMeController::Init() {
  ReadRule(RATE_ENABLED, ENABLE_RATE_ME);
  ReadRule(SHOW_WITH_STARS, SHOW_RATE_POPUP_WITH_STARS);
  ReadRule(FIRST_ATTEMPT_INTERVAL, FIRST_RATE_ME_POPUP_ATTEMPT);
  ReadRule(SHOW_ATTEMPT_INTERVAL, RATE_ME_POPUP_ATTEMPT_INTERVAL);
}

bool RateMeController::CanShowRateMe() const {
  if (!ENABLE_RATE_ME || QFPluginsBinding::isInReview || Rated() || FIRST_RATE_ME_POPUP_ATTEMPT == Never) return false;
  // With a first run of 3 and an interval of 5, runs 3, 8 and 13 qualify: run 8 gives 5, and 5 % 5
  // is 0. The 64-bit subtraction cannot overflow, however extreme the remote value.
  const int64_t runsSinceFirst = int64_t{GameManager::AttemptsCounter()} - FIRST_RATE_ME_POPUP_ATTEMPT;
  if (runsSinceFirst <= 0) return runsSinceFirst == 0;
  // The test for a positive interval also keeps the remainder from dividing by zero.
  return RATE_ME_POPUP_ATTEMPT_INTERVAL > 0 && runsSinceFirst % RATE_ME_POPUP_ATTEMPT_INTERVAL == 0;
}

void RateMeController::ShowRateMeBoard() {
  // Must be read before ShowBoard makes the rating board the current one.
  boardToBack = BoardManager::Instance()->CurrentBoard();
  BoardManager::Instance()->ShowBoard(Board::rateMe);
}

void RateMeController::HideRateMeBoard() {
  // Returning to rateMe would only reopen the prompt, so both of these boards give way to the play
  // menu.
  if (boardToBack == Board::waitForPM || boardToBack == Board::rateMe) boardToBack = Board::playMenu;
  BoardManager::Instance()->ShowBoard(boardToBack);
}

void RateMeController::HandleBoardShow(Board board) {
  if (board == Board::rateMe) ShowBoard();
}

void RateMeController::ShowBoard() {
  SetActive(rateMeWithStars, SHOW_RATE_POPUP_WITH_STARS);
  SetActive(rateMeWithoutStars, !SHOW_RATE_POPUP_WITH_STARS);
}

void RateMeController::ButtonRateUs() {
  PlayClick();
  QFPluginsBinding::Instance()->DisplayAppReviewPage();
  HideRateMeBoard();
  // The mark follows the click, whether or not the player goes on to leave a review.
  SetRated(true);
}

void RateMeController::ButtonLater() {
  PlayClick();
  HideRateMeBoard();
}

void RateMeController::ButtonClose() {
  ButtonLater();
  SetRated(true);
}

}  // namespace game
