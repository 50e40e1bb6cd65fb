/*
 * Appends each event to the journal as one line of JSON and trims the file when it grows past its
 * limit. After a failure to write, it warns once in the life of the object and still tries with
 * later events.
 */
#include "desktop/plugins/analytics_journal.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/data/files.h"
#include "engine/support/console.h"

namespace desktop {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const engine::NativeValue& value) {
  const auto convert = [&]<class Held>(const Held& held) {
    if constexpr (std::is_arithmetic_v<Held>) {
      return Json(held);
    } else {
      return Json(value.ToText());
    }
  };
  return std::visit(convert, value.Held());
}

}  // namespace

void AnalyticsJournal::Write(const std::string& event, const std::vector<NativeTable::Entry>& parameters) {
  if (!enabled) return;
  Json line = {{"event", event}, {"parameters", Json::object()}};
  for (const auto& [name, value] : parameters) line["parameters"][name] = ToJson(value);
  if (Append(line.dump(-1, ' ', false, Json::error_handler_t::replace))) return;
  if (!std::exchange(hasFailed, true)) engine::Console::Warning("Cannot write " + path);
}

bool AnalyticsJournal::Append(const std::string& line) const {
  if (!engine::AppendFile(path, line + "\n")) return false;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The line is already in the file, so an unknown size still counts as success.
  if (error || size <= static_cast<std::uintmax_t>(MaxBytes)) return true;

  const std::string lines = engine::ReadFile(path).value_or("");
  // Cuts after the first line break at or beyond the middle, so the file still starts with a whole
  // line: with 1,048,600 bytes, the search starts at 524,300.
  return engine::ReplaceFile(path, lines.substr(lines.find('\n', lines.size() / 2) + 1));
}

}  // namespace desktop
