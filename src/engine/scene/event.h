#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// Names one listener of one event, for taking it off again. 0 names none.
using ListenerId = unsigned;

/// Listeners called in the order in which they were added. Each belongs to an owner and ends with it.
/// During a raise anything may happen, even the event's own destruction: a listener added waits for the next raise,
/// and one removed is not called. An exception goes to the raiser. Not for use from several threads at once.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  ListenerId Add(const Tracked* owner, Callback callback) { return Append(owner->Life(), std::move(callback), {}); }

  /// `event.Add(this, &Car::HandleStart)`
  template <class Owner, class Class, class Result, class... Parameters>
  ListenerId Add(Owner* owner, Result (Class::*method)(Parameters...)) {
    return Append(
        owner->Life(), [owner, method](Args... args) { (owner->*method)(args...); }, KeyOf(method));
  }

  /// For a listener that is good for the rest of the process, or until it is removed by its id.
  ListenerId AddPermanent(Callback callback) { return Append(nullptr, std::move(callback), {}); }

  void Remove(ListenerId id) {
    RemoveIf([&](const Listener& listener) { return listener.id == id; });
  }
  /// Removes all of the owner's listeners.
  void Remove(const Tracked* owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner == owner->Life(); });
  }
  template <class Class, class Result, class... Parameters>
  void Remove(const Tracked* owner, Result (Class::*method)(Parameters...)) {
    RemoveIf(
        [&](const Listener& listener) { return listener.owner == owner->Life() && listener.key == KeyOf(method); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> snapshot = listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
      if (listener->IsLive()) listener->callback(args...);
    }
  }

 private:
  struct MethodKey {
    const void* words[2] = {};
    bool operator==(const MethodKey&) const = default;
  };
  struct Listener {
    ListenerId id;
    Lifeline owner;
    MethodKey key;
    Callback callback;
    bool removed = false;

    bool IsLive() const { return !removed && (!owner || *owner); }
  };
  using List = std::vector<std::shared_ptr<Listener>>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof method == sizeof(MethodKey::words));
    MethodKey key;
    std::memcpy(key.words, &method, sizeof method);
    return key;
  }

  // A change makes a new list, so a raise keeps the one that it began with.
  std::shared_ptr<List> LiveListeners() const {
    auto live = std::make_shared<List>();
    if (listeners) {
      for (const auto& listener : *listeners) {
        if (listener->IsLive()) live->push_back(listener);
      }
    }
    return live;
  }

  ListenerId Append(Lifeline owner, Callback callback, MethodKey key) {
    const std::shared_ptr<List> next = LiveListeners();
    next->push_back(std::make_shared<Listener>(Listener{++lastId, std::move(owner), key, std::move(callback)}));
    listeners = next;
    return lastId;
  }

  void RemoveIf(const auto& matches) {
    if (!listeners) return;
    for (const auto& listener : *listeners) listener->removed |= matches(*listener);
  }

  std::shared_ptr<const List> listeners;
  ListenerId lastId = 0;
};

}  // namespace engine
