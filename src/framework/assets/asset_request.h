#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "framework/assets/asset_file_download_request.h"

namespace engine {
class Bundle;
class Texture;
}  // namespace engine

namespace Halvory::Assets {

enum class AssetRequestState { Idle, Downloading, Loading };

/// The download and loading of one asset, as its caller follows it. The asset service drives it.
class AssetRequest {
 public:
  virtual ~AssetRequest() = default;

  AssetRequestState State() const { return state; }
  bool IsDone() const { return isDone; }
  bool IsSuccessful() const { return isSuccessful; }
  const std::string& Error() const { return error; }
  /// An `AssetsRequestStatusCode`.
  int StatusCode() const { return statusCode; }
  float Progress() const { return progress; }

  /// Ends a request that is downloading, at once and as closed by the client.
  void CancelDownload();

  // The service's side. A request that is done takes no further notice of these.
  void BeginDownload(std::shared_ptr<IAssetFileDownloadRequest> download);
  void BeginLoading() { state = AssetRequestState::Loading; }
  void SetProgress(float value);
  void Succeed();
  void Fail(int status, std::string message);

 protected:
  virtual void RaiseProgressUpdated() {}
  virtual void RaiseFinished() {}

 private:
  void Finish();

  std::weak_ptr<IAssetFileDownloadRequest> fileDownloadRequest;
  AssetRequestState state = AssetRequestState::Idle;
  bool isDone = false;
  bool isSuccessful = false;
  std::string error;
  int statusCode = 0;
  float progress = 0;
};

/// A request with events, which pass the request as its own class.
template <class Request>
class ObservedAssetRequest : public AssetRequest {
 public:
  engine::Event<Request&> ProgressUpdated;
  /// Raised exactly once.
  engine::Event<Request&> Finished;

 private:
  void RaiseProgressUpdated() override { ProgressUpdated.Raise(static_cast<Request&>(*this)); }
  void RaiseFinished() override { Finished.Raise(static_cast<Request&>(*this)); }
};

class TextureRequest : public ObservedAssetRequest<TextureRequest> {
 public:
  std::shared_ptr<engine::Texture> LoadedTexture;
};

class BundleRequest : public ObservedAssetRequest<BundleRequest> {
 public:
  std::shared_ptr<engine::Bundle> Bundle;
};

}  // namespace Halvory::Assets
