/*
 * Adds the version label and the fold-out settings to the play menu. A FoldOut is a short-lived
 * builder: it creates the sheet, takes one row at a time and gets its gear at the end, while the
 * components it makes stay in the scene. Rows either switch a manager's setting or lead elsewhere.
 * The last row added also carries the captions and the sheet's face, so it has to be known before
 * they are attached.
 */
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

// Must equal the number of AddRow calls: three switches and three links. The sheet's height comes
// from this number, not from the rows themselves.
constexpr int SettingsRows = 6;

/// The sheet of settings that unfolds from under the gear.
class FoldOut {
 public:
  // The count is needed before any row exists, because the sheet is made first and so lies behind
  // them.
  FoldOut(SceneObject& corner, int rows) : switcher(Group(corner, "FoldOut").Add<GuiRectSwitcher>()) {
    // The speed eases from 3.2 at 0 to 2.2 at the row count; with six rows it is 2.7 at 3.
    switcher.guiSpeedCurve = Curve::EaseInOut(0, 3.2f, rows, 2.2f);
    switcher.hideWithBoard = true;

    // For six rows the height is 6 * 156 + 186 = 1122. The pivot at the top left makes the offsets
    // count from that corner instead of the centre.
    const Placement sheet = TopLeft(-18, -18, 560, rows * RowStep + 186).WithPivot({0, 1});
    ui::Image& rim = Rim(switcher.Object(), sheet, 54);
    // The sheet takes presses itself, so they do not fall through to the menu parts it covers.
    rim.hitTarget = true;
    switcher.backgroundImageAnim = Fading(rim);
    // The inner radius is smaller by the rim's width, which keeps the two rounded corners
    // parallel.
    ui::Image& face = RoundBox(rim.Object(), Fill(RimWidth), White, 54 - RimWidth);
    Paint(face, tones::Navy);
    sheetFace = Fading(face);
    // Rim and face are faded by different owners, the switcher and the last row, so they need the
    // same speed to stay together.
    sheetFace->speed = switcher.backgroundImageAnim->speed = FadeSpeed;
  }

  /// A button with a caption beside it, which can be pressed too.
  ui::Button& AddRow(std::string name, std::string_view icon, std::string key, const Tone& tone) {
    // The count is raised first, so row 1 sits at -156, one step below the gear, and row 6 at
    // -936. Holders are 136 high, which leaves 20 between them.
    SceneObject& holder = Group(switcher.Object(), "Row", Centre(0, -RowStep * ++rowCount, 128, 136));
    // Set before AddCaption, which ties the caption to this animation.
    lastRow = SlideWithin(holder, From::custom);
    AddCaption(holder, std::move(key), 48, White);
    ui::Button& button = IconButton(lastRow->Object(), std::move(name), icon, Fill(), tone);
    // The negative margin stretches the press area 350 past the button's right side, over the
    // caption.
    Group(button.Object(), "Reach", Fill(0, 0, -CaptionWidth, 0)).Add<ui::HitArea>();
    return button;
  }

  /// Puts the gear on top of the rows. While they are out, the back key clicks it.
  void AddGear() {
    // Call this after the last AddRow. Rows added later would lie over the gear, and the sheet's
    // face would stay tied to an earlier row.
    switcher.button = AnswersBackKey(IconButton(switcher.Object(), "Settings", "gear", Fill()));
    AddCaption(switcher.Object(), "settings", 58, Gold);
    lastRow->relatedImageAnims.push_back(sheetFace);

    auto& backKey = *switcher.button->Get<BackButtonHandler>();
    // The handler starts off, since the sheet is folded. It follows the start of each movement and
    // not its end, so the back key changes over as soon as the rows move.
    backKey.SetEnabled(false);
    // The handlers capture the key handler and not the FoldOut, which is gone once the menu is
    // built.
    lastRow->OnShowStartEvent.Add(&backKey, [&backKey] { backKey.SetEnabled(true); });
    lastRow->OnHideStartEvent.Add(&backKey, [&backKey] { backKey.SetEnabled(false); });
  }

 private:
  static constexpr float RowStep = 156;
  static constexpr float CaptionWidth = 350;
  static constexpr float FadeSpeed = 5;

