#pragma once

#include <string>
#include <typeinfo>

namespace Halvory {

/// The identity of a C++ type. Unlike `typeid` it also exists for a class that is only declared.
using TypeId = const void*;

template <class T>
inline char typeTag;

template <class T>
TypeId TypeIdOf() {
  return &typeTag<T>;
}

/// A class's full name with dots between its parts, as configuration and log lines write it.
std::string ClassName(const std::type_info& type);

}  // namespace Halvory
