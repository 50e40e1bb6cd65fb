/*
 * Enters the service under its interface and the text setter under its class name, with their
 * earlier names as aliases. The entries are plain strings, so renaming a class does not update
 * them.
 */
#include "localization/localization_types.h"

#include "framework/core/service_declarations.h"
#include "localization/localization_service.h"
#include "localization/localized_text_setter.h"

namespace Halvory::Localization {

void RegisterLocalizationTypes() {
  // The required list is empty; the logger configurator and the data service are named only to
  // settle the order of initialization.
  RegisterService<LocalizationService, ILocalizationService>("Halvory.Localization.LocalizationService")
      .With(RequiredServicesAttribute{})
      .With(InitializeAfterServicesAttribute{
          {"Halvory.FilteredLoggerConfigurator.ILoggerConfiguratorService", "Halvory.Data.IDataService"}})
      .FormerlyKnownAs("Halvory.Localization.Locale")
      .FormerlyKnownAs("Halvory.Localization.LocaleService");
  Utility::ReflectionUtility::Register<Internal::LocalizedTextSetter>(
      "Halvory.Localization.Internal.LocalizedTextSetter")
      .FormerlyKnownAs("Halvory.Localization.Internal.LocaleTextSetter");
}

}  // namespace Halvory::Localization
