#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "localization/label.h"

namespace Halvory::Localization {
class ILanguage;
}

namespace Utils::Localizations {

/// Takes the parameters away from the `Label` on its object while one of the listed languages is active.
class IgnoreLabelParameters : public engine::Component {
 public:
  std::vector<std::string> ignoreLanguages;

 private:
  void OnCreate() override;
  void LanguageChanged(const Halvory::Localization::ILanguage* language);

  engine::Ref<Halvory::UI::Label> label;
  /// The label's own parameters, while it shows none. The label is only ever given copies of these lists.
  Halvory::UI::Label::ParameterList defaultParameters;
  Halvory::UI::Label::ParameterList emptyParameters = std::make_shared<std::vector<std::string>>();
  bool ignoring = false;
};

}  // namespace Utils::Localizations
