#pragma once

#include "crosspromo/targets/targets.h"

namespace Halvory::CrossPromo {

/// Asks the click's address where it leads and opens that, in the store's app when it is a page of the store.
class RedirectAndOpenStoreClickTarget : public IClickTarget {
 public:
  int Priority() const override { return 80; }
  Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo adInfo) override;
};

/// Opens the click's address as it is.
class DefaultClickTarget : public IClickTarget {
 public:
  int Priority() const override { return -1000; }
  Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo adInfo) override;
};

}  // namespace Halvory::CrossPromo
