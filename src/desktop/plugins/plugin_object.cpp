/*
 * Fills and searches an object's maps of methods and fields; the setters return the object itself,
 * so that calls can be chained.
 */
#include "desktop/plugins/plugin_object.h"

namespace desktop {

using engine::NativeError;
using engine::NativeValue;

PluginObject& PluginObject::Gives(std::string method, NativeValue value) {
  return On(std::move(method), [value] { return value; });
}

PluginObject& PluginObject::Ignores(std::initializer_list<const char*> ignored) {
  // An ignored method still exists: calling it gives an empty value, where an unknown name throws
  // NativeError.
  for (const char* method : ignored) Gives(method, {});
  return *this;
}

PluginObject& PluginObject::SetField(std::string name, NativeValue value) {
  fields[std::move(name)] = std::move(value);
  return *this;
}

NativeValue PluginObject::Call(std::string_view method, Arguments arguments) {
  // The map's std::less<> lets a string_view be looked up without making a string.
  const auto found = methods.find(method);
  if (found == methods.end()) throw NativeError(className + " has no method " + std::string(method));
  return found->second(arguments);
}

NativeValue PluginObject::Field(std::string_view name) {
  const auto found = fields.find(name);
  if (found == fields.end()) throw NativeError(className + " has no field " + std::string(name));
  return found->second;
}

}  // namespace desktop
