#pragma once

#include "engine/scene/component.h"
#include "localization/language_follower.h"
#include "localization/localized_text.h"

namespace Halvory::Localization {

/// Keeps a `LocalizedText` in the active language from its first frame until it is destroyed.
class LocalizedTextComponent : public engine::Component, public LanguageFollower {
 public:
  LocalizedText& Text() { return localizedText; }

 protected:
  virtual void Initialize();
  virtual void Deinitialize();
  /// The text has a new value.
  virtual void TextUpdated() = 0;

  void OnStart() override;
  void OnDestroy() override { Deinitialize(); }

  LocalizedText localizedText;

 private:
  void FollowLanguage() override;
};

}  // namespace Halvory::Localization
