#pragma once

#include <string>

namespace Halvory::CrossPromo {

/// The app that a creative promotes.
struct AdFilterArgs {
  std::string bundleId, numericId, advertisingIdentifier, idfv, name;
};

/// Decides which creatives this device may be shown.
class IAdFilter {
 public:
  virtual ~IAdFilter() = default;
  virtual void Initialize() {}
  virtual void Deinitialize() {}
  virtual bool CanShowAd(const AdFilterArgs& args) const = 0;
};

/// Refuses the apps that are installed already.
class LocalAdFilter : public IAdFilter {
 public:
  bool CanShowAd(const AdFilterArgs& args) const override;
};

/// Accepts everything.
class EditorAdFilter : public IAdFilter {
 public:
  bool CanShowAd(const AdFilterArgs&) const override { return true; }
};

}  // namespace Halvory::CrossPromo
