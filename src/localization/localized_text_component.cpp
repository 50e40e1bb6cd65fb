/*
 * Connects a text to its component's lifetime. Initialization subscribes to value updates and
 * language changes, a language change marks the text dirty and so leads to `TextUpdated`, and
 * `Deinitialize` drops both subscriptions.
 */
#include "localization/localized_text_component.h"

namespace Halvory::Localization {

void LocalizedTextComponent::OnStart() {
  Initialize();
  FollowLanguage();
}

void LocalizedTextComponent::Initialize() {
  localizedText.ValueUpdated.Add(this, [this] { TextUpdated(); });
  RegisterForLanguageChanges();
  FollowLanguage();
}

void LocalizedTextComponent::Deinitialize() {
  UnregisterFromLanguageChanges();
  localizedText.ValueUpdated.Remove(this);
}

void LocalizedTextComponent::FollowLanguage() {
  localizedText.MarkDirty();
  TextUpdated();
}

}  // namespace Halvory::Localization
