#include "framework/threading/callback_queue.h"

#include <vector>

#include "engine/support/guard.h"

namespace Halvory {

struct CallbackQueue::Entry {
  /// Takes over the chain that ends in `entry`, newest first.
  static std::vector<std::shared_ptr<Entry>> Collect(Entry* entry) {
    std::vector<std::shared_ptr<Entry>> entries;
    for (; entry; entry = entry->older) entries.push_back(std::move(entry->self));
    return entries;
  }

  std::function<void()> callback;
  std::atomic<bool> removed = false;
  Entry* older = nullptr;
  /// Keeps the entry alive while it is in the chain.
  std::shared_ptr<Entry> self;
};

CallbackQueue::~CallbackQueue() { Entry::Collect(newest.exchange(nullptr)); }

CallbackQueue::Ticket CallbackQueue::Add(std::function<void()> callback) {
  const auto entry = std::make_shared<Entry>();
  entry->callback = std::move(callback);
  entry->self = entry;
  entry->older = newest.load();
  while (!newest.compare_exchange_weak(entry->older, entry.get())) {
  }
  return entry;
}

void CallbackQueue::Remove(const Ticket& ticket) {
  if (const auto entry = ticket.lock()) entry->removed = true;
}

void CallbackQueue::Drain() {
  for (auto batch = Entry::Collect(newest.exchange(nullptr)); !batch.empty(); batch.pop_back()) {
    // Moved out so that what the callback holds is released on this thread.
    const auto callback = std::move(batch.back()->callback);
    // One that throws is logged; the others of the batch may complete unrelated requests, so they still run.
    if (callback && !batch.back()->removed) engine::Guard(callback);
  }
}

}  // namespace Halvory
