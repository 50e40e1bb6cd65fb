#include "localization/language.h"

#include <algorithm>

#include "framework/json/json.h"

namespace Halvory::Localization {

const decltype(Language::CultureInfos) Language::CultureInfos = {{
    {"English", "en-US"},
    {"Arabic", "ar-SA"},
    {"ChineseSimplified", "zh-CN"},
    {"ChineseTraditional", "zh-HK"},
    {"Danish", "da-DK"},
    {"Dutch", "nl-NL"},
    {"Finnish", "fi-FI"},
    {"French", "fr-FR"},
    {"German", "de-DE"},
    {"Hindi", "hi-IN"},
    {"Indonesian", "id-ID"},
    {"Italian", "it-IT"},
    {"Japanese", "ja-JP"},
    {"Korean", "ko-KR"},
    {"Malay", "ms-MY"},
    {"Norwegian", "nb-NO"},
    {"Polish", "pl-PL"},
    {"Portuguese", "pt-PT"},
    {"Russian", "ru-RU"},
    {"Spanish", "es-ES"},
    {"Swedish", "sv-SE"},
    {"Thai", "th-TH"},
    {"Turkish", "tr-TR"},
    {"Vietnamese", "vi-VN"},
}};

engine::Culture Language::CultureInfo() const {
  if (cultureInfo) return *cultureInfo;
  std::string cultureName = CultureInfoName();
  if (cultureName.empty()) {
    const auto row = std::ranges::find_if(CultureInfos, [&](const auto& entry) { return entry.first == name; });
    if (row != CultureInfos.end()) cultureName = row->second;
  }
  return cultureInfo.emplace(engine::Culture::Find(cultureName).value_or(engine::Culture::Invariant()));
}

std::string Language::CultureInfoName() const { return cultureInfoName.value_or(engine::Culture::Current().Name()); }

void Language::DescribeFields(FieldTable& fields) {
  fields.Add("name", name);
  fields.Add("isSupported", isSupported);
  fields.Add("translatedName", translatedName);
  fields.Add("rightToLeft", rightToLeft);
  fields.Add("cultureInfoName", cultureInfoName);
}

}  // namespace Halvory::Localization
