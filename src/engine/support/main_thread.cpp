/*
 * Queues callbacks under a mutex and runs them in batches, each guarded against exceptions.
 */
#include "engine/support/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/support/guard.h"

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

}  // namespace

void MainThread::Post(std::function<void()> callback) {
  const std::scoped_lock lock(mutex);
  posted.push_back(std::move(callback));
}

void MainThread::RunPosted() {
  std::vector<std::function<void()>> batch;
  {
    const std::scoped_lock lock(mutex);
    // Taken out so callbacks run unlocked and may post again, for the next batch.
    batch.swap(posted);
  }
  for (const auto& callback : batch) Guard(callback);
}

}  // namespace engine
