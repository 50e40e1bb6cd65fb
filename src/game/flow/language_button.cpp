/*
 * Fills one language entry with its name and title, and turns a click into a language change
 * followed by ClickedAction.
 */
#include "game/flow/language_button.h"

#include "framework/core/core.h"
#include "localization/i_localization_service.h"
#include "localization/label.h"

namespace UI::Languages {

void LanguageButton::Init(const std::string& langName, const std::string& translatedLangName) {
  languageName = langName;
  Object().SetName(langName);
  if (title) ShowTitle(translatedLangName);
  if (!button) button = Get<engine::ui::Button>();
  if (button) button->Clicked.Add(this, &LanguageButton::Clicked);
  if (toggle) toggle->SetActive(false);
}

void LanguageButton::ShowTitle(const std::string& text) {
  using Halvory::Utility::TextCaseFormat;
  // A Label applies the case format itself and gets the text unchanged; another Text needs it
  // converted beforehand.
  if (auto* label = dynamic_cast<Halvory::UI::Label*>(&*title)) {
    label->SetCaseFormat(toUpper ? TextCaseFormat::UpperCase : TextCaseFormat::Raw);
    label->SetTextDirectly(text);
  } else {
    title->SetString(toUpper ? engine::Culture::Current().ToUpper(text) : text);
  }
}

void LanguageButton::Clicked() {
  // This has to come before ClickedAction: LanguagesPanel may leave the board on that event, and
  // it stops listening for LanguageChanged when the board hides.
  Halvory::Core::Localization()->SetActiveLanguage(languageName);
  ClickedAction.Raise(languageName);
}

void LanguageButton::RefreshButton(const std::string& lang) {
  if (toggle) toggle->SetActive(languageName == lang);
}

}  // namespace UI::Languages
