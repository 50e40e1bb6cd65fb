/*
 * Composes the label once at start, such as "v1.2 b34" for version 1.2 and build 34; later changes
 * to the record do not reach it.
 */
#include "game/flow/shell/version_info_label.h"

#include "engine/text/culture.h"
#include "engine/ui/text.h"
#include "framework/utility/format.h"
#include "game/flow/shell/version_info.h"

namespace game {

void VersionInfoLabel::OnStart() {
  const std::string text =
      Halvory::Format("v{0} b{1}", VersionInfo::VersionString(), VersionInfo::BuildVersionString());
  if (auto* label = Get<engine::ui::Text>())
    label->SetString(upperCase ? engine::Culture::Current().ToUpper(text) : text);
}

}  // namespace game
