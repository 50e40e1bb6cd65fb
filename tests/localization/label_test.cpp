/*
 * Puts labels on a canvas and checks the string, font and size they end up with. A label's text
 * passes through translation, parameters and letter case, then through fitting to its rectangle,
 * with wrapping where allowed. A change of language repeats this for active labels. The console
 * captured by the setup shows how bad input is reported.
 */
#include "localization/label.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "localization/font_utility.h"
#include "localization/ignore_label_parameters.h"
#include "localization/localization_setup.h"
#include "localization/set_text_parameter.h"
#include "support/frames.h"

using namespace engine;
using Halvory::Localization::WrapMode;
using Halvory::UI::Label;
using Halvory::Utility::FontUtility;
using Halvory::Utility::TextCaseFormat;
using Utils::Localizations::SetTextParameter;

namespace {

// The localization setup is a base, so it is complete before the members look up the font and
// create the canvas.
struct LabelTest : testing::Test, test::LocalizationSetup {
  Label& AddLabel(Vec2 size = {1000, 200}) {
    auto& label =
        ui::AnchoredRect::Create("Label", canvas, ui::Placement::At(Vec2(0.5f), {}, size)).Object().Add<Label>();
    label.SetFont(display);
    label.SetFontSize(60);
    return label;
  }

  const Font* display = Font::Find("Display");
  SceneObject& canvas = ui::Canvas::Create("Canvas").Object();
};

TEST_F(LabelTest, FollowsTheLanguageAndFallsBackToTheDefaultFont) {
  Label& label = AddLabel();
  Label& hidden = AddLabel();
  label.SetCaseFormat(TextCaseFormat::UpperCase);
  label.SetText("level_id", "7");
  hidden.SetText("go");
  // An inactive label misses the language changes below and keeps "Go". It catches up when it is
  // activated again.
  hidden.Object().SetActive(false);
  // A destroyed label must not be reached by the later notifications.
  AddLabel().Object().Destroy();
  test::RunFrames();
  EXPECT_EQ(label.String(), "LEVEL 7");

  Service().SetActiveLanguage("Japanese");
  EXPECT_EQ(label.String(), "ステージ 7");
  EXPECT_EQ(label.Font(), FontUtility::DefaultFont());

  Service().SetActiveLanguage("Turkish");
  label.SetText("language");
  // Upper case follows the language: Turkish turns i into a dotted capital İ.
  EXPECT_EQ(label.String(), "DİL");
  // The fallback to the default font under Japanese was temporary, so the label's own font
  // returns.
  EXPECT_EQ(label.Font(), display);
  EXPECT_EQ(hidden.String(), "Go");
  hidden.Object().SetActive(true);
  EXPECT_EQ(hidden.String(), "Haydi");
}

TEST_F(LabelTest, LiteralKeepsItsFontUnlessAGlyphIsMissing) {
  Service().SetActiveLanguage("Thai");
  Label& label = AddLabel();
  // Digits exist in the label's font, so a literal keeps it even under Thai until the switch below
  // asks for the language's font.
  label.SetContent(1250);
  EXPECT_EQ(label.Font(), display);
  EXPECT_EQ(label.Content<int>(), 1250);
  label.SetUseLanguageFontForNonLocalized(true);
  EXPECT_EQ(label.Font(), FontUtility::DefaultFont());

  Label& other = AddLabel();
  other.SetString("ไทย");
  EXPECT_EQ(other.Font(), FontUtility::DefaultFont());
  EXPECT_EQ(console.Count("Unsupported character ไ (3652) in text \"ไทย\""), 1);
  // Content that isn't a number reads as 0.
  EXPECT_EQ(other.Content<int>(), 0);
}

TEST_F(LabelTest, KeepsParametersThatACallDoesNotReach) {
  Label& label = AddLabel();
  label.SetText("distance_counter");
  EXPECT_EQ(label.String(), "{0}m");
  label.SetTextDirectly("{0}|{1}|{2}", "a", "b", "c");
  // Only the first parameter is replaced; "b" and "c" stay. Setting index 4 afterwards fills the
  // gap at 3 with an empty string.
  label.SetParameters("x");
  EXPECT_EQ(label.String(), "x|b|c");
  label.SetParameter(4, "e");
  EXPECT_EQ(*label.Parameters(), (std::vector<std::string>{"x", "b", "c", "", "e"}));
  EXPECT_THROW(label.SetParameter(-1, "z"), Halvory::ArgumentError);
}

TEST_F(LabelTest, ShowsBadInputAsWellAsItCan) {
  Label& label = AddLabel();
  label.SetText("target_counter", "1");
  // With one of two parameters missing, the pattern is shown whole and not half filled.
  EXPECT_EQ(label.String(), "TARGET {0}/{1}");
  label.SetTextDirectly("open {0");
  EXPECT_EQ(label.String(), "open {0");
  EXPECT_EQ(console.Count("Incorrect parameters count (1) in label using translated string key \"target_counter\""), 2);
  // FF can't begin a character, and E2 82 is one cut short. Each becomes a single replacement
  // character, so three bytes yield two.
  label.SetTextDirectly("a\xFF\xE2\x82");
  EXPECT_EQ(label.String(), "a\uFFFD\uFFFD");
  // The cast selects the overload for C strings. A null key shows nothing and logs one message.
  label.SetText(static_cast<const char*>(nullptr));
  EXPECT_EQ(label.String(), "");
  EXPECT_EQ(label.FontSize(), 60);
  EXPECT_EQ(console.Count("Setting null reference as a key."), 1);
}

TEST_F(LabelTest, ShrinksOrWrapsToFitAndFollowsItsRectangle) {
  const int word = display->Advance("jump", 60), space = display->Advance(" ", 60);
  // Exactly two words and a space fit at size 60. Six words on one line need 6 * word + 5 * space,
  // so the size shrinks by the ratio of the two widths.
  const auto room = static_cast<float>(word + space + word);
  Label& label = AddLabel({room, 400});
  label.SetTextDirectly("jump   jump jump jump jump jump");
  // Runs of spaces are reduced to one before measuring.
  EXPECT_EQ(label.String(), "jump jump jump jump jump jump");
  EXPECT_EQ(label.FontSize(), static_cast<int>(60 * room / static_cast<float>(6 * word + 5 * space)));
  EXPECT_LE(label.Layout().Width(), room);

  label.SetWrapping(WrapMode::Allowed);
  // With wrapping, two words a line fit at full size, so nothing has to shrink.
  EXPECT_EQ(label.String(), "jump jump\njump jump\njump jump");
  EXPECT_EQ(label.FontSize(), 60);

  label.SetMaxWrapLines(2);
  // Two lines must hold three words each, which is wider than the room, and the size drops again.
  EXPECT_EQ(label.String(), "jump jump jump\njump jump jump");
  EXPECT_LT(label.FontSize(), 60);

  // Now the height is the limit: 33 units allow one line at a size of about 30.
  label.Area().SetSize({2000, 33});
  EXPECT_EQ(label.Layout().Lines().size(), 1u);
  EXPECT_NEAR(label.FontSize(), 30, 1);
}

TEST_F(LabelTest, BreaksAfterIdeographicCommasWithoutAddingSpaces) {
  Label& label = AddLabel({480, 400});
  label.SetWrapping(WrapMode::Allowed);
  label.SetTextDirectly("草原、港口、高速公路。");
  // The break falls after a comma, without a space in the text to mark it.
  EXPECT_EQ(label.String(), "草原、港口、\n高速公路。");
}

TEST_F(LabelTest, WrapsArabicInReadingOrderAndThenTurnsEachLine) {
  Label& label = AddLabel({200, 400});
  label.SetWrapping(WrapMode::Allowed);
  label.SetTextDirectly("\u0628\u0627\u0628 12\n34 \u062F");
  // Lines are settled in reading order first, so 12 stays on the first line and 34 on the second.
  // Only then is each one reversed, with its letters joined and a right-to-left mark at its end.
  EXPECT_EQ(label.String(), "12 \uFE8F\uFE8E\uFE91\u200F\n\uFEA9 34\u200F");
}

TEST_F(LabelTest, SizeFitterGivesItRoomForItsFullSize) {
  Label& label = AddLabel({10, 10});
  auto& fitter = label.Object().Add<ui::SizeFitter>();
  // The fitter enlarges the 10 by 10 rectangle to the text, which would otherwise shrink to fit
  // it.
  fitter.fitWidth = fitter.fitHeight = true;
  label.SetText("next_level");
  test::RunFrames(2);
  EXPECT_EQ(label.FontSize(), 60);
}

TEST_F(LabelTest, TakesANumberAsItsParameterExceptInIgnoredLanguages) {
  Label& label = AddLabel();
  label.SetText("earned");
  SetTextParameter::ClearValueTxt(label);
  EXPECT_EQ(label.String(), "");
  // The label has a key, so its translation supplies the words and the prefix goes unused. The
  // plain text at the end has none and shows prefix, value and suffix.
  SetTextParameter::SetValueTxt(label, 40, "EARNED: ");
  EXPECT_EQ(label.String(), "Earned: 40");

  label.Object().Add<Utils::Localizations::IgnoreLabelParameters>().ignoreLanguages = {"Dutch"};
  Service().SetActiveLanguage("Dutch");
  // An ignored language shows the bare placeholder, but the 40 is kept and returns with German.
  EXPECT_EQ(label.String(), "Verdiend: {0}");
  Service().SetActiveLanguage("German");
  EXPECT_EQ(label.String(), "Verdient: 40");

  // What the game sets in an ignored language is kept for the others, and the next ignored one again shows none.
  Service().SetActiveLanguage("Dutch");
  SetTextParameter::SetValueTxt(label, 55);
  Service().SetActiveLanguage("German");
  EXPECT_EQ(label.String(), "Verdient: 55");
  Service().SetActiveLanguage("Dutch");
  EXPECT_EQ(label.String(), "Verdiend: {0}");

  auto& plain = canvas.AddChild("Plain").Add<ui::Text>();
  SetTextParameter::SetValueTxt(plain, 40, "EARNED: ", "!");
  EXPECT_EQ(plain.String(), "EARNED: 40!");
}

}  // namespace
