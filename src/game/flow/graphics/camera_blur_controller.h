#pragma once

#include <vector>

#include "game/flow/board.h"
#include "game/flow/scene_singleton.h"

namespace Postprocessing {
class BlurEffect;
}

namespace game {

struct BlurParam {
  bool enabled;
  float scale;
  int passes;
};

/// One entry for each quality level.
inline const std::vector<BlurParam> DefaultQualityBlurParams = {{false, 0.15f, 1}, {true, 0.25f, 2}};

/// Blur parameters for chosen boards.
struct BoardBlurParam {
  std::vector<Board> boards;
  std::vector<BlurParam> qualityBlurParams = DefaultQualityBlurParams;
};

/// Blurs a camera's picture behind some of the boards, as far as the graphics quality allows.
class CameraBlurController : public Utils::SceneSingleton<CameraBlurController> {
 public:
  /// Whether a blur effect was found or added.
  static bool IsReady() { return isReady; }

  void SetBlur(Board board, bool state, float duration);
  const BlurParam& GetBlurParam(Board board, int qualityLevel) const;
  void BoardShow(Board board);
  void BlurQuality(int qualityLevel);

  static inline engine::Event<> OnBlurEnd, OnSharpEnd;

  /// By default the main camera's.
  engine::Ref<Postprocessing::BlurEffect> blurEffect3D;
  std::vector<BlurParam> qualityBlurParams = DefaultQualityBlurParams;
  std::vector<BoardBlurParam> boardBlurParams = {{{Board::waitForPM, Board::rateMe, Board::offlineEarnings}}};
  float showDuration = 0.5f;  ///< Real seconds to blur.
  float hideDuration = 0.3f;  ///< Real seconds to sharpen.
  /// It may add an effect to a main camera that has none.
  bool canUseBlurScriptToCam = true;
  /// The boards with a blurred picture behind them.
  std::vector<Board> showOnStates;

 private:
  void OnCreate() override;
  void OnStart() override;

  void BlurEndListener() { OnBlurEnd.Raise(); }
  void SharpEndListener() { OnSharpEnd.Raise(); }

  static inline bool isReady = false;
  int currentQualityLevel = 0;
};

}  // namespace game
