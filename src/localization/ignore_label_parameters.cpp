/*
 * Swaps a label's parameters for an empty list while an ignored language is active, and merges the
 * saved ones back afterwards.
 */
#include "localization/ignore_label_parameters.h"

#include <algorithm>

#include "framework/core/core.h"
#include "localization/i_localization_service.h"

namespace Utils::Localizations {

void IgnoreLabelParameters::OnCreate() {
  label = Get<Halvory::UI::Label>();
  auto* service = Halvory::Core::Localization();
  if (!label || !service) return;
  service->LanguageChanged.Add(this, &IgnoreLabelParameters::LanguageChanged);
  // The event reports only later changes, so the language that is already active is applied here.
  LanguageChanged(service->ActiveLanguage());
}

void IgnoreLabelParameters::LanguageChanged(const Halvory::Localization::ILanguage* language) {
  if (!label || !language) return;
  const bool ignored = std::ranges::find(ignoreLanguages, language->Name()) != ignoreLanguages.end();
  // Only a switch between ignored and not ignored goes further. As `ignoring` starts out false,
  // the restoring branch can run only after `defaultParameters` has been filled.
  if (ignored == std::exchange(ignoring, ignored)) return;
  const auto copy = [](const Halvory::UI::Label::ParameterList& list) {
    return std::make_shared<std::vector<std::string>>(*list);
  };
  if (ignored) {
    defaultParameters = copy(label->Parameters());
    return label->ReplaceParameters(copy(emptyParameters));
  }
  // What the game wrote meanwhile went into the stand-in list, and is kept.
  const Halvory::UI::Label::ParameterList written = label->Parameters();
  // Saved {"5", "gold"} and written {"", "silver"} give {"5", "silver"}: an empty string counts as
  // not written.
  if (defaultParameters->size() < written->size()) defaultParameters->resize(written->size());
  for (size_t i = 0; i < written->size(); ++i) {
    if (!(*written)[i].empty()) (*defaultParameters)[i] = (*written)[i];
  }
  label->ReplaceParameters(copy(defaultParameters));
}

}  // namespace Utils::Localizations
