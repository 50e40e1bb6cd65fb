/*
 * Formats and parses numbers and changes letter case by the rules of a locale, with ICU supplying
 * the data. A Culture is just a pointer to a Rules record that is never freed, which is why copies
 * are cheap and comparing pointers is enough. Find creates one record per canonical tag under a
 * lock, and a record loads its number symbols once, when a number method first needs them. Writing
 * goes through Format, except for integers and the general form; reading goes through
 * NumberReader, which turns local notation into plain notation before converting it.
 */
#include "engine/text/culture.h"

#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include "engine/text/icu_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t NoBreakSpace = 0x00A0;
constexpr char32_t NarrowNoBreakSpace = 0x202F;
constexpr int MaxDecimals = 15;

// The defaults are the invariant culture's symbols, and they also stand when ICU cannot supply a
// locale's own.
struct NumberSymbols {
  std::string decimal = ".";
  std::string group = ",";
  std::string minus = "-";
  std::string percentPrefix;
  std::string percentSuffix = " %";
  int firstGroupSize = 3;
  int laterGroupSize = 3;
};

/// A symbol as any font can draw it: without direction marks, and with the common no-break space.
std::string PlainSymbol(const icu::UnicodeString& symbol) {
  std::string plain;
  // Format characters such as U+200E are dropped, and U+202F becomes U+00A0; every other character
  // is kept.
  for (char32_t c : utf8::Decode(FromIcu(symbol))) {
    if (u_charType(static_cast<UChar32>(c)) == U_FORMAT_CHAR) continue;
    utf8::Append(plain, c == NarrowNoBreakSpace ? NoBreakSpace : c);
  }
  return plain;
}

NumberSymbols LoadSymbols(icu::Locale locale) {
  NumberSymbols symbols;
  UErrorCode status = U_ZERO_ERROR;
  // Asks for the symbols that go with the digits 0 to 9, since a locale may pair other separators
  // with its native digits.
  locale.setKeywordValue("numbers", "latn", status);
  const std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(locale, status));
  const auto* format = dynamic_cast<const icu::DecimalFormat*>(percent.get());
  if (U_FAILURE(status) || !format) return symbols;

  using Symbols = icu::DecimalFormatSymbols;
  const Symbols& known = *format->getDecimalFormatSymbols();
  symbols.decimal = PlainSymbol(known.getSymbol(Symbols::kDecimalSeparatorSymbol));
  symbols.group = PlainSymbol(known.getSymbol(Symbols::kGroupingSeparatorSymbol));
  symbols.minus = PlainSymbol(known.getSymbol(Symbols::kMinusSignSymbol));
  icu::UnicodeString affix;
  symbols.percentPrefix = PlainSymbol(format->getPositivePrefix(affix));
  symbols.percentSuffix = PlainSymbol(format->getPositiveSuffix(affix));
  // A size of zero keeps the default of 3. Grouped steps by these sizes, so a zero step would
  // never end its loop.
  if (format->getGroupingSize() > 0) symbols.firstGroupSize = format->getGroupingSize();
  if (format->getSecondaryGroupingSize() > 0) symbols.laterGroupSize = format->getSecondaryGroupingSize();
  return symbols;
}

// Needed because ICU accepts any well-formed language tag, whether or not the language exists.
bool IsKnownLanguage(std::string_view language) {
  for (const char* const* known = icu::Locale::getISOLanguages(); *known; ++known) {
    if (language == *known) return true;
  }
  return false;
}

std::string NonFiniteText(double value, const NumberSymbols& symbols) {
  if (std::isnan(value)) return "NaN";
  return (value < 0 ? symbols.minus : "") + "Infinity";
}

// Works from the right, so an insertion never shifts the positions still to come. With sizes 3 and
// 2, "1234567" gets separators at 4 and then 2: "12,34,567".
std::string Grouped(std::string digits, const NumberSymbols& symbols) {
  for (int at = static_cast<int>(digits.size()) - symbols.firstGroupSize; at > 0; at -= symbols.laterGroupSize) {
    digits.insert(static_cast<size_t>(at), symbols.group);
  }
  return digits;
}

struct NumberStyle {
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  std::string_view prefix = {};
  std::string_view suffix = {};
};

