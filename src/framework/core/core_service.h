#pragma once

#include <functional>

#include "engine/scene/event.h"

namespace Halvory {

/// Something that can be started and stopped. It can own event subscriptions.
class ICoreServiceBase : public engine::Tracked {
 public:
  virtual ~ICoreServiceBase() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
};

/// A service that `Core` creates and starts once it is registered (see `RegisterService`). A service's own interface
/// need not derive from this; if it does, it derives virtually.
class ICoreService : public ICoreServiceBase {};

/// A service that finishes starting later. Each `Initialize` ends in exactly one of the two outcome events.
class IAsyncCoreService : public virtual ICoreService {
 public:
  engine::Event<> WillInitialize;
  engine::Event<> InitializationSucceeded;
  engine::Event<> InitializationFailed;
  engine::Event<> WillDeinitialize;
  engine::Event<> Deinitialized;
};

/// Base of the services that are ready when their start returns.
class CoreService : public virtual ICoreService {
 public:
  bool IsInitialized() const final { return isInitialized; }
  void Initialize() final;
  void Deinitialize() final;

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnDeinitialize() = 0;

 private:
  bool isInitialized = false;
};

/// Base of the services that report through a callback when they have started or stopped.
class AsyncCoreService : public virtual IAsyncCoreService {
 public:
  bool IsInitialized() const final { return isInitialized; }
  void Initialize() final;
  void Deinitialize() final;

 protected:
  virtual void OnInitialize(std::function<void(bool success)> done) = 0;
  virtual void OnDeinitialize(std::function<void()> done) = 0;

 private:
  bool isInitialized = false;
};

}  // namespace Halvory
