/*
 * Configures the localization service with small JSON overlays and checks how it picks a language,
 * looks up and formats texts and tells observers of changes. The fixture gives each test a running
 * service and a captured console, since failed lookups usually return a fallback and log the
 * reason. ConfigureLocalization replaces the configuration, so it comes before the calls that
 * depend on it. The last tests need no service and cover a language's culture and the JSON form of
 * translations.
 */
#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "localization/configuration/translation_records.h"
#include "localization/font_utility.h"
#include "localization/i_language_change_observer.h"
#include "localization/language.h"
#include "localization/localization_setup.h"
#include "localization/localize_string.h"

using namespace Halvory;
using namespace Halvory::Localization;
using engine::Culture;
using Utils::Localizations::LocalizeString;

namespace {

struct LocalizationServiceTest : testing::Test, test::LocalizationSetup {};

struct Observer final : ILanguageChangeObserver {
  void OnRegisteredToLanguageChanges() override { registered = true; }
  void OnUnregisteredFromLanguageChanges() override { registered = false; }
  // Notifications must arrive through the overload that takes a language object, so a call with a
  // name fails the test.
  void OnLanguageChanged(const std::string&) override { ADD_FAILURE(); }
  void OnLanguageChanged(const ILanguage* language) override {
    heard += language->Name() + ";";
    // Runs inside the notification, which lets a test change the list of observers while it is
    // being walked.
    if (onChange) onChange();
  }

  bool registered = false;
  std::string heard;
  std::function<void()> onChange;
};

// One case of the start language: what the device reports, which settings are laid over the
// configuration, and the language that should become active.
struct Start {
  const char* name;
  const char* device;
  const char* node;
  const char* expected;
};

struct StartLanguage : LocalizationServiceTest, testing::WithParamInterface<Start> {};

TEST_P(StartLanguage, IsResolved) {
  // Set before configuring, because the start language is resolved from it.
  engine::Device::Current().language = GetParam().device;
  ConfigureLocalization(GetParam().node);
  EXPECT_EQ(Service().ActiveLanguage()->Name(), GetParam().expected);
  EXPECT_TRUE(Core::IsInitialized());
}

// A known device language wins unless the default is forced, and an unknown one leads to English.
// Entries under "languages" apply by position, English being first and Arabic second. So the
// fourth case renames both and finds "OldENGLISH" because its name contains the word in any case.
// The last withdraws English, leaving Arabic as the first on offer.
const Start Starts[] = {
    {"Device", "German", "", "German"},
    {"UnknownDevice", "Klingon", "", "English"},
    {"Forced", "German", R"("forceDefaultLanguage": true, "defaultLanguage": "Thai")", "Thai"},
    {"AnyEnglish", "Klingon",
     R"("defaultLanguage": "Elvish", "languages": [{"name": "Welsh"}, {"name": "OldENGLISH"}])", "OldENGLISH"},
    {"FirstOffered", "English", R"("languages": [{"isSupported": false}])", "Arabic"},
};
INSTANTIATE_TEST_SUITE_P(Localization, StartLanguage, testing::ValuesIn(Starts),
                         [](const auto& info) { return info.param.name; });

TEST_F(LocalizationServiceTest, LooksUpFormatsAndFallsBackToTheKey) {
  ConfigureLocalization(R"("languageTranslationsCollection": {"english": {"blank": "", "braces": "{{{0}}} {1}"}})");
  EXPECT_EQ(Service().GetString("go", "german"), "Los");
  EXPECT_EQ(Service().GetStringFormat("target_counter", {"3", "5"}), "TARGET 3/5");
  // Doubled braces stand for one literal brace, so "{{{0}}}" is an opening brace, the parameter
  // and a closing brace. With one argument {1} has no value, and this call throws.
  EXPECT_EQ(Service().GetStringFormat("braces", {"a", "b"}), "{a} b");
  EXPECT_THROW(Service().GetStringFormat("braces", {"a"}), FormatError);

  std::string text;
  // On failure the text is the key itself, with its placeholder left unfilled although a parameter
  // was given.
  EXPECT_FALSE(Service().TryGetStringFormat("no_{0}", text, {"1"}));
  EXPECT_EQ(text, "no_{0}");
  EXPECT_EQ(console.Count("Key 'no_{0}' not found in localization data for 'English'"), 1);
  EXPECT_EQ(Service().GetString("go", "Klingon"), "go");
  EXPECT_EQ(console.Count("Language passed to 'TryGetString' is null."), 1);

  // An unknown key comes back as it is, and only an empty one gives way to the default. In the
  // formatted call below, a blank translation also does.
  EXPECT_EQ(LocalizeString::GetLocalize("unknown", "Default"), "unknown");
  EXPECT_EQ(LocalizeString::GetLocalize("", "Default"), "Default");
  EXPECT_EQ(LocalizeString::GetStringFormat("blank", "{0}/{1}", {"3", "5"}), "3/5");
}

TEST_F(LocalizationServiceTest, DebugSwitchExplainsFailedLookups) {
  ConfigureLocalization(R"("returnDebugInfoInLocalizedStrings": true)");
  // With the switch on, the reason takes the place of the key that would otherwise be returned.
  EXPECT_EQ(Service().GetString(""), "key is empty");
  EXPECT_EQ(Service().GetString("x"), "key not found in lang English / x");
  EXPECT_EQ(Service().GetString("x", "Klingon"), "language is null / x");
}

TEST_F(LocalizationServiceTest, TurkishDeviceFindsLanguagesWithACapitalI) {
  Culture::SetCurrent(*Culture::Find("tr-TR"));
  EXPECT_EQ(Service().GetString("go", "Italian"), "Vai");
  EXPECT_EQ(Service().GetString("go", "INDONESIAN"), "Ayo");
}

TEST_F(LocalizationServiceTest, RefusesLanguagesThatAreNotOffered) {
  // The empty entry leaves the first language as it was, and the second withdraws Arabic.
  ConfigureLocalization(R"("languages": [{}, {"isSupported": false}])");
  EXPECT_EQ(Service().GetAllLanguageNames().size(), 23u);
  EXPECT_THROW(Service().SetActiveLanguage("Arabic"), ArgumentNullError);
  EXPECT_EQ(console.Count("Language `Arabic` is in config, but is unsupported."), 1);

  // It shares a name with a configured language but is another object, so it is refused and
  // English stays active.
  Language stranger;
  stranger.name = "German";
  Service().SetActiveLanguage(&stranger);
  EXPECT_EQ(console.Count("Attempting to set language 'German' but it is not defined in Config"), 1);
  EXPECT_EQ(Service().ActiveLanguage()->Name(), "English");
}

TEST_F(LocalizationServiceTest, ObserversMayComeAndGoDuringANotification) {
  Observer first, removed, added;
  // During the first change this observer removes itself and another, and adds a third. The
  // removed one must hear nothing any more, and the added one only the change after.
  first.onChange = [&] {
    Service().UnregisterILanguageChangeObserver(first);
    Service().UnregisterILanguageChangeObserver(removed);
    Service().RegisterILanguageChangeObserver(added);
  };
  // Registering twice has no further effect: the observer hears French once, and a single removal
  // ends it.
  for (Observer* observer : {&first, &first, &removed}) Service().RegisterILanguageChangeObserver(*observer);
  int raised = 0;
  Service().LanguageChanged.AddPermanent([&](const ILanguage*) { ++raised; });

  // English is already active and the second French changes nothing, so two of the four calls
  // notify.
  for (const char* language : {"English", "French", "French", "Thai"}) Service().SetActiveLanguage(language);
  EXPECT_EQ(first.heard, "French;");
  EXPECT_EQ(removed.heard, "");
  EXPECT_EQ(added.heard, "Thai;");
  EXPECT_EQ(raised, 2);

  // Shutting down also releases observers that are still registered.
  Core::Deinitialize();
  EXPECT_FALSE(added.registered);
}

TEST_F(LocalizationServiceTest, FontCheckSkipsPlaceholdersAndIsMadeOnce) {
  ConfigureLocalization(
      R"("languageTranslationsCollection": {"german": {"a": "{ก} {{x}} y}"}, "french": {"a": "{{ก}} }"}})");
  const engine::Font* display = engine::Font::Find("Display");
  // The Thai letter stands inside a placeholder, which is never shown, so the font needs no glyph
  // for it. The stray brace at the end is logged but doesn't fail the check.
  EXPECT_TRUE(Service().ValidateFont(display, "German"));
  EXPECT_EQ(console.Count("Incorrect curly brackets sequence in phrase '{ก} {{x}} y}'"), 1);
  EXPECT_FALSE(Service().ValidateFont(display, "French"));
  // The answer is remembered: the missing character is logged once for both calls.
  EXPECT_FALSE(Service().ValidateFont(display, "French"));
  EXPECT_EQ(console.Count("Incorrect curly brackets sequence in phrase '{{ก}} }'"), 0) << "the scan ends at the ก";
  EXPECT_FALSE(Service().ValidateFont(display, "Arabic")) << "excluded by the configuration, without a scan";
  EXPECT_EQ(console.Count("Unsupported character"), 1);
  EXPECT_THROW(Service().ValidateFont(nullptr, "German"), ArgumentError);
}

