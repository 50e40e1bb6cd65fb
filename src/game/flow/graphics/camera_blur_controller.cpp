/*
 * Turns board changes and quality changes into calls on one BlurEffect. OnCreate finds or adds the
 * effect and OnStart subscribes to the events; both events end in BoardShow, which passes the
 * board and a duration to SetBlur. There the parameters for the board and currentQualityLevel
 * decide between blurring and sharpening.
 */
#include "game/flow/graphics/camera_blur_controller.h"

#include "engine/render/camera.h"
#include "game/flow/board_manager.h"
#include "game/flow/graphics/blur_effect.h"
#include "game/flow/graphics/quality_manager.h"

namespace game {

using Postprocessing::BlurEffect;

namespace {

bool Contains(const std::vector<Board>& boards, Board board) {
  return std::ranges::find(boards, board) != boards.end();
}

}  // namespace

void CameraBlurController::OnCreate() {
  SceneSingleton::OnCreate();
  if (engine::Camera* camera = engine::Camera::Main(); camera && !blurEffect3D) {
    blurEffect3D = canUseBlurScriptToCam ? &camera->Object().GetOrAdd<BlurEffect>() : camera->Get<BlurEffect>();
  }
  isReady = blurEffect3D != nullptr;
  if (!isReady) return;
  blurEffect3D->OnBlurEnd.Add(this, &CameraBlurController::BlurEndListener);
  blurEffect3D->OnSharpEnd.Add(this, &CameraBlurController::SharpEndListener);
}

void CameraBlurController::OnStart() {
  if (!blurEffect3D) return Destroy();
  // Instance() may itself raise QualityLevelChangeEvent. Fetching it before subscribing avoids
  // handling the level twice, as it is applied by hand below.
  const QualityManager* quality = QualityManager::Instance();
  QualityManager::QualityLevelChangeEvent.Add(this, &CameraBlurController::BlurQuality);
  BlurQuality(quality ? quality->QualityLevelValue() : 0);
  if (BoardManager* boards = BoardManager::Instance()) boards->OnBoardShow.Add(this, &CameraBlurController::BoardShow);
}

void CameraBlurController::BlurQuality(int qualityLevel) {
  currentQualityLevel = qualityLevel;
  // If the picture is blurred already, the new scale and passes simply show from the next drawn
  // frame on.
  if (const BoardManager* boards = BoardManager::Instance()) BoardShow(boards->CurrentBoard());
}

void CameraBlurController::BoardShow(Board board) {
  const bool blurs = Contains(showOnStates, board);
  SetBlur(board, blurs, blurs ? showDuration : hideDuration);
}

const BlurParam& CameraBlurController::GetBlurParam(Board board, int qualityLevel) const {
  // The first entry that names the board and reaches the level wins. With two parameters in it,
  // level 1 uses its second, while level 2 falls through to the general list, which must have that
  // level or at() throws.
  for (const BoardBlurParam& special : boardBlurParams) {
    if (Contains(special.boards, board) && qualityLevel < std::ssize(special.qualityBlurParams))
      return special.qualityBlurParams.at(qualityLevel);
  }
  return qualityBlurParams.at(qualityLevel);
}

void CameraBlurController::SetBlur(Board board, bool state, float duration) {
  const BlurParam& param = GetBlurParam(board, currentQualityLevel);
  blurEffect3D->SetPasses(param.passes);
  blurEffect3D->SetScale(param.scale);
  // At level 0 the default parameters are not enabled, so even a listed board sharpens, over
  // showDuration.
  if (state && param.enabled) {
    blurEffect3D->Blur(duration);
  } else {
    blurEffect3D->Sharpen(duration);
  }
}

}  // namespace game
