/*
 * Holds each translation against the English one and against the fonts that draw it. The raw JSON
 * files tell which keys are missing or surplus, while the service supplies the strings for
 * comparing placeholders and glyphs. The second test does the glyph check for the texts of the
 * test ads. Both walk the same table of languages, so a language added there is covered at once.
 */
#include <gtest/gtest.h>

#include <set>

#include "desktop/plugins/overlays/test_ad_texts.h"
#include "engine/data/data.h"
#include "engine/data/files.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "localization/font_utility.h"
#include "localization/language.h"
#include "localization/localization_setup.h"

using namespace Halvory::Localization;
using engine::Culture;
using engine::Data;

namespace {

struct Translations : testing::Test, test::LocalizationSetup {};

/// The file as it is written: the build fills its gaps with English, which would hide them from this test.
Data SourceFileOf(const ILanguage& language) {
  const std::string path = TRANSLATIONS_FOLDER "/" + Culture::Invariant().ToLower(language.Name()) + ".json";
  return Data::Parse(engine::ReadFile(path).value_or(""), path);
}

// Collects what stands in braces, so "{0} of {1}" gives "{0}" and "{1}". A multiset ignores order,
// which a translation may change, but still notices a placeholder that is dropped or used twice.
std::multiset<std::string> Placeholders(const std::string& text) {
  std::multiset<std::string> found;
  for (size_t at = 0; (at = text.find('{', at)) != text.npos; ++at)
    found.insert(text.substr(at, text.find('}', at) - at + 1));
  return found;
}

TEST_F(Translations, EveryLanguageHasEveryKeyWithItsPlaceholdersAndGlyphs) {
  ASSERT_EQ(Service().GetAllLanguages().size(), Language::CultureInfos.size());
  const Data english = SourceFileOf(*Service().GetLanguage("English"));
  const engine::Font* defaultFont = Halvory::Utility::FontUtility::DefaultFont();

  for (const auto& [name, culture] : Language::CultureInfos) {
    SCOPED_TRACE(name);
    const ILanguage* language = Service().GetLanguage(name);
    ASSERT_TRUE(language);
    EXPECT_EQ(language->CultureInfo().Name(), culture);

    const Data source = SourceFileOf(*language);
    std::string missing, allText = language->TranslatedName();
    for (const std::string& key : english.Keys()) {
      // An absent key and an empty text count alike, and the names are gathered so that one
      // failure lists them all for the language.
      if (source.Get(key, "").empty()) missing += key + " ";
      const std::string text = Service().GetString(key, language);
      EXPECT_EQ(Placeholders(text), Placeholders(english[key].As<std::string>())) << key;
      allText += " " + text;
    }
    EXPECT_EQ(missing, "") << "keys without a translation";
    for (const std::string& key : source.Keys()) EXPECT_TRUE(english.Has(key)) << key << " is not an English key";

    // What is drawn may be in upper case, or in joined forms.
    Service().SetActiveLanguage(language);
    // The language has to be active by now, since neither this call nor the font validation is
    // told which one to use.
    const std::string drawn = Service().ApplyBiDi(allText + language->CultureInfo().ToUpper(allText));
    for (const engine::Font* font : {defaultFont, engine::Font::Find("Display"), engine::Font::Find("Body")}) {
      const engine::Font* used = Service().ValidateFontForCurrentLanguage(font);
      for (char32_t c : engine::utf8::Decode(drawn)) {
        EXPECT_TRUE(c == '\n' || used->HasCharacter(c)) << used->Name() << " lacks " << engine::utf8::Encode(c);
      }
    }
  }
  EXPECT_EQ(console.Count("Unsupported character"), 0);
}

TEST_F(Translations, TheTestAdNetworkWritesEveryLanguageOfTheGameInGlyphsItHas) {
  using desktop::TestAdTexts;
  const engine::Font* font = engine::Font::Find("Arial.ttf");
  ASSERT_TRUE(font);
  for (const auto& [name, culture] : Language::CultureInfos) {
    SCOPED_TRACE(name);
    const TestAdTexts& texts = TestAdTexts::In(name);
    // The headline must equal the default for English and differ for the others, so a language
    // that silently falls back to the default is caught.
    EXPECT_EQ(texts.headline == TestAdTexts{}.headline, name == "English");
    for (const std::string_view text :
         {texts.headline, texts.badge, texts.watchForReward, texts.closeForReward, texts.closeToGoOn}) {
      EXPECT_FALSE(text.empty());
      for (char32_t c : engine::utf8::Decode(text)) EXPECT_TRUE(font->HasCharacter(c)) << engine::utf8::Encode(c);
    }
  }
  EXPECT_EQ(TestAdTexts::In("Elvish").headline, TestAdTexts{}.headline);
}

}  // namespace
