/*
 * Builds the board on which the player picks a language. BuildEntry describes one list entry, and
 * the panel receives a single instance of it as the origin for its buttons. The entry hands its
 * button, title and selection mark to LanguageButton through fields.
 */
#include "content/boards/language_board.h"

#include "content/boards/shell.h"
#include "content/theme/theme.h"
#include "game/flow/language_button.h"
#include "game/flow/languages_panel.h"
#include "localization/font_utility.h"

namespace content {

using namespace engine;
using namespace theme;
using namespace UI::Languages;

namespace {

/// The entry's own object is the button, since it takes the language's name.
void BuildEntry(SceneObject& entry) {
  ui::AnchoredRect::Of(entry).Place(Sized(490, 140));
  SceneObject& slide = SlideWithin(entry, From::right).Object();
  auto& language = entry.Add<LanguageButton>();
  language.button = MakeButton(entry, slide, tones::Paper);
  SceneObject& face = FaceOf(*language.button);

  // The mint box covers the whole face and is made before the title, so the name is drawn over it.
  // The check mark is its child and is switched with it.
  ui::Image& selected = RoundBox(face, Fill(), Mint, 32);
  Icon(selected.Object(), "check", Right(24, 34, 84, 84));
  language.toggle = selected.Object();

  Label& title = Paragraph(face, {}, Fill(36, 10, 36, 10), 54, Ink);
  // The title keeps the default font whatever language is current, and stays on one line.
  title.SetFont(Halvory::Utility::FontUtility::DefaultFont());
  title.SetWrapping(Halvory::Localization::WrapMode::NotAllowed);
  language.title = title;
  language.toUpper = false;
}

}  // namespace

void BuildLanguageBoard(Shell& shell) {
  const BoardBuilder board = shell.NewBoard(game::Board::languages);
  const BoardBuilder::List list = board.ScrollingList("language", 2);

  auto& panel = board.Root().Add<LanguagesPanel>();
  panel.originButton = SceneObject::Instantiate(BuildEntry, &list.entries).Get<LanguageButton>();
  // The speed eases from 1.6 at 0 down to 0.8 at 24; halfway, at 12, it is 1.2.
  panel.guiSpeedCurve = Curve::EaseInOut(0, 1.6f, 24, 0.8f);
  panel.showOnFirstLaunch = true;
  list.back.Clicked.Add(&panel, &LanguagesPanel::ClickedButtonBack);
}

}  // namespace content
