#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Where the host puts its implementations of the platform interfaces, before the first frame.
class Platform {
 public:
  /// `Platform::Install<Haptics>(std::make_unique<SdlHaptics>())`. None takes the present one away.
  template <class Interface>
  static void Install(std::shared_ptr<Interface> implementation) {
    slot<Interface> = std::move(implementation);
  }

  /// None when the host has no such thing.
  template <class Interface>
  static Interface* Find() {
    return slot<Interface>.get();
  }

  /// Throws when the host has no such thing.
  template <class Interface>
  static Interface& Get() {
    if (!slot<Interface>) throw std::logic_error(std::string("The host provides no ") + typeid(Interface).name());
    return *slot<Interface>;
  }

 private:
  template <class Interface>
  static inline std::shared_ptr<Interface> slot;
};

}  // namespace engine
