#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/event.h"
#include "framework/config/smart_property.h"

namespace Halvory::Data {

/// Something that shows or holds one value.
template <class T>
class IContentContainer {
 public:
  virtual ~IContentContainer() = default;
  virtual T Content() const = 0;
  virtual void SetContent(T content) = 0;
};

/// Stored data as observable values, in named containers. An optional service: the game ships none.
class IDataService {
 public:
  virtual ~IDataService() = default;
  virtual std::string DefaultLocalContainerKey() const = 0;
  virtual bool IsContainerInitialized(const std::string& containerKey) const = 0;

  /// The value stored under the key, which starts out as the default.
  template <class T>
  std::shared_ptr<SmartProperty<T>> GetProperty(const std::string& key, T defaultValue,
                                                const std::string& containerKey) {
    return std::dynamic_pointer_cast<SmartProperty<T>>(
        GetOrAddProperty(key, std::make_shared<SmartProperty<T>>(std::move(defaultValue)), containerKey));
  }

  /// With the container's key.
  engine::Event<const std::string&> ContainerInitializationSucceeded;

 protected:
  /// The property that is bound to the key; `fresh` becomes it when there is none yet.
  virtual std::shared_ptr<ISmartProperty> GetOrAddProperty(const std::string& key,
                                                           std::shared_ptr<ISmartProperty> fresh,
                                                           const std::string& containerKey) = 0;
};

}  // namespace Halvory::Data
