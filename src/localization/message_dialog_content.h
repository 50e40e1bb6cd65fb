#pragma once

#include <string>
#include <vector>

#include "localization/localized_text.h"

namespace Halvory::UI::PredefinedWindows {

/// The texts of a message dialog.
struct MessageDialogContent {
  /// Moves whatever the legacy fields hold into the localized texts, as keys with literal parameters.
  void MigrateLegacyFields();

  Localization::LocalizedText titleContent;
  Localization::LocalizedText textContent;
  std::vector<Localization::LocalizedText> buttonsContent;
  /// The button that counts as pressed when the dialog is hidden without a choice.
  int buttonToPressWhenHiding = 0;

  // Legacy fields, read only by the migration.
  std::string title;
  std::vector<std::string> titleParams;
  std::string text;
  std::vector<std::string> textParams;
  std::vector<std::string> buttons;
  std::vector<std::vector<std::string>> buttonParams;
};

}  // namespace Halvory::UI::PredefinedWindows

namespace Halvory::UI::DefinedWindows {

/// The former name.
struct MessageDialogContent : PredefinedWindows::MessageDialogContent {};

}  // namespace Halvory::UI::DefinedWindows
