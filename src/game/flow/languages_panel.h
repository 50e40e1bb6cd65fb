#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"

namespace engine::ui {
class ScrollView;
}
namespace Halvory::Localization {
class ILanguage;
}

namespace UI::Languages {

class LanguageButton;

/// The language board: lists the offered languages, keeps the player's choice from one launch to the next, and returns
/// to the board that the player came from. It applies the stored choice when it is created, so its object must be
/// active from the start of the scene.
class LanguagesPanel : public Utils::SceneSingleton<LanguagesPanel> {
 public:
  static constexpr const char* LanguagePrefsKey = "SelectedLanguage";
  static constexpr const char* WasShowedOnLaunchPrefsKey = "ChoosedLanguageOnLaunch";

  /// Whether the board has had its showing at the first launch.
  static bool ChoosedLanguageOnLaunch();
  static void SetChoosedLanguageOnLaunch(bool value);

  /// Leaves the board.
  void ClickedButtonBack();

  /// The entry to scroll to at the next showing, or -1.
  static inline int ShowSliderOnID = -1;

  /// The slide speed of each entry by its index.
  engine::Curve guiSpeedCurve = engine::Curve::EaseInOut(0, 0.7f, 10, 0.2f);
  /// The first entry, on the root of a template instance; the others are copies of it.
  engine::Ref<LanguageButton> originButton;
  /// Choosing a language also leaves the board.
  bool backOnClick = true;
  bool showOnFirstLaunch = false;
  /// Each of these languages is moved to the position that it has here.
  std::vector<std::string> languageOrder{"English"};
  /// Boards that are never returned to; the play menu takes their place.
  std::vector<game::Board> ignoreBoardToHide{game::Board::none, game::Board::offlineEarnings, game::Board::rateMe,
                                             game::Board::waitForPM, game::Board::languages};

 private:
  using ILanguage = Halvory::Localization::ILanguage;

  void OnCreate() override;
  void OnStart() override;

  void OrderLanguages(std::vector<const ILanguage*>& languages) const;
  static void ApplyStoredLanguage();
  void BuildButtons();
  /// True once per installation, if the board is to show itself at all.
  bool TakeFirstLaunchShowing() const;
  void ScrollToSelection();

  void GameInited();
  void BoardShow(game::Board board);
  void BoardHide(game::Board board);
  void ButtonClicked(const std::string& language);
  void LanguageChanged(const ILanguage* language);
  void RefreshView();

  static inline bool itsFirstLaunch = true;
  /// In display order.
  static inline std::vector<const ILanguage*> coreLanguages;
  static inline std::string selectedLanguage;

  std::vector<engine::Ref<LanguageButton>> buttons;
  /// The board to return to.
  game::Board boardToHide = game::Board::none;
  engine::Ref<engine::ui::ScrollView> scrollRect;
};

}  // namespace UI::Languages
