#pragma once

#include <map>

#include "support/temp_folder.h"

namespace test {

using Stored = std::map<std::string, int64_t>;

/// Writes the save of a player who has been through the first launch and the first run, with these settings on top.
inline void WriteSave(const TempFolder& folder, Stored stored = {}) {
  stored.insert({{"attemptsCounter", 1}, {"ChoosedLanguageOnLaunch", 1}});
  for (const char* consent : {"PrivacyPolicy", "Analytics", "Profiling", "Over16YearsOld"}) {
    stored.emplace(std::string("consent_status_") + consent, 1);
  }
  std::string json;
  for (const auto& [key, value] : stored) json += (json.empty() ? "{\"" : ",\"") + key + "\":" + std::to_string(value);
  folder.Write("settings.json", json + "}");
}

}  // namespace test
