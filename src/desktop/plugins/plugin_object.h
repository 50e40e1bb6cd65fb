#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>

#include "engine/platform/native_bridge.h"

namespace desktop {

/// A class or an object of a stand-in, put together from the methods and fields that it has.
class PluginObject : public engine::NativeObject {
 public:
  using Arguments = const engine::NativeArguments&;

  explicit PluginObject(std::string className) : className(std::move(className)) {}

  /// Adds or replaces a method. The function may take the Arguments or nothing, and give a value or nothing.
  template <class Function>
  PluginObject& On(std::string method, Function function) {
    if constexpr (std::is_invocable_v<Function>) {
      return On(std::move(method), [function](Arguments) { return function(); });
    } else if constexpr (std::is_void_v<std::invoke_result_t<Function, Arguments>>) {
      return On(std::move(method), [function](Arguments arguments) {
        function(arguments);
        return engine::NativeValue();
      });
    } else {
      methods[std::move(method)] = std::move(function);
      return *this;
    }
  }
  /// A method that always gives the same.
  PluginObject& Gives(std::string method, engine::NativeValue value);
  /// Methods that have nothing to do on this machine.
  PluginObject& Ignores(std::initializer_list<const char*> ignored);
  PluginObject& SetField(std::string name, engine::NativeValue value);

  engine::NativeValue Call(std::string_view method, Arguments arguments) override;
  engine::NativeValue Field(std::string_view name) override;

 private:
  std::string className;
  std::map<std::string, std::function<engine::NativeValue(Arguments)>, std::less<>> methods;
  std::map<std::string, engine::NativeValue, std::less<>> fields;
};

}  // namespace desktop
