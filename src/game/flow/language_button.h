#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace UI::Languages {

/// One entry of the language board: a click activates its language.
class LanguageButton : public engine::Component {
 public:
  void Init(const std::string& langName, const std::string& translatedLangName);
  void Clicked();
  /// Shows the mark if `lang` is this button's language, and hides it if not.
  void RefreshButton(const std::string& lang);

  const std::string& LanguageName() const { return languageName; }

  /// With the language's name, once that language is active.
  engine::Event<const std::string&> ClickedAction;
  /// The one on the same object, if not set.
  engine::Ref<engine::ui::Button> button;
  /// The mark of the selected entry.
  engine::Ref<engine::SceneObject> toggle;
  engine::Ref<engine::ui::Text> title;
  bool toUpper = true;

 private:
  void ShowTitle(const std::string& text);

  std::string languageName;
};

}  // namespace UI::Languages
