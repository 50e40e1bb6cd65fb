#pragma once

#include <vector>

#include "game/flow/scene_singleton.h"
#include "game/progression/fwd.h"

namespace game {

/// The player's coin balance, its labels, and the counter that the 2D car fills while it flies.
class CoinsManager : public Utils::SceneSingleton<CoinsManager> {
 public:
  /// Loads the balance, if the wallet's own creation has not yet.
  static CoinsManager* Instance();

  /// What the player has now, saved or not.
  int Balance() const { return coinValue; }
  /// The stored balance.
  static int CoinValue();
  static void SetCoinValue(int value);

  /// The balance stays between 0 and the largest int.
  void AddCoins(int val, bool forceSave, bool withAnim);
  bool HasCoins(int val, bool showAnimIfFalse);
  /// Takes a price that HasCoins has accepted. It raises no CoinsChangedEvent.
  void SpendCoins(int val);
  void PlayDontEnoughCoinsAnim();
  void Save() const { SetCoinValue(coinValue); }
  /// A developer's button; it works only in the marketing build.
  void DoubleCoins();

  // The in-air counter is only a display.
  void ShowAirCoins();
  void AddAirCoins(int coins);
  void HideAirCoins();
  int AirCoinsValue() const { return airCoinsValue; }
  void SetAirCoinsValue(int value) { airCoinsValue = value; }

  /// With the old and the new balance.
  static inline engine::Event<int, int> CoinsChangedEvent;

  int coinValue = 0;

  std::vector<engine::Ref<engine::ui::Text>> coinsTxts;
  /// Entry i slides label i.
  std::vector<engine::Ref<GuiRectAnim>> coinsTxtsAnims;
  // The rest is optional.
  engine::Ref<AnimatedObject> dontEnoughCoinsAnim;
  engine::Ref<HitPointAnim> spendCoinsAnim;
  engine::Ref<engine::ui::Text> airCoinsTxt;
  engine::Ref<AnimatedObject> airCoinsInAnim;  ///< Forwards brings the counter in, backwards takes it out.
  engine::Ref<AnimatedObject> airCoinsAddAnim;
  std::string airCoinsFormat = "+{0}";

 private:
  void OnCreate() override;

  void Initialize();
  void ShowBalance();
  void ShowAirCoinsValue();
  void PopLabels();
  engine::Vec2 VisibleLabelPosition() const;
  static engine::Routine ShowAnimTxt(engine::Ref<engine::ui::Text> label);

  std::vector<engine::RoutineHandle> pops;  ///< One for each label.
  int airCoinsValue = 0;
  bool airCoinsShowed = false;
  bool awaked = false;
};

}  // namespace game
