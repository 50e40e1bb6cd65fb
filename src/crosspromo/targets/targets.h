#pragma once

#include "crosspromo/ad.h"
#include "framework/threading/task.h"

namespace Halvory::CrossPromo {

/// Something that may deal with a click or an impression. The service makes one of every registered class and asks
/// them in turn, the highest priority first, until one answers true.
class ITarget {
 public:
  virtual ~ITarget() = default;
  virtual int Priority() const = 0;
  virtual void Initialize() {}
  virtual void Deinitialize() {}
};

class IClickTarget : public ITarget {
 public:
  virtual Task<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo adInfo) = 0;
};

class IImpressionTarget : public ITarget {
 public:
  virtual Task<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo) = 0;
};

}  // namespace Halvory::CrossPromo
