/*
 * Checks text handling that depends on language or encoding: finding cultures, letter case,
 * writing and reading numbers, UTF-8 conversion and the visual order of Arabic. Results are
 * compared with literal strings, so separators, signs and rounding must match exactly.
 */
#include "engine/text/culture.h"

#include <gtest/gtest.h>

#include "engine/text/bidi.h"
#include "engine/text/utf8.h"

using namespace engine;

namespace {

// An unknown name throws here, through the empty optional, instead of giving a default culture.
Culture Named(std::string_view name) { return Culture::Find(name).value(); }

TEST(Culture, IsFoundByTagOrLocaleName) {
  EXPECT_EQ(Named("de_DE.UTF-8"), Named("de-DE"));
  EXPECT_EQ(Named("de_DE@euro").Name(), "de-DE");
  EXPECT_EQ(Named("C.UTF-8"), Culture::Invariant());
  EXPECT_FALSE(Culture::Find("not a culture"));
  EXPECT_FALSE(Culture::Find("qq-QQ"));
}

TEST(Culture, LetterCaseFollowsTheLanguage) {
  EXPECT_EQ(Named("tr-TR").ToLower("Italian"), "ıtalian");
  EXPECT_EQ(Named("tr-TR").ToUpper("dil"), "DİL");
  EXPECT_EQ(Culture::Invariant().ToLower("Italian"), "italian");
  // A word written wholly in capitals keeps them.
  EXPECT_EQ(Named("ru-RU").ToTitle("новый РЕКОРД"), "Новый РЕКОРД");
}

TEST(Culture, FormatsNumbers) {
  const Culture english = Named("en-US"), german = Named("de-DE");
  // Edge cases among these: -0.2 rounds to 0 without a minus sign; 1.005 has no exact binary form
  // and is stored slightly lower, yet must give 1.01; Hindi groups three digits, then twos.
  const std::pair<std::string, std::string> cases[] = {
      {english.FormatGrouped(1234567.5), "1,234,568"},
      {english.FormatGrouped(-0.2), "0"},
      {german.FormatGrouped(-1250, 1), "-1.250,0"},
      {Named("fr-FR").FormatGrouped(1250), "1\u00A0250"},
      {Named("hi-IN").FormatGrouped(1234567), "12,34,567"},
      {Named("ar-SA").FormatGrouped(-1250), "-1,250"},
      {english.FormatDecimal(123.456, 0, 1), "123.5"},
      {english.FormatDecimal(2.5, 0, 2), "2.5"},
      {english.FormatDecimal(1.005, 0, 2), "1.01"},
      {english.FormatDecimal(0.05, 2, 2), "0.05"},
      {english.FormatPercent(0.5), "50.00%"},
      {Named("tr-TR").FormatPercent(0.125, 1), "%12,5"},
      {german.FormatGeneral(-12.3456789), "-12,34568"},
      {english.FormatGeneral(1e7), "1E+07"},
      {english.FormatGrouped(NAN), "NaN"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Culture, ParsesOnlyWholeNumbersOfItsOwnForm) {
  const Culture english = Named("en-US"), swedish = Named("sv-SE");
  EXPECT_EQ(english.ParseInt(" +42\n"), 42);
  EXPECT_EQ(english.ParseInt("-2147483648"), INT32_MIN);
  // Integers take no group separators, though floats do below. 2147483648 is one above the largest
  // 32-bit value.
  for (const char* text : {"", "-", "1,000", "1.0", "4 2", "2147483648", "0x10"})
    EXPECT_FALSE(english.ParseInt(text)) << text;

  EXPECT_EQ(english.ParseFloat("1,250.5e-1"), 125.05f);
  EXPECT_EQ(Named("de-DE").ParseFloat("1.250,5"), 1250.5f);
  // The round trip makes the parser accept the minus sign and decimal comma that the same culture
  // writes.
  EXPECT_EQ(swedish.ParseFloat(swedish.FormatGeneral(-0.000015)), -0.000015f);
  for (const char* text : {"", ".", "1e", "1.2.3", "nan", "1e99"}) EXPECT_FALSE(english.ParseFloat(text)) << text;
}

TEST(Utf8, ReplacesWhatIsNotValid) {
  EXPECT_EQ(utf8::Decode("a\xC3\xA9\xF0\x9F\x9A\x97"), U"aé\U0001F697");
  // FF gives one replacement, C0 AF one for each byte, and the cut-off sequence E2 82 a single
  // one.
  EXPECT_EQ(utf8::Decode("\xFFx\xC0\xAF\xE2\x82"), U"\uFFFDx\uFFFD\uFFFD\uFFFD");
  // D800 is half of a surrogate pair and has no UTF-8 form.
  EXPECT_EQ(utf8::Encode(char32_t{0xD800}), "\uFFFD");
}

// The first line runs from right to left, so the number moves to its left end with digits and
// brackets still readable, and the letters take their joined shapes in reverse. Line breaks stay
// where they were.
TEST(Bidi, JoinsAndReversesArabicButKeepsNumbersAndLinesInOrder) {
  // Beh, alef, beh; a bracketed number; and lam with alef, which fuse.
  EXPECT_EQ(bidi::LogicalToVisual("\u0628\u0627\u0628 (125)\r\n\u0644\u0627\nplain"),
            "(125) \uFE8F\uFE8E\uFE91\r\n\uFEFB\nplain");
}

}  // namespace