TEST_F(LocalizationServiceTest, OnlyTextsThatStartRightToLeftAreMarked) {
  // The Hebrew start makes the whole text right-to-left, so the number moves to the left and a
  // mark is added. The next text begins with a Latin letter and only has its Hebrew part turned.
  EXPECT_EQ(Service().ApplyBiDi("\u05D0\u05D1 12"), "12 \u05D1\u05D0\u200F");
  EXPECT_EQ(Service().ApplyBiDi("a \u05D0\u05D1"), "a \u05D1\u05D0");
}

TEST(Language, CultureComesFromItsFieldTheTableOrTheDevice) {
  Culture::SetCurrent(*Culture::Find("pl-PL"));
  // A culture named in the field wins, here Swedish over Norwegian. An empty field asks the table
  // by language name, and an absent one takes the current culture. Where neither field nor table
  // leads to a known culture, the name is empty.
  const std::tuple<const char*, std::optional<std::string>, const char*> cases[] = {
      {"Norwegian", "sv-SE", "sv-SE"},      {"Norwegian", "", "nb-NO"},
      {"Norwegian", std::nullopt, "pl-PL"}, {"Klingon", "", ""},
      {"German", "no such culture", ""},
  };
  for (const auto& [name, field, expected] : cases) {
    Language language;
    language.name = name;
    language.cultureInfoName = field;
    EXPECT_EQ(language.CultureInfo().Name(), expected);
  }
}

TEST(LanguageTranslationsCollection, IsWrittenAsATreeWithoutNamelessEntries) {
  Configuration::LanguageTranslationsCollection collection;
  // Language names are written in lower case. An entry without a key and a language without a name
  // are both left out.
  collection.languageTranslations = {
      {"Italian", {{"go", "Vai"}, {"", "x"}}}, {"", {{"go", "x"}}}, {"Thai", {{"a", "b"}}}};
  EXPECT_EQ(Json::SerializeToString(collection), R"({"italian":{"go":"Vai"},"thai":{"a":"b"}})");
}

}  // namespace