// Scales the value to a whole number of its smallest decimal unit, rounds that, and cuts the
// digits in two again. For 1.005 with two decimals the units are 101, which splits into "1" and
// "01".
std::string Format(double value, const NumberStyle& style, const NumberSymbols& symbols) {
  const auto decimals = static_cast<size_t>(std::clamp(style.maxDecimals, 0, MaxDecimals));
  // The nudge makes 1.005, which is stored a hair too low, round as it reads.
  const double nudge = 1 + std::numeric_limits<double>::epsilon();
  const double scaled = std::abs(value) * std::pow(10.0, static_cast<double>(decimals));
  if (!std::isfinite(scaled)) return NonFiniteText(value, symbols);
  // The nudge grows with the value and would reach about a whole unit near 4.5e15, so large values
  // go without it.
  const double units = std::round(scaled < 1e14 ? scaled * nudge : scaled);

  // The largest double has max_exponent10 + 1 digits, so the fixed form always fits.
  char buffer[std::numeric_limits<double>::max_exponent10 + 2];
  std::string digits(buffer, std::to_chars(buffer, std::end(buffer), units, std::chars_format::fixed, 0).ptr);
  // Leaves at least one digit before the separator: 0.05 with two decimals is "5", padded to
  // "005", then split into "0" and "05".
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string fraction = digits.substr(digits.size() - decimals);
  digits.resize(digits.size() - decimals);
  while (std::ssize(fraction) > std::max(style.minDecimals, 0) && fraction.back() == '0') fraction.pop_back();

  // Looks at the rounded units too, so that -0.001 with two decimals gives "0.00" and not "-0.00".
  std::string text = value < 0 && units > 0 ? symbols.minus : "";
  text += style.prefix;
  text += style.grouped ? Grouped(digits, symbols) : digits;
  if (!fraction.empty()) text += symbols.decimal + fraction;
  return text += style.suffix;
}

/// Takes a number apart from left to right, and rewrites it in the form that `std::from_chars` reads.
class NumberReader {
 public:
  NumberReader(std::string_view text, const NumberSymbols& symbols) : symbols(symbols) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first != text.npos) rest = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  }

  // Consumes the token if it comes next and appends its plain form. An empty token is refused;
  // otherwise an empty group separator would keep ParseDouble's loop running for ever.
  bool Take(std::string_view token, std::string_view plainForm = {}) {
    if (token.empty() || !rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    plain += plainForm;
    return true;
  }

  // Takes one sign at most. A plus is consumed but not passed on, because from_chars does not
  // accept a leading one.
  void TakeSign() { Take(symbols.minus, "-") || Take("-", "-") || Take("+"); }

  bool TakeDigits() {
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    return Take(digits, digits);
  }

  // Where the group separator is a no-break space, an ordinary space, as typed on a keyboard,
  // counts as well.
  bool TakeGroupSeparator() { return Take(symbols.group) || (utf8::First(symbols.group) == NoBreakSpace && Take(" ")); }

  template <class Number>
  std::optional<Number> Result() const {
    Number value{};
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    // All the input must have been taken and all the plain form converted: "12x" leaves a rest,
    // and "1e" makes from_chars stop after the "1".
    if (!rest.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
  }

 private:
  const NumberSymbols& symbols;
  std::string_view rest;
  std::string plain;
};

}  // namespace

struct Culture::Rules {
  /// Loaded on first use: most cultures are only ever asked for letter case.
  const NumberSymbols& Symbols() const {
    // Several threads may ask at once; one loads while the others wait, and afterwards the symbols
    // no longer change.
    std::call_once(symbolsLoaded, [this] {
      if (!name.empty()) symbols = LoadSymbols(locale);
    });
    return symbols;
  }

  // Atomic, so that SetCurrent may run while other threads read the current culture.
  static std::atomic<const Rules*>& Current() {
    static std::atomic<const Rules*> current = Culture().rules;
    return current;
  }

  std::string name;
  icu::Locale locale = icu::Locale::getRoot();
  mutable std::once_flag symbolsLoaded;
  mutable NumberSymbols symbols;
};

Culture::Culture() {
  static const Rules invariant;
  rules = &invariant;
}