  /// It comes and goes with the last row.
  void AddCaption(SceneObject& beside, std::string key, int size, Color color) {
    // The centre lies at 98 + 175 = 273, so the caption runs from 98 to 448, clear of the 128-wide
    // button that ends at 64.
    Label& caption = Caption(beside, std::move(key), Centre(98 + CaptionWidth / 2, 4, CaptionWidth, 130), size, color);
    caption.alignment.x = 0;
    caption.SetWrapping(Halvory::Localization::WrapMode::Allowed);
    lastRow->relatedObjects.push_back(caption.Object());
  }

  // Refers to a component in the scene, which outlives this builder.
  GuiRectSwitcher& switcher;
  Ref<GuiImageAnim> sheetFace;
  Ref<GuiRectAnim> lastRow;
  int rowCount = 0;
};

/// Ticked while it is on, and struck through while it is off.
ui::Button& Switch(ui::Button& button, ObjectList& whileOn, ObjectList& whileOff) {
  // The lists belong to the manager behind the setting and are extended in place, which gives it
  // the icons to show or hide.
  whileOn.push_back(Icon(FaceOf(button), "check", BottomRight(6, 10, 60, 60), Mint).Object());
  whileOff.push_back(Icon(FaceOf(button), "slash", Fill(4)).Object());
  return button;
}

void AddSwitches(FoldOut& settings, SceneObject& managers) {
  // The three managers must have been added before the menu is built, as the pointers are used
  // unchecked.
  auto& sound = *managers.Get<SfxManager>();
  Switch(settings.AddRow("Sound", "sound", "sound", tones::Blue), sound.onObjects, sound.offObjects)
      .Clicked.Add(&sound, &SfxManager::SwitchSoundEnabled);

  auto& vibration = *managers.Get<VibrationController>();
  Switch(settings.AddRow("Vibration", "vibration", "vibration", tones::Blue), vibration.vibrationOnObjs,
         vibration.vibrationOffObjs)
      .Clicked.Add(&vibration, &VibrationController::ChangeVibrationEnabled);

  auto& quality = *managers.Get<QualityManager>();
  Switch(settings.AddRow("Quality", "quality", "quality", tones::Blue), quality.hqOnObjects, quality.hqOffObjects)
      .Clicked.Add(&quality, &QualityManager::SwitchHqEnabled);
}

void AddLinks(FoldOut& settings) {
  ui::Button& languages = settings.AddRow("Languages", "globe", "language", tones::Orange);
  // The changer sits on the button's own object and holds the target board, so the click needs no
  // arguments.
  auto& changer = languages.Object().Add<GameStateChanger>();
  changer.boardToChange = Board::languages;
  languages.Clicked.Add(&changer, &GameStateChanger::ChangeState);

  ui::Button& privacy = settings.AddRow("Privacy", "shield", "privacy", tones::Orange);
  privacy.Clicked.Add(&privacy, [] {
    SfxManager::Instance()->PlaySound(ClipType::buttonDown);
    QFPluginsBinding::Instance()->ShowRODO();
  });

  ui::Button& social = settings.AddRow("Social", "thumb", "follow_us", tones::Orange);
  // This row gets no click handler here; it relies on the component placed on the button's object.
  social.Object().Add<Utils::Socials::SocialButton>().socialType = Utils::Socials::SocialTypeEnum::FACEBOOK;
}

}  // namespace

void BuildPlayMenu(Shell& shell) {
  SceneObject& footer = shell.playMenu.Part(BottomRight(230, 36, 300, 44), From::down).Object();
  // The number is made empty, and the text is left to VersionInfoLabel. An alignment of 1 sets it
  // against the right side.
  Label& version = Number(footer, "", Fill(), 30, White.WithAlpha(0.8f));
  version.alignment.x = 1;
  version.Object().Add<VersionInfoLabel>();

  // A part, not a control: sound, language and privacy can be set before the first run too.
  FoldOut settings(shell.playMenu.Part(places::CornerButton(), From::left).Object(), SettingsRows);
  AddSwitches(settings, shell.managers);
  AddLinks(settings);
  settings.AddGear();
}

}  // namespace content
