/*
 * Builds the banner strip along the bottom edge and the promo square that slides in from the left,
 * both on the common canvas. Each half makes its visuals, then hands them to a controller together
 * with the list of boards on which it may appear. The banner controller sits with the other
 * managers, the one for the square on an object of its own.
 */
#include "content/boards/promotion.h"

#include "content/boards/shell.h"
#include "content/theme/buttons.h"
#include "engine/ui/raw_image.h"
#include "publishing/bridge/banner_controller.h"
#include "publishing/bridge/crosspromo_controller.h"

namespace content {

using namespace theme;
using game::Board;

namespace {

void BuildBannerStrip(Shell& shell) {
  const Placement bottomEdge{
      .anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, BannerStripHeight - 10}};
  auto& strip = Group(shell.common, "BannerStrip", bottomEdge).Add<engine::ui::Image>();
  strip.color = Dusk;
  // The strip spans the whole width, so as a hit target it would take touches meant for what lies
  // under it.
  strip.hitTarget = false;

  auto& banners = shell.managers.Add<game::BannerController>();
  // Not the run, where a finger may rest anywhere, nor the lists, which scroll to the screen's edge.
  banners.boardsWithBanner = {Board::playMenu, Board::resultPage, Board::offlineEarnings, Board::liveOps_resultPage};
  banners.bannerBG = Fading(strip).Object();
}

void BuildVideoSquare(Shell& shell) {
  game::GuiRectAnim& slide = Slide(shell.common, places::PromoSquare(), From::left);
  engine::ui::Button& button = PushButton(slide.Object(), "Promo", Fill(), tones::Paper);
  SceneObject& screen = RoundBox(FaceOf(button), Fill(6), Ink, 12).Object();

  auto& promo = SceneObject::Create("Crosspromo").Add<game::CrosspromoController>();
  promo.contentAnim = slide;
  promo.boardsWithCrosspromoVideo = {Board::playMenu, Board::resultPage};
  promo.rawImage = Group(screen, "Video", Fill(3)).Add<engine::ui::RawImage>();
  button.Clicked.Add(&promo, &game::CrosspromoController::ClickedOnZephy);
}

}  // namespace

void BuildPromotion(Shell& shell) {
  BuildBannerStrip(shell);
  BuildVideoSquare(shell);
}

}  // namespace content
