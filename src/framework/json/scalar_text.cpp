/*
 * Reads Booleans, characters, numbers and UTC times from text, and writes times back. The numeric
 * overloads share ParseNumber; the header's integer template widens to the 64-bit ones and then
 * checks the range.
 */
#include "framework/json/scalar_text.h"

#include <charconv>
#include <ctime>

#include "framework/utility/strings.h"

namespace Halvory::Serialization::Json {
namespace {

constexpr const char* DateTimeFormat = "%m/%d/%Y %H:%M:%S";

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  // std::from_chars takes neither leading white space nor a plus sign, so both are removed first.
  text = Utility::Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Requiring the end of the text rejects a number with something after it, such as "12px".
  return error == std::errc() && end == text.end();
}

}  // namespace

std::string DateTime::ToString() const {
  const std::time_t time = unixSeconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[64];
  return {text, std::strftime(text, sizeof text, DateTimeFormat, &parts)};
}

bool TryParseValueType(std::string_view text, bool& value) {
  const std::string word = Utility::ToLowerAscii(Utility::Trim(text));
  // Assigned on failure too, when it becomes false.
  value = word == "true";
  return value || word == "false";
}

bool TryParseValueType(std::string_view text, char& value) {
  // Characters are written as their codes, so a code of several digits is read as one.
  unsigned char code = 0;
  // "65" gives 'A', while "300" does not fit an unsigned char and fails.
  if (text.size() != 1 && !ParseNumber(text, code)) return false;
  value = text.size() == 1 ? text.front() : static_cast<char>(code);
  return true;
}

bool TryParseValueType(std::string_view text, std::int64_t& value) { return ParseNumber(text, value); }
bool TryParseValueType(std::string_view text, std::uint64_t& value) { return ParseNumber(text, value); }
bool TryParseValueType(std::string_view text, float& value) { return ParseNumber(text, value); }
bool TryParseValueType(std::string_view text, double& value) { return ParseNumber(text, value); }

bool TryParseValueType(std::string_view text, DateTime& value) {
  const std::string trimmed(Utility::Trim(text));
  for (const char* format : {DateTimeFormat, "%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M:%SZ", "%m/%d/%Y", "%Y-%m-%d"}) {
    // Cleared for each attempt, so nothing remains from a format that matched halfway, and a date
    // without a time means midnight.
    std::tm parts{};
    const char* end = strptime(trimmed.c_str(), format, &parts);
    // A format must use up the text: "2024-12-31T23:59:00Z" leaves the "Z" under the second one
    // and is read by the third.
    if (!end || *end) continue;
    value.unixSeconds = timegm(&parts);
    return true;
  }
  return false;
}

}  // namespace Halvory::Serialization::Json
