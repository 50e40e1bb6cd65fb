#include "content/boards/play_menu.h"

#include "content/boards/shell.h"
#include "content/theme/theme.h"
#include "game/flow/animation/gui_rect_switcher.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/feedback/vibration_controller.h"
#include "game/flow/graphics/quality_manager.h"
#include "game/flow/shell/back_button_handler.h"
#include "game/flow/shell/game_state_changer.h"
#include "game/flow/shell/version_info_label.h"
#include "game/flow/social/social_button.h"
#include "publishing/bridge/qf_plugins_binding.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

/// The column of settings under the gear.
class FoldOut {
 public:
  static constexpr int Rows = 6;

  explicit FoldOut(SceneObject& root) : switcher(root.Add<GuiRectSwitcher>()) {
    const Placement backing = TopLeft(-16, -16, 540, Rows * RowStep + 184).WithPivot({0, 1});
    ui::Image& background = RoundBox(root, backing, Ink.WithAlpha(0.94f), 52);
    background.hitTarget = true;
    switcher.backgroundImageAnim = Fading(background);
    switcher.guiSpeedCurve = Curve::EaseInOut(0, 3.2f, Rows, 2.2f);
    switcher.hideWithBoard = true;
    title = Caption(root, "settings", Left(330, 0, 330, 80), 60, Gold).Object();
  }

  /// The next row's place, which slides out from under the gear.
  SceneObject& NextRow(std::string key) {
    SceneObject& holder = Group(switcher.Object(), "Row", Centre(0, -RowStep * ++rowCount, 128, 136));
    lastRow = SlideWithin(holder, From::custom);
    lastRow->relatedObjects.push_back(Caption(holder, std::move(key), Left(324, 4, 330, 70), 48).Object());
    holder.Children().back()->Get<Label>()->alignment.x = 0;
    return lastRow->Object();
  }

  /// Puts the gear on top. While the rows are out, the back key clicks it.
  void AddGear() {
    ui::Button& gear = AnswersBackKey(IconButton(switcher.Object(), "Settings", "gear", Fill()));
    switcher.button = gear;
    auto& backKey = *gear.Get<BackButtonHandler>();
    backKey.SetEnabled(false);
    backKey.unsubscribeOnClick = false;
    lastRow->OnShowStartEvent.Add(&backKey, [&backKey] { backKey.SetEnabled(true); });
    lastRow->OnHideStartEvent.Add(&backKey, [&backKey] { backKey.SetEnabled(false); });
    title->Get<Label>()->alignment.x = 0;
    lastRow->relatedObjects.push_back(title);
  }

 private:
  static constexpr float RowStep = 156;

  GuiRectSwitcher& switcher;
  Ref<SceneObject> title;
  Ref<GuiRectAnim> lastRow;
  int rowCount = 0;
};

/// Ticked while it is on, and struck through while it is off.
ui::Button& Switch(SceneObject& row, std::string name, std::string_view icon, ObjectList& whileOn,
                   ObjectList& whileOff) {
  ui::Button& button = IconButton(row, std::move(name), icon, Fill(), tones::Blue);
  whileOn.push_back(Icon(FaceOf(button), "check", BottomRight(6, 10, 60, 60), Mint).Object());
  whileOff.push_back(Icon(FaceOf(button), "slash", Fill(4)).Object());
  return button;
}

void AddSwitches(FoldOut& settings, SceneObject& managers) {
  auto& sound = *managers.Get<SfxManager>();
  Switch(settings.NextRow("sound"), "Sound", "sound", sound.onObjects, sound.offObjects)
      .Clicked.Add(&sound, &SfxManager::SwitchSoundEnabled);

  auto& vibration = *managers.Get<VibrationController>();
  Switch(settings.NextRow("vibration"), "Vibration", "vibration", vibration.vibrationOnObjs, vibration.vibrationOffObjs)
      .Clicked.Add(&vibration, &VibrationController::ChangeVibrationEnabled);

  auto& quality = *managers.Get<QualityManager>();
  Switch(settings.NextRow("quality"), "Quality", "quality", quality.hqOnObjects, quality.hqOffObjects)
      .Clicked.Add(&quality, &QualityManager::SwitchHqEnabled);
}

void AddLinks(FoldOut& settings) {
  ui::Button& languages = IconButton(settings.NextRow("language"), "Languages", "globe", Fill(), tones::Orange);
  auto& changer = languages.Object().Add<GameStateChanger>();
  changer.boardToChange = Board::languages;
  languages.Clicked.Add(&changer, &GameStateChanger::ChangeState);

  ui::Button& privacy = IconButton(settings.NextRow("privacy"), "Privacy", "shield", Fill(), tones::Orange);
  privacy.Clicked.Add(&privacy, [] { QFPluginsBinding::Instance()->ShowRODO(); });

  ui::Button& social = IconButton(settings.NextRow("follow_us"), "Social", "thumb", Fill(), tones::Orange);
  social.Object().Add<Utils::Socials::SocialButton>().socialType = Utils::Socials::SocialTypeEnum::FACEBOOK;
}

}  // namespace

void BuildPlayMenu(Shell& shell) {
  SceneObject& footer = shell.playMenu.Part(BottomRight(170, 36, 300, 44), From::down).Object();
  Label& version = Number(footer, "", Fill(), 30, White.WithAlpha(0.8f));
  version.alignment.x = 1;
  version.Object().Add<VersionInfoLabel>();

  // A part, not a control: sound, language and privacy can be set before the first run too.
  FoldOut settings(Group(shell.playMenu.Part(places::CornerButton(), From::left).Object(), "FoldOut"));
  AddSwitches(settings, shell.managers);
  AddLinks(settings);
  settings.AddGear();
}

}  // namespace content