std::optional<Culture> Culture::Find(std::string_view name) {
  // Drops an encoding or modifier: "de_DE.UTF-8" becomes "de_DE", and "C.UTF-8" becomes "C", which
  // is the invariant culture.
  std::string tag(name.substr(0, name.find_first_of(".@")));
  if (tag.empty() || tag == "C" || tag == "POSIX") return Invariant();
  std::ranges::replace(tag, '_', '-');

  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  // The tag is written back in canonical form, so that "EN-us" and "en_US" share one entry and
  // compare equal.
  tag = locale.toLanguageTag<std::string>(status);
  if (U_FAILURE(status) || !IsKnownLanguage(locale.getLanguage())) return std::nullopt;

  static std::mutex mutex;
  // Entries are never erased, and a map does not move its nodes, so the pointers held by cultures
  // stay valid.
  static std::map<std::string, Rules> known;
  const std::scoped_lock lock(mutex);
  const auto [entry, isNew] = known.try_emplace(tag);
  if (isNew) {
    entry->second.name = tag;
    entry->second.locale = locale;
  }
  return Culture(&entry->second);
}

Culture Culture::Current() { return Culture(Rules::Current()); }

void Culture::SetCurrent(Culture culture) { Rules::Current() = culture.rules; }

const std::string& Culture::Name() const { return rules->name; }

std::string Culture::ToUpper(std::string_view text) const { return FromIcu(ToIcu(text).toUpper(rules->locale)); }

std::string Culture::ToLower(std::string_view text) const { return FromIcu(ToIcu(text).toLower(rules->locale)); }

std::string Culture::ToTitle(std::string_view text) const {
  // With a null iterator ICU finds the word boundaries itself, by the rules of the locale.
  return FromIcu(ToIcu(text).toTitle(nullptr, rules->locale, U_TITLECASE_NO_LOWERCASE));
}

const std::string& Culture::DecimalSeparator() const { return rules->Symbols().decimal; }

std::string Culture::FormatInteger(int64_t value) const {
  const std::string digits = std::to_string(value);
  // Swaps the sign in the text instead of negating the value, which would overflow for the
  // smallest int64_t.
  return value < 0 ? rules->Symbols().minus + digits.substr(1) : digits;
}

std::string Culture::FormatGrouped(double value, int decimals) const {
  return Format(value, {decimals, decimals, true}, rules->Symbols());
}

std::string Culture::FormatDecimal(double value, int minDecimals, int maxDecimals) const {
  return Format(value, {minDecimals, maxDecimals}, rules->Symbols());
}

std::string Culture::FormatPercent(double fraction, int decimals) const {
  const NumberSymbols& symbols = rules->Symbols();
  return Format(fraction * 100, {decimals, decimals, true, symbols.percentPrefix, symbols.percentSuffix}, symbols);
}

std::string Culture::FormatGeneral(double value, int significantDigits) const {
  const NumberSymbols& symbols = rules->Symbols();
  if (!std::isfinite(value)) return NonFiniteText(value, symbols);
  char buffer[32];
  const int precision = std::clamp(significantDigits, 1, std::numeric_limits<double>::max_digits10);
  const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::general, precision).ptr;

  std::string text = value < 0 ? symbols.minus : "";
  // Puts the plain form into local notation: 1e+07 becomes 1E+07, and the point becomes the
  // decimal separator.
  for (char c : std::string_view(buffer, end)) {
    if (c == '.') {
      text += symbols.decimal;
    } else {
      text += c == 'e' ? 'E' : c;
    }
  }
  return text;
}

std::optional<int> Culture::ParseInt(std::string_view text) const {
  NumberReader reader(text, rules->Symbols());
  reader.TakeSign();
  reader.TakeDigits();
  return reader.Result<int>();
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
  NumberReader reader(text, rules->Symbols());
  reader.TakeSign();
  // Separators count only after a first digit, and their spacing is not checked: in the invariant
  // culture both "1,234" and "12,34" read as 1234.
  if (reader.TakeDigits()) {
    while (reader.TakeGroupSeparator()) reader.TakeDigits();
  }
  if (reader.Take(DecimalSeparator(), ".")) reader.TakeDigits();
  if (reader.Take("e", "e") || reader.Take("E", "e")) {
    reader.TakeSign();
    reader.TakeDigits();
  }
  return reader.Result<double>();
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
  const std::optional<double> value = ParseDouble(text);
  // Checked before the cast, because converting a double beyond float's range is undefined.
  if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace engine
