/*
 * Converts the legacy strings of a dialog into localized texts, emptying the old fields as it
 * goes, so that a second run changes nothing.
 */
#include "localization/message_dialog_content.h"

#include <utility>

namespace Halvory::UI::PredefinedWindows {
namespace {

using Localization::LocalizedEntry;
using Localization::LocalizedText;

void MoveInto(LocalizedText& content, std::string& key, std::vector<std::string>& parameters) {
  // The entries are edited on a copy because assigning it back is what marks the content dirty.
  LocalizedText moved = content;
  if (!key.empty()) moved.localizedEntry = LocalizedEntry(std::exchange(key, {}));
  if (!parameters.empty()) moved.localizedTextParams.clear();
  for (const std::string& parameter : std::exchange(parameters, {})) {
    moved.localizedTextParams.emplace_back(parameter, false);
  }
  content = moved;
}

}  // namespace

void MessageDialogContent::MigrateLegacyFields() {
  MoveInto(titleContent, title, titleParams);
  MoveInto(textContent, text, textParams);
  if (buttons.empty()) return;

  buttonsContent = std::vector<LocalizedText>(buttons.size());
  // Gives each button a parameter list: three buttons with one list get two empty ones, and
  // surplus lists are dropped.
  buttonParams.resize(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) MoveInto(buttonsContent[i], buttons[i], buttonParams[i]);
  buttons.clear();
  buttonParams.clear();
}

}  // namespace Halvory::UI::PredefinedWindows
