#pragma once

#include "localization/localized_text_component.h"

namespace Halvory::Localization::Internal {

using StringEvent = engine::Event<const std::string&>;

/// Hands every new value of its text to whatever is wired to `textChanged`.
class LocalizedTextSetter : public LocalizedTextComponent {
 public:
  StringEvent textChanged;
  /// A key in the legacy form; it becomes the text's key at the start, unless the text already has a value.
  std::string localizedStringKey;

 protected:
  void Initialize() override;
  void TextUpdated() override { textChanged.Raise(localizedText.Value()); }
};

/// The former name.
class LocaleTextSetter : public LocalizedTextSetter {};

}  // namespace Halvory::Localization::Internal
