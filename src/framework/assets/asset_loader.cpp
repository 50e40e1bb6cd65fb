/*
 * Reads assets from disk into the requests that wait for them. A texture is decoded and its
 * request ended within the call, while a bundle is loaded by a routine on the frame host, one step
 * a frame. Routines under way are remembered so that Abandon, which also runs when the application
 * quits, can stop them.
 */
#include "framework/assets/asset_loader.h"

#include "engine/data/bundle.h"
#include "engine/data/files.h"
#include "engine/render/texture.h"
#include "framework/assets/assets_request_status_code.h"
#include "framework/core/core.h"
#include "framework/host/frame_host_service.h"

namespace Halvory::Assets {
namespace {

constexpr int LoadFailed = AssetsRequestStatusCode::ResourceLoadFailed;

void FailUnfinished(AssetRequest& request) {
  request.Fail(LoadFailed, "Requested asset bundle cannot be loaded while the framework is not running.");
}

// Request and path are taken by value, because the coroutine lives on after the call that created
// it.
engine::Routine LoadBundle(std::shared_ptr<BundleRequest> request, std::string path) {
  engine::BundleLoad load(path);
  do {
    request->SetProgress(load.Progress());
    co_await engine::NextFrame{};
  } while (load.Step());

  request->Bundle = load.Result();
  if (request->Bundle) {
    request->Succeed();
  } else {
    request->Fail(LoadFailed, "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
  }
}

}  // namespace

void AssetLoader::Load(const std::shared_ptr<TextureRequest>& request, const std::string& path) {
  request->BeginLoading();
  auto image = engine::Image::Decode(engine::ReadFile(path).value_or(""));
  if (!image) {
    return request->Fail(LoadFailed, "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
  }
  request->LoadedTexture = engine::Texture::Create(std::move(*image));
  request->Succeed();
}

void AssetLoader::Load(const std::shared_ptr<BundleRequest>& request, const std::string& path) {
  request->BeginLoading();
  Host::IFrameHostService* host = Core::FrameHost();
  const engine::RoutineHandle routine = host ? host->StartRoutine(LoadBundle(request, path)) : engine::RoutineHandle();
  // Without a host the handle is empty and does not run, so host is not null below this line.
  if (!routine.IsRunning()) return FailUnfinished(*request);

  std::erase_if(running, [](const RunningLoad& load) { return load.routine.IsDone(); });
  running.push_back({request, routine});
  // Removing first keeps repeated loads from subscribing the loader twice.
  host->ApplicationQuit.Remove(this);
  host->ApplicationQuit.Add(this, &AssetLoader::Abandon);
}

void AssetLoader::Abandon() {
  // The list is emptied before the loop, since a handler of a failed request may start a load that
  // adds to it.
  for (const RunningLoad& load : std::exchange(running, {})) {
    load.routine.Stop();
    if (const auto request = load.request.lock()) FailUnfinished(*request);
  }
}

}  // namespace Halvory::Assets
