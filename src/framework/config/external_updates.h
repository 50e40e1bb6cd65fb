#pragma once

#include "engine/scene/event.h"

namespace Halvory {

/// An object that tells when something else, such as a patch, has changed its fields.
class IExternalUpdateNotifier {
 public:
  virtual ~IExternalUpdateNotifier() = default;
  virtual void OnContentExternallyUpdated() { UpdatedExternally.Raise(); }

  engine::Event<> UpdatedExternally;
};

/// An object that decides whether it is told of such changes.
class IExternalUpdateController {
 public:
  virtual ~IExternalUpdateController() = default;
  virtual bool WantsExternalUpdates() const = 0;
};

}  // namespace Halvory
