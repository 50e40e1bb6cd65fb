#pragma once

#include <algorithm>
#include <vector>

#include "framework/utility/format.h"

namespace Halvory::ExtensionMethods {

/// Appends the item behind everything that it depends on.
template <class T, class Dependencies>
void Visit(const T& item, std::vector<T>& visited, std::vector<T>& sorted, const Dependencies& dependenciesOf,
           bool throwOnCycle) {
  if (std::ranges::count(visited, item) == 0) {
    visited.push_back(item);
    for (const T& dependency : dependenciesOf(item)) Visit(dependency, visited, sorted, dependenciesOf, throwOnCycle);
    sorted.push_back(item);
  } else if (throwOnCycle && std::ranges::count(sorted, item) == 0) {
    if constexpr (requires { *item; }) {
      throw InvalidOperationError(Format("Cyclic dependency found on item '{0}'", *item));
    } else {
      throw InvalidOperationError(Format("Cyclic dependency found on item '{0}'", item));
    }
  }
}

/// The items, each behind its dependencies and otherwise in their given order.
template <class T, class Dependencies>
std::vector<T> TopologicalSort(const std::vector<T>& items, const Dependencies& dependenciesOf, bool throwOnCycle) {
  std::vector<T> visited, sorted;
  for (const T& item : items) Visit(item, visited, sorted, dependenciesOf, throwOnCycle);
  return sorted;
}

/// A sequence of just that item.
template <class T>
std::vector<T> Yield(T item) {
  return {std::move(item)};
}

}  // namespace Halvory::ExtensionMethods
