#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "framework/assets/asset_request.h"

namespace Halvory::Assets {

/// Turns a file on the disk into the asset that a request is for, and ends the request.
class AssetLoader : public engine::Tracked {
 public:
  void Load(const std::shared_ptr<TextureRequest>& request, const std::string& path);
  /// Takes a few frames.
  void Load(const std::shared_ptr<BundleRequest>& request, const std::string& path);

  /// Fails the loads that are under way.
  void Abandon();

 private:
  struct RunningLoad {
    std::weak_ptr<BundleRequest> request;
    engine::RoutineHandle routine;
  };

  std::vector<RunningLoad> running;
};

}  // namespace Halvory::Assets
