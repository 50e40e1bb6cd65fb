/*
 * Collects the system, memory, locale and language into one `Device`. The locale comes from the
 * environment, and the language is derived from it through ICU unless the options name one.
 */
#include "desktop/device_facts.h"

#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unistd.h>

#include <cstring>

namespace desktop {
namespace {

/// Such as "de_DE", from "de_DE.UTF-8@euro".
std::string LocaleName() {
  // The first variable that is set and not empty decides, in the order of precedence that POSIX
  // gives them.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !value[0]) continue;
    const std::string name(value, std::strcspn(value, ".@"));
    return name == "C" || name == "POSIX" ? "en_US" : name;
  }
  return "en_US";
}

std::string LanguageName(const std::string& localeName) {
  icu::Locale locale(localeName.c_str());
  const std::string_view code = locale.getLanguage();
  if (code == "nb" || code == "nn") return "Norwegian";
  // The script tells the two apart, and ICU fills it in from the region when the name leaves it
  // out: "zh_TW" gives Hant, "zh_CN" gives Hans.
  if (code == "zh") {
    UErrorCode status = U_ZERO_ERROR;
    locale.addLikelySubtags(status);
    return std::string_view(locale.getScript()) == "Hant" ? "ChineseTraditional" : "ChineseSimplified";
  }
  icu::UnicodeString name;
  std::string text;
  return locale.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

}  // namespace

engine::Device ReadDeviceFacts(const Options& options, const std::string& dataPath) {
  engine::Device device;
  device.dataPath = dataPath;
  if (utsname system; uname(&system) == 0) {
    device.operatingSystem = std::string(system.sysname) + " " + system.release;
    device.model = std::string("Desktop ") + system.machine;
  }
  // Shifting by 20 turns bytes into megabytes: 4,194,304 pages of 4096 bytes give 16384.
  device.systemMemoryMB = static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
  device.locale = LocaleName();
  device.language = options.language.empty() ? LanguageName(device.locale) : options.language;
  device.servicesAddress = options.services;
  if (!options.services.empty() && !options.services.ends_with('/')) device.servicesAddress += '/';
  return device;
}

}  // namespace desktop
