/*
 * Moves a legacy key into the text before the base class subscribes and resolves it, so the first
 * value handed out already comes from that key.
 */
#include "localization/localized_text_setter.h"

#include <utility>

#include "framework/logging/log.h"

namespace Halvory::Localization::Internal {

void LocalizedTextSetter::Initialize() {
  if (!localizedStringKey.empty()) {
    if (localizedText.localizedEntry.Value().empty()) {
      // Taking the key empties the legacy field, so a second initialization finds nothing left to
      // move.
      localizedText = LocalizedText(std::exchange(localizedStringKey, {}));
    } else {
      Log::ErrorFormat({.context = &Object()},
                       "LocalizedTextSetter contains legacy localization key ({0}), but it cannot be restored to "
                       "already filled localizedText ({1}).",
                       localizedStringKey, localizedText.localizedEntry.localizedStringKey);
    }
  }
  LocalizedTextComponent::Initialize();
}

}  // namespace Halvory::Localization::Internal
