/*
 * Builds a button for each offered language, and ties the buttons, the localization service and
 * the stored setting together. A click makes the service change the language; its LanguageChanged
 * event, heard while the board is shown, stores the name and moves the mark. The ordered list and
 * the selected name are static, so a scene reload rebuilds the buttons from them without asking
 * the service again. Board events supply the rest: when to scroll, and which board to return to.
 */
#include "game/flow/languages_panel.h"

#include <algorithm>

#include "engine/platform/settings.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/core.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/board_anim.h"
#include "game/flow/board_manager.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/language_button.h"
#include "localization/i_localization_service.h"

namespace UI::Languages {

using engine::Settings;
using game::Board;
using game::BoardManager;
using Halvory::Core;

namespace {

void PlayButtonSound() {
  if (auto* sounds = game::SfxManager::Instance()) sounds->PlaySound(game::ClipType::buttonDown);
}

}  // namespace

bool LanguagesPanel::ChoosedLanguageOnLaunch() { return Settings::GetInt(WasShowedOnLaunchPrefsKey) == 1; }

void LanguagesPanel::SetChoosedLanguageOnLaunch(bool value) { Settings::SetBool(WasShowedOnLaunchPrefsKey, value); }

void LanguagesPanel::OnCreate() {
  SceneSingleton::OnCreate();
  // Runs once per process. The list is a reference, so the service's own list is reordered too,
  // and the copied pointers must stay valid across scene reloads.
  if (std::exchange(itsFirstLaunch, false)) {
    std::vector<const ILanguage*>& offered = Core::Localization()->GetAllLanguages();
    OrderLanguages(offered);
    coreLanguages = offered;
    ApplyStoredLanguage();
  }
  const auto selected = std::ranges::find(coreLanguages, selectedLanguage, &ILanguage::Name);
  if (selected != coreLanguages.end()) ShowSliderOnID = static_cast<int>(selected - coreLanguages.begin());
  BuildButtons();
  scrollRect = Object().GetInChildren<engine::ui::ScrollView>(engine::Include::Inactive);
}

void LanguagesPanel::OrderLanguages(std::vector<const ILanguage*>& languages) const {
  // With the order English, German, the list French, English, German becomes English, French,
  // German and then English, German, French. Going upward keeps the entries already placed where
  // they are. A language that is not offered is skipped but still uses up its position, and a
  // position past the end means last.
  for (size_t position = 0; position < languageOrder.size(); ++position) {
    const auto found = std::ranges::find(languages, languageOrder[position], &ILanguage::Name);
    if (found == languages.end()) continue;
    // The pointer is copied first because erase invalidates the iterator.
    const ILanguage* language = *found;
    languages.erase(found);
    languages.insert(languages.begin() + static_cast<ptrdiff_t>(std::min(position, languages.size())), language);
  }
}

void LanguagesPanel::ApplyStoredLanguage() {
  auto& localization = *Core::Localization();
  const bool isStored = Settings::Has(LanguagePrefsKey);
  if (const ILanguage* stored = isStored ? localization.GetLanguage(Settings::GetString(LanguagePrefsKey)) : nullptr) {
    localization.SetActiveLanguage(stored);
  }
  if (!localization.ActiveLanguage()) return;
  selectedLanguage = localization.ActiveLanguage()->Name();
  // A stored name that GetLanguage does not find is not overwritten here; the language that is
  // active anyway counts as selected.
  if (!isStored) Settings::SetString(LanguagePrefsKey, selectedLanguage);
}

void LanguagesPanel::BuildButtons() {
  engine::SceneObject& origin = originButton->Object();
  for (const ILanguage* language : coreLanguages) {
    // The template instance itself serves as the first entry, and Init then gives each copy its
    // own name and title.
    engine::SceneObject& entry = buttons.empty() ? origin : origin.Copy(origin.Parent());
    LanguageButton& button = *entry.Get<LanguageButton>();
    button.Init(language->Name(), language->TranslatedName());
    button.ClickedAction.Add(this, &LanguagesPanel::ButtonClicked);
    if (auto* slide = entry.Children().empty() ? nullptr : entry.Children().front()->Get<game::GuiRectAnim>()) {
      // The button is not in the list yet, so the size is its own index.
      slide->speed = guiSpeedCurve.Evaluate(static_cast<float>(buttons.size()));
    }
    buttons.emplace_back(&button);
  }
}

void LanguagesPanel::OnStart() {
  if (auto* board = Object().GetInParents<game::BoardAnim>()) board->RefreshAdditionalContent(false);
  if (auto* gameManager = game::GameManager::Instance())
    gameManager->OnGameInited.Add(this, &LanguagesPanel::GameInited);
  BoardManager::Instance()->OnBoardShow.Add(this, &LanguagesPanel::BoardShow);
  BoardManager::Instance()->OnBoardHide.Add(this, &LanguagesPanel::BoardHide);
}

bool LanguagesPanel::TakeFirstLaunchShowing() const {
  if (!showOnFirstLaunch || ChoosedLanguageOnLaunch()) return false;
  // Stored before the board is shown, because both GameInited and BoardShow ask, and only the
  // first of them may get true.
  SetChoosedLanguageOnLaunch(true);
  return true;
}

void LanguagesPanel::GameInited() {
  if (TakeFirstLaunchShowing()) BoardManager::Instance()->ShowBoard(Board::languages);
}

void LanguagesPanel::BoardShow(Board board) {
  if (board == Board::playMenu && TakeFirstLaunchShowing()) BoardManager::Instance()->ShowAsNextBoard(Board::languages);
  if (board != Board::languages) return;
  // The scroll clears the index, so later showings keep the player's position until a scene load
  // selects an entry again.
  if (ShowSliderOnID != -1) ScrollToSelection();
  Core::Localization()->LanguageChanged.Add(this, &LanguagesPanel::LanguageChanged);
  RefreshView();
}

void LanguagesPanel::ScrollToSelection() {
  // Position 1 is the first entry and 0 the last: index 1 of 5 gives 1 - 1/4 = 0.75. The minimum
  // of 1 prevents a division by zero when there is a single language.
  const auto lastIndex = static_cast<float>(std::max(std::ssize(coreLanguages) - 1, ptrdiff_t{1}));
  if (scrollRect) scrollRect->SetVerticalPosition(1 - static_cast<float>(ShowSliderOnID) / lastIndex);
  ShowSliderOnID = -1;
}

void LanguagesPanel::BoardHide(Board board) {
  const bool ignored = std::ranges::find(ignoreBoardToHide, board) != ignoreBoardToHide.end();
  // The board hidden last is taken as the one the player came from. After Board::rateMe, for
  // example, the way back leads to the play menu by default.
  boardToHide = ignored ? Board::playMenu : board;
  if (board == Board::languages) Core::Localization()->LanguageChanged.Remove(this);
}

void LanguagesPanel::ButtonClicked(const std::string&) {
  if (backOnClick) {
    // ClickedButtonBack plays the sound itself, so a click sounds once in either case.
    ClickedButtonBack();
  } else {
    PlayButtonSound();
  }
}

void LanguagesPanel::ClickedButtonBack() {
  PlayButtonSound();
  BoardManager::Instance()->ShowBoard(boardToHide);
}

void LanguagesPanel::LanguageChanged(const ILanguage* language) {
  selectedLanguage = language->Name();
  Settings::SetString(LanguagePrefsKey, selectedLanguage);
  RefreshView();
}

void LanguagesPanel::RefreshView() {
  for (const auto& button : buttons) button->RefreshButton(selectedLanguage);
}

}  // namespace UI::Languages
