/*
 * Compares the strings that localized texts end up with, alone, behind a scene component and
 * inside a dialog's content. A fixture registers the localization types and captures the console
 * for three of the tests, while the first takes the bare framework. The expected values are real
 * translations, so a changed wording breaks them too.
 */
#include "localization/localized_text.h"

#include <gtest/gtest.h>

#include "localization/localization_setup.h"
#include "localization/localized_text_setter.h"
#include "localization/message_dialog_content.h"
#include "support/frames.h"

using namespace Halvory::Localization;

namespace {

struct LocalizedTextTest : testing::Test, test::LocalizationSetup {};

TEST(LocalizedText, IsItsKeyWithoutAService) {
  const test::FrameworkSetup framework;
  EXPECT_EQ(LocalizedText("ok").Value(), "ok");
}

// Batches nest: ending the inner one raises nothing, and the outer end raises ValueUpdated a
// single time. Parameter 0 is raw and stays "go", parameter 2 is a key and becomes "Go", and the
// unset parameter 1 leaves an empty place.
TEST_F(LocalizedTextTest, BatchEditWorksTheValueOutOnce) {
  LocalizedText text("{0}|{1}|{2}", false);
  int updates = 0;
  text.ValueUpdated.AddPermanent([&] { ++updates; });
  text.BeginBatchEdit();
  text.SetLocalizedStringParameter(2, "go");
  text.BeginBatchEdit();
  text.SetRawStringParameter(0, "go");
  text.EndBatchEdit();
  EXPECT_EQ(updates, 0);
  text.EndBatchEdit();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(text.ToString(), "go||Go");

  text.SetRawString("{3}");
  EXPECT_EQ(text.Value(), "{3}");
  EXPECT_EQ(console.Count("Incorrect parameters count (3) in LocalizedText"), 1);
}

TEST_F(LocalizedTextTest, SetterTakesOverALegacyKeyAndFollowsTheLanguageUntilDestroyed) {
  auto& setter = engine::SceneObject::Create("Setter").Add<Internal::LocalizedTextSetter>();
  setter.localizedStringKey = "back";
  std::string shown;
  setter.textChanged.AddPermanent([&](const std::string& text) { shown = text; });
  test::RunFrames();
  EXPECT_EQ(shown, "Back");
  Service().SetActiveLanguage("German");
  EXPECT_EQ(shown, "Zurück");

  // The switch to French comes after the destruction, so a listener left behind would overwrite
  // `shown`.
  setter.Object().Destroy();
  test::RunFrames();
  Service().SetActiveLanguage("French");
  EXPECT_EQ(shown, "Zurück");
}

TEST_F(LocalizedTextTest, DialogContentMigratesItsLegacyFields) {
  Halvory::UI::PredefinedWindows::MessageDialogContent content;
  content.title = "level_id";
  content.titleParams = {"go"};
  content.textContent.SetRawString("Kept");
  content.buttons = {"car_id", "cancel"};
  // The second button has no parameter list and must migrate all the same.
  content.buttonParams = {{"2"}};
  content.MigrateLegacyFields();

  EXPECT_EQ(content.titleContent.Value(), "Level go");
  EXPECT_EQ(content.textContent.Value(), "Kept");
  ASSERT_EQ(content.buttonsContent.size(), 2u);
  EXPECT_EQ(content.buttonsContent[0].Value(), "Car 2");
  EXPECT_EQ(content.buttonsContent[1].Value(), "Cancel");
  EXPECT_TRUE(content.title.empty() && content.titleParams.empty() && content.buttons.empty());
}

}  // namespace
