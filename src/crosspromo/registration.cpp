/*
 * Registers the service, the targets and the waterfall source under the names by which the rest of
 * the program finds them.
 */
#include "crosspromo/registration.h"

#include "crosspromo/connector/zephy_impression_target.h"
#include "crosspromo/connector/zephy_waterfall_source.h"
#include "crosspromo/cross_promo_service.h"
#include "crosspromo/targets/click_targets.h"
#include "framework/core/service_declarations.h"

namespace Halvory::CrossPromo {

void RegisterCrossPromoTypes() {
  using Types = Utility::ReflectionUtility;

  // The connector looks up the consent service while this service initializes, so consent has to
  // be initialized earlier.
  RegisterService<CrossPromoService>("Halvory.CrossPromo.CrossPromoService")
      .With(RequiredServicesAttribute{{"Halvory.Assets.IAssetsService"}})
      .With(InitializeAfterServicesAttribute{{"Halvory.Privacy.IConsentService"}});

  // The second type argument is the interface under which `StartTargets` finds the target.
  Types::Register<RedirectAndOpenStoreClickTarget, IClickTarget>("Halvory.CrossPromo.RedirectAndOpenStoreClickTarget");
  Types::Register<DefaultClickTarget, IClickTarget>("Halvory.CrossPromo.DefaultClickTarget");
  Types::Register<Zephy::ZephyImpressionTarget, IImpressionTarget>("Halvory.CrossPromo.Zephy.ZephyImpressionTarget");
  // Created by this name when `waterfallsSource` in the configuration holds it, so renaming it
  // breaks such configurations.
  Types::Register<Zephy::ZephyWaterfallSource, IWaterfallsSource>("Halvory.CrossPromo.Zephy.ZephyWaterfallSource");
}

}  // namespace Halvory::CrossPromo
