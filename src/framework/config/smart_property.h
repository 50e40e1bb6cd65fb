#pragma once

#include <any>
#include <string>
#include <utility>

#include "engine/scene/event.h"
#include "framework/utility/format.h"

namespace Halvory {

/// An observable value, for code that does not know its type.
class ISmartProperty {
 public:
  virtual ~ISmartProperty() = default;
  virtual std::any ContentObject() const = 0;
  /// Throws `InvalidCastError` for a value of another type.
  virtual void SetUntypedValue(const std::any& value) = 0;

  /// The last event of a change.
  engine::Event<ISmartProperty&> SmartPropertyValueChanged;
};

/// Holds a value and tells its subscribers when that really changes.
template <class T>
class SmartProperty : public ISmartProperty {
 public:
  SmartProperty() = default;
  explicit SmartProperty(T value) : storedValue(std::move(value)) {}

  const T& Value() const { return storedValue; }
  operator const T&() const { return storedValue; }
  /// The value of a property that may be absent.
  static T ValueOf(const SmartProperty* property) { return property ? property->storedValue : T{}; }

  void SetValue(T value) {
    if (value == storedValue) return;
    SendUpdateEvent(std::exchange(storedValue, std::move(value)));
  }

  /// Stores the value without a word; true when it differed. `SendUpdateEvent` tells the subscribers later.
  bool Update(T value) {
    if (value == storedValue) return false;
    storedValue = std::move(value);
    return true;
  }

  void SendUpdateEvent(const T& oldValue) {
    const T newValue = storedValue;
    ValueChange();
    ValueChanged.Raise(newValue);
    ValueChangedFrom.Raise(newValue, oldValue);
    SmartPropertyValueChanged.Raise(*this);
  }

  std::string ToString() const {
    if constexpr (requires { storedValue.has_value(); }) {
      if (!storedValue) return "null";
    }
    return ToText(storedValue);
  }

  std::any ContentObject() const override { return storedValue; }
  void SetUntypedValue(const std::any& value) override {
    const T* typed = std::any_cast<T>(&value);
    if (!typed) throw InvalidCastError("The value is not of the property's type.");
    SetValue(*typed);
  }

  /// With the new value.
  engine::Event<const T&> ValueChanged;
  /// With the new value, then the old one.
  engine::Event<const T&, const T&> ValueChangedFrom;

 protected:
  /// Runs on a change, before the events.
  virtual void ValueChange() {}

 private:
  T storedValue{};
};

}  // namespace Halvory
