/*
 * Assembles the main scene in one pass: the game manager's object, the services, the boards, the
 * rigs for the 2D and 3D cars, then the effect pools and camera effects. The shell made around the
 * game manager is what the services and boards are attached through, so it has to come first.
 */
#include "content/main_scene.h"

#include "content/boards/developer_panel.h"
#include "content/boards/dialogs.h"
#include "content/boards/language_board.h"
#include "content/boards/play_menu.h"
#include "content/boards/progression/progression.h"
#include "content/boards/promotion.h"
#include "content/boards/ramp_drawing.h"
#include "content/boards/run_board.h"
#include "content/boards/shell.h"
#include "content/cameras/camera_effects.h"
#include "content/rigs/effect_pools.h"
#include "content/rigs/rig_2d.h"
#include "content/rigs/rig_3d.h"
#include "content/sounds.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/feedback/vibration_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/graphics/quality_manager.h"
#include "game/flow/shell/application_pause_helper.h"
#include "game/flow/social/social_controller.h"
#include "publishing/bridge/local_notification_binding.h"
#include "publishing/bridge/qf_plugins_binding.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

void AddServices(SceneObject& managers) {
  // The sound manager is filled as soon as it is added, before any board is built.
  LoadSounds(managers.Add<SfxManager>());
  managers.Add<VibrationController>();
  managers.Add<QualityManager>();
  managers.Add<Utils::ApplicationPauseHelper>();
  managers.Add<Utils::Socials::SocialController>();
  managers.Add<QFPluginsBinding>();
  managers.Add<Bindings::LocalNotificationBinding>();
}

/// On each canvas, what is built later lies on top.
void BuildBoards(Shell& shell) {
  // A new board's place in this list decides what it covers; the message popup comes last, above
  // the others on its canvas.
  BuildProgression(shell);
  BuildRunBoard(shell);
  BuildRampDrawing(shell);
  BuildPlayMenu(shell);
  BuildPromotion(shell);
  BuildLanguageBoard(shell);
  BuildRateMeBoard(shell);
  BuildWaitingBoard(shell);
  BuildDeveloperPanel(shell);
  BuildMessagePopup(shell);
}

}  // namespace

void BuildMainScene() {
  // The shell is a local, so no builder may keep a reference to it after this function returns.
  Shell shell(SceneObject::Create("Managers").Add<GameManager>());
  AddServices(shell.managers);
  BuildBoards(shell);
  BuildRig2D();
  BuildRig3D();
  BuildEffectPools();
  BuildCameraEffects();
}

}  // namespace content
