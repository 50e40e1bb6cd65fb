#include "framework/web/http_task.h"

#include "framework/threading/thread_utility.h"

namespace Halvory::Web {

Task<engine::HttpResponse> SendAsync(engine::HttpRequest request) {
  TaskCompletionSource<engine::HttpResponse> source;
  const auto task = source.GetTask();
  // The source is moved along, so that the network's thread keeps no share of what belongs to the main one.
  request.onDone = [source = std::move(source)](engine::HttpResponse response) mutable {
    ThreadUtility::ExecuteOnMainThread(
        [source = std::move(source), response = std::move(response)] { source.SetResult(response); });
  };
  engine::StartHttp(std::move(request));
  return task;
}

}  // namespace Halvory::Web
