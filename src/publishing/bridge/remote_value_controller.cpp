/*
 * Fetches remote texts and turns them into typed values, falling back to the caller's default. The
 * overloads with a default go through the one-argument form, which alone checks that the bridge is
 * ready, so before then they work on an empty text.
 */
#include "publishing/bridge/remote_value_controller.h"

#include "engine/text/culture.h"
#include "engine/text/utf8.h"
#include "publishing/bridge/qf_plugins_binding.h"
#include "publishing/sdk/firebase_remote_config.h"

namespace Utils {

// The server writes a value once for all devices, so no device's culture may change its meaning.
using engine::Culture;

std::string RemoteValueController::GetParameter(const std::string& keyName) {
  return game::QFPluginsBinding::IsReady ? Tarvel::Quickfire::FirebaseRemoteConfig::GetValueForKey(keyName) : "";
}

std::string RemoteValueController::GetParameter(const std::string& keyName, const std::string& defaultValue,
                                                bool toUpper) {
  const std::string text = GetParameter(keyName);
  // Blanks are not trimmed here, so a text of spaces counts as a value and is returned instead of
  // the default.
  if (text.empty()) return defaultValue;
  return toUpper ? Culture::Invariant().ToUpper(text) : text;
}

int RemoteValueController::GetParameter(const std::string& keyName, int defaultValue) {
  return Culture::Invariant().ParseInt(GetParameter(keyName)).value_or(defaultValue);
}

float RemoteValueController::GetParameter(const std::string& keyName, float defaultValue) {
  return Culture::Invariant().ParseFloat(GetParameter(keyName)).value_or(defaultValue);
}

bool RemoteValueController::GetParameter(const std::string& keyName, bool defaultValue) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the null character in the set; a plain literal would end before it.
  constexpr std::string_view padding = " \t\n\v\f\r\0"sv;
  std::string text = GetParameter(keyName);
  // For a text of padding alone the search gives npos, and npos + 1 wraps to 0, so the first erase
  // empties it. "\tTrue\n" becomes "True".
  text.erase(text.find_last_not_of(padding) + 1).erase(0, text.find_first_not_of(padding));
  if (engine::utf8::EqualsIgnoringCase(text, "True")) return true;
  if (engine::utf8::EqualsIgnoringCase(text, "False")) return false;
  return defaultValue;
}

}  // namespace Utils
