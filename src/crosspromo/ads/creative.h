#pragma once

#include "crosspromo/ad.h"

namespace Halvory::CrossPromo {

/// What every creative has: the record of what it shows, its reports to the service, and an end.
class Creative : public IAd {
 public:
  const DisplayedAdInfo& Info() const { return currentlyDisplayedAdInfo; }
  void MarkDestroyed() { isDestroyed = true; }

 protected:
  Creative(AdUnit unit, DisplayedAdInfo info) : currentlyDisplayedAdInfo(std::move(info)), unit(unit) {}

  /// Reports the use of a destroyed creative through `Exceptions`.
  bool MayBeUsed() const;
  void ReportClick() const;
  void ReportImpression() const;
  /// Lets the placement go on to its next creative, once: a later impression then leaves it where it is.
  void ReportShowFailed();

  DisplayedAdInfo currentlyDisplayedAdInfo;

 private:
  const AdUnit unit;
  bool isDestroyed = false;
  bool turnGivenUp = false;
};

}  // namespace Halvory::CrossPromo
