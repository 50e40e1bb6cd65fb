/*
 * Builds a scene with boards, a scroll list and a LanguagesPanel, then checks the order of the
 * languages, the stored choice and the change between boards. LoadScene registers and loads the
 * scene, Show opens a board, and Click and IsMarked work on the entries by language name. Stored
 * settings and the localization have to be prepared before LoadScene, as the panel and the service
 * take them up from there. Loading again within a test plays the part of a second launch.
 */
#include "game/flow/languages_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/board_anim.h"
#include "game/flow/board_manager.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/language_button.h"
#include "localization/localization_setup.h"
#include "support/frames.h"

using namespace engine;
using game::Board;
using game::BoardManager;
using UI::Languages::LanguageButton;
using UI::Languages::LanguagesPanel;

namespace {

// Makes the template entry, with its title and mark already linked, that the panel receives as its
// origin button.
void BuildEntry(SceneObject& root) {
  root.Add<ui::Button>();
  auto& button = root.Add<LanguageButton>();
  button.title = &root.Add<ui::Text>();
  button.toggle = &root.AddChild("Mark");
}

struct LanguagesPanelTest : testing::Test, test::LocalizationSetup {
  void LoadScene(const std::function<void(LanguagesPanel&)>& configure = {}) {
    // The builder keeps its own copy of configure, so it does not depend on the caller's argument
    // when the scene is loaded.
    Scenes::Register("Languages", [this, configure] {
      SceneObject& root = ui::Canvas::Create("Canvas").Object();
      root.Add<game::SfxManager>();
      boards = &root.Add<BoardManager>();
      // Binding by reference fills each slot of the manager, so that any board can be shown.
      for (auto& board : boards->boards) board = &root.AddChild("Board").Add<game::BoardAnim>();
      list = &ui::ScrollView::Create("List", root, ui::Placement::Fill());
      list->content->SetSize({1080, 5000});
      auto& panel = root.Add<LanguagesPanel>();
      panel.originButton = SceneObject::Instantiate(BuildEntry, &list->content->Object()).Get<LanguageButton>();
      // Runs last, so a test can override what was set above.
      if (configure) configure(panel);
    });
    Scenes::Load("Languages");
    test::RunFrames(2);
  }

  void Show(Board board) {
    boards->ShowBoard(board);
    test::RunFrames();
  }

  const std::vector<SceneObject*>& Entries() const { return list->content->Object().Children(); }
  static SceneObject& Entry(std::string_view name) { return *Scenes::FindObject(name); }
  static bool IsMarked(std::string_view name) { return Entry(name).FindChild("Mark")->ActiveSelf(); }
  static void Click(std::string_view name) { Entry(name).Get<ui::Button>()->Clicked.Raise(); }

  Ref<BoardManager> boards;
  Ref<ui::ScrollView> list;
};

TEST_F(LanguagesPanelTest, ListsPreferredLanguagesFirstAndOneBeyondTheListLast) {
  LoadScene([](LanguagesPanel& panel) {
    panel.languageOrder = {"Thai", "Klingon", "German"};
    // Blank names fill the list up to 40, which puts Danish at index 40, far beyond the 24
    // entries. It must come last and not be lost.
    panel.languageOrder.resize(40);
    panel.languageOrder.push_back("Danish");
  });
  ASSERT_EQ(Entries().size(), 24u);
  EXPECT_EQ(Entries()[0]->Name(), "Thai");
  // Klingon matches no entry and English stands in its place at index 1, while German still gets
  // index 2.
  EXPECT_EQ(Entries()[1]->Name(), "English");
  EXPECT_EQ(Entries()[2]->Get<ui::Text>()->String(), "DEUTSCH");
  EXPECT_EQ(Entries().back()->Name(), "Danish");
  EXPECT_EQ(Settings::GetString("SelectedLanguage"), "English");
}

TEST_F(LanguagesPanelTest, ChoiceIsStoredAndReturnsToWhereThePlayerWas) {
  LoadScene();
  Show(Board::levelSelect);
  Show(Board::languages);
  EXPECT_TRUE(IsMarked("English"));
  Click("German");
  EXPECT_EQ(Service().ActiveLanguage()->Name(), "German");
  EXPECT_EQ(Settings::GetString("SelectedLanguage"), "German");
  EXPECT_TRUE(IsMarked("German") && !IsMarked("English"));
  EXPECT_EQ(boards->CurrentBoard(), Board::levelSelect);

  // Here the way back leads to the play menu, not to the board that was open before.
  Show(Board::offlineEarnings);
  Show(Board::languages);
  Click("French");
  EXPECT_EQ(boards->CurrentBoard(), Board::playMenu);
  // The language changes while the panel is hidden, so the stored choice must stay French.
  Service().SetActiveLanguage("Thai");
  EXPECT_EQ(Settings::GetString("SelectedLanguage"), "French") << "it listens only while it is shown";
}

TEST_F(LanguagesPanelTest, StoredChoiceBeatsTheDeviceAndIsScrolledToOnce) {
  Device::Current().language = "German";
  // The device says German, so Vietnamese can only have come from the stored setting.
  Settings::SetString("SelectedLanguage", "Vietnamese");
  LoadScene();
  EXPECT_EQ(Service().ActiveLanguage()->Name(), "Vietnamese");
  Show(Board::languages);
  EXPECT_NEAR(list->VerticalPosition(), 0, 1e-3f);
  // Moves the list as a player would. Showing the board again must not scroll back to the choice.
  list->SetVerticalPosition(0.5f);
  Show(Board::languages);
  EXPECT_NEAR(list->VerticalPosition(), 0.5f, 1e-3f);
}

TEST_F(LanguagesPanelTest, UnknownStoredChoiceLeavesTheOnlyLanguageActiveAtTheTop) {
  std::string languages = "{}";
  // The first language keeps its defaults and the other 23 are marked unsupported, so a single
  // entry is left.
  for (int other = 1; other < 24; ++other) languages += R"(, {"isSupported": false})";
  ConfigureLocalization("\"languages\": [" + languages + "]");
  Settings::SetString("SelectedLanguage", "Klingon");
  LoadScene();
  Show(Board::languages);
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_TRUE(IsMarked("English"));
  // 1 is the top of the list, and a lone entry must give exactly that.
  EXPECT_FLOAT_EQ(list->VerticalPosition(), 1);
}

TEST_F(LanguagesPanelTest, FollowsThePlayMenuOnTheFirstLaunchOnly) {
  // The first round is sent on from the play menu to the languages and leaves the flag at 1. The
  // setting outlives the second load, so the play menu then stays open.
  for (Board expected : {Board::languages, Board::playMenu}) {
    LoadScene([](LanguagesPanel& panel) { panel.showOnFirstLaunch = true; });
    Show(Board::playMenu);
    EXPECT_EQ(boards->CurrentBoard(), expected);
    EXPECT_EQ(Settings::GetInt("ChoosedLanguageOnLaunch"), 1);
  }
}

}  // namespace
