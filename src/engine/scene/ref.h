#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

/// Tells whether something still exists, and may outlive it.
using Lifeline = std::shared_ptr<const bool>;

/// The base of whatever a Ref can point at or an event subscription can belong to.
class Tracked {
 public:
  const std::shared_ptr<bool>& Life() const { return alive; }
  bool IsAlive() const { return *alive; }

 protected:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { Expire(); }

  /// From now on every Ref to this reads as none.
  void Expire() { *alive = false; }

 private:
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// Thrown on going through a Ref that reads as none.
class MissingReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowMissingReference(const char* where);

/// A pointer that reads as none once its target is destroyed. It converts to and from T*; T may be only declared
/// where the Ref is just stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : pointer(target), life(target ? target->Life() : nullptr) {}
  template <class U>
  requires(!requires { typename U::IsRef; } && std::convertible_to<U*, T*>) Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life && *life ? pointer : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life || !*life) ThrowMissingReference(__PRETTY_FUNCTION__);
    return pointer;
  }

  using IsRef = void;

 private:
  T* pointer = nullptr;
  Lifeline life;
};

}  // namespace engine
