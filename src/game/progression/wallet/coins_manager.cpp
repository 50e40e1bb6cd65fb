/*
 * Holds the balance in coinValue, mirrors it on the labels and writes it to Settings on request.
 * Whichever comes first, Instance or OnCreate, loads the stored balance, and it does so through
 * AddCoins, so loading and earning share one path. The in-air counter runs beside this and never
 * changes the balance.
 */
#include "game/progression/wallet/coins_manager.h"

#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "framework/utility/format.h"
#include "game/flow/animation/animated_object.h"
#include "game/flow/animation/gui_rect_anim.h"
#include "game/flow/animation/hit_point_anim.h"
#include "game/flow/debug/debug_controller.h"
#include "game/flow/feedback/sfx_manager.h"
#include "game/flow/game_manager.h"
#include "game/progression/labels.h"
#include "game/progression/wallet/coin_math.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* BalanceKey = "coinsValue";
constexpr int MarketingMinimum = 1'000'000;
constexpr int MarketingGrant = 10'000'000;
constexpr float PopScale = 1.25f;
constexpr float PopsPerSecond = 6;
constexpr float AirCoinVolume = 0.6f;

bool IsMarketingBuild() { return DebugController::GetDebugValue(DebugValueType::MARKETING_BUILD); }

}  // namespace

CoinsManager* CoinsManager::Instance() {
  // Other components may ask for the wallet before its OnCreate has run, so the balance is loaded
  // here too.
  CoinsManager* wallet = SceneSingleton::Instance();
  if (wallet) wallet->Initialize();
  return wallet;
}

int CoinsManager::CoinValue() { return std::max(Settings::GetInt(BalanceKey), 0); }

void CoinsManager::SetCoinValue(int value) { Settings::SetInt(BalanceKey, value); }

void CoinsManager::OnCreate() {
  SceneSingleton::OnCreate();
  Initialize();
}

void CoinsManager::Initialize() {
  // The flag is set before anything else, so a CoinsChangedEvent listener that calls Instance
  // during the load does not add the stored balance a second time.
  if (std::exchange(awaked, true)) return;
  ShowAirCoinsValue();
  // coinValue is still 0 here unless it was set beforehand, so adding the stored 500 raises the
  // event with 0 and 500.
  AddCoins(CoinValue(), true, true);
  if (IsMarketingBuild() && coinValue < MarketingMinimum) AddCoins(MarketingGrant, true, true);
}

void CoinsManager::AddCoins(int val, bool forceSave, bool withAnim) {
  // A negative val can take the balance down to 0 but not below it.
  const int oldValue = std::exchange(coinValue, std::max(SaturatedSum(coinValue, val), 0));
  ShowBalance();
  if (withAnim) PopLabels();
  if (forceSave) Save();
  // Raised last, so listeners find the labels and, with forceSave, the stored value already up to
  // date.
  CoinsChangedEvent.Raise(oldValue, coinValue);
}

bool CoinsManager::HasCoins(int val, bool showAnimIfFalse) {
  if (coinValue >= val) return true;
  if (showAnimIfFalse) PlayDontEnoughCoinsAnim();
  return false;
}

void CoinsManager::SpendCoins(int val) {
  // Nothing is clamped here, so a price above the balance would leave it negative; call HasCoins
  // first.
  coinValue -= val;
  ShowBalance();
  Save();
  if (spendCoinsAnim) spendCoinsAnim->Show(VisibleLabelPosition(), "-" + std::to_string(val), true);
}

void CoinsManager::PlayDontEnoughCoinsAnim() {
  if (dontEnoughCoinsAnim) dontEnoughCoinsAnim->Enable();
}

void CoinsManager::DoubleCoins() {
  if (IsMarketingBuild()) AddCoins(coinValue, true, true);
}

void CoinsManager::ShowBalance() {
  for (const auto& label : coinsTxts) ShowNumber(label, coinValue);
}

void CoinsManager::PopLabels() {
  pops.resize(coinsTxts.size());
  for (size_t i = 0; i < coinsTxts.size(); ++i) {
    // Labels whose slide is not shown are skipped.
    if (!coinsTxtsAnims.at(i)->show) continue;
    // Two pops running on one label would both set its scale.
    pops[i].Stop();
    pops[i] = StartRoutine(ShowAnimTxt(coinsTxts[i]));
  }
}

// Shrinks the label from 1.25 to its normal size in a sixth of a second; halfway through, the
// scale is 1.125.
Routine CoinsManager::ShowAnimTxt(Ref<ui::Text> label) {
  for (float progress = 0; progress < 1;) {
    progress += PopsPerSecond * Time::DeltaTime();
    label->Trans().SetLocalScale(Vec3(Lerp(PopScale, 1.f, progress)));
    co_await NextFrame{};
  }
}

// The first label under a shown slide wins.
Vec2 CoinsManager::VisibleLabelPosition() const {
  for (const auto& label : coinsTxts) {
    const GuiRectAnim* slide = label->Object().GetInParents<GuiRectAnim>();
    if (slide && slide->show) return label->Trans().Position();
  }
  return {};
}

void CoinsManager::ShowAirCoins() {
  // The flag lets the entry animation play once until HideAirCoins clears it.
  if (!airCoinsTxt || std::exchange(airCoinsShowed, true)) return;
  if (airCoinsInAnim) airCoinsInAnim->Enable();
}

void CoinsManager::AddAirCoins(int coins) {
  if (!airCoinsTxt) return;
  ShowAirCoins();
  if (airCoinsAddAnim) airCoinsAddAnim->Enable();
  airCoinsValue = SaturatedSum(airCoinsValue, coins);
  ShowAirCoinsValue();
  if (GameManager::AttemptsCounter() > 1 && DebugController::GetDebugValue(DebugValueType::HUD_ENABLED)) {
    SfxManager::Instance()->PlaySound(SfxManager::ClipType::pickupCoinShort, AirCoinVolume, 1, 0, false);
  }
}

void CoinsManager::HideAirCoins() {
  if (std::exchange(airCoinsShowed, false) && airCoinsInAnim) airCoinsInAnim->Enable(true);
}

void CoinsManager::ShowAirCoinsValue() {
  ShowText(airCoinsTxt, Halvory::Format(airCoinsFormat, Grouped(airCoinsValue)));
}

}  // namespace game
