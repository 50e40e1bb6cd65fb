#pragma once

#include "engine/platform/http.h"
#include "framework/threading/task.h"

namespace Halvory::Web {

/// Starts a request of the engine's HTTP client, and throws what `engine::StartHttp` throws.
/// The task completes on the main thread, however the transfer ends.
Task<engine::HttpResponse> SendAsync(engine::HttpRequest request);

}  // namespace Halvory::Web
