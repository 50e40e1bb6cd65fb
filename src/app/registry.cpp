#include "app/registry.h"

#include "consent/registration.h"
#include "content/content.h"
#include "crosspromo/registration.h"
#include "framework/framework.h"
#include "localization/localization_types.h"
#include "publishing/sdk/registration.h"

namespace app {

void RegisterEverything() {
  // The framework's types and services, in the order in which they are discovered.
  Halvory::RegisterFrameworkTypes();
  Halvory::Localization::RegisterLocalizationTypes();
  Halvory::Privacy::RegisterConsentTypes();
  Halvory::CrossPromo::RegisterCrossPromoTypes();
  Tarvel::Quickfire::RegisterSdkTypes();

  content::RegisterContent();
}

}  // namespace app
