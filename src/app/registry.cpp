#include "app/registry.h"

#include "content/content.h"
#include "framework/framework.h"
#include "localization/localization_types.h"

namespace app {

void RegisterEverything() {
  // The framework's types and services, in the order in which they are discovered.
  Halvory::RegisterFrameworkTypes();
  Halvory::Localization::RegisterLocalizationTypes();

  content::RegisterContent();
}

}  // namespace app
