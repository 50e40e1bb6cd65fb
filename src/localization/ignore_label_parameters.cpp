#include "localization/ignore_label_parameters.h"

#include <algorithm>

#include "framework/core/core.h"
#include "localization/i_localization_service.h"

namespace Utils::Localizations {

void IgnoreLabelParameters::OnCreate() {
  label = Get<Halvory::UI::Label>();
  auto* service = Halvory::Core::Localization();
  if (!label || !service) return;
  defaultParameters = label->Parameters();
  service->LanguageChanged.Add(this, &IgnoreLabelParameters::LanguageChanged);
  LanguageChanged(service->ActiveLanguage());
}

void IgnoreLabelParameters::LanguageChanged(const Halvory::Localization::ILanguage* language) {
  if (!label || !language) return;
  const bool ignored = std::ranges::find(ignoreLanguages, language->Name()) != ignoreLanguages.end();
  label->ReplaceParameters(ignored ? emptyParameters : defaultParameters);
}

}  // namespace Utils::Localizations
