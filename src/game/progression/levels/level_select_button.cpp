/*
 * Shows a level's picture, number, stars and lock state, and passes clicks to
 * LevelSelectController. Init must come first, since SetButtonState relies on the coming-soon flag
 * and the clicks rely on the index that it stores.
 */
#include "game/progression/levels/level_select_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/progression/labels.h"
#include "game/progression/levels/level_select_controller.h"

using namespace game;

namespace UI::LevelSelect {

void LevelSelectButton::Init(int levelIndex, const engine::Sprite* sprite, bool comingSoon, int starsReached) {
  index = levelIndex;
  itsComingSoon = comingSoon;
  button->Clicked.Add(this, &LevelSelectButton::ButtonClicked);
  SetActive(comingSoonContent, comingSoon);
  SetActive(starsContent, !comingSoon);
  // With 2 stars reached, objects 0 and 1 are shown and the rest are hidden.
  for (int star = 0; star < std::ssize(starsObjects); ++star) SetActive(starsObjects[star], star < starsReached);
  if (levelImage && sprite) levelImage->sprite = sprite;
  ShowParameter(title, index + 1, "LEVEL: ");
  InitializedEvent.Raise(index);
}

void LevelSelectButton::SetButtonState(bool isUnlocked, bool isUnlockedTemporary) {
  const bool canPlay = isUnlocked || isUnlockedTemporary;
  // The first call gets through because playable is still empty, later ones only when the answer
  // changes. For a coming-soon card the exchange is never reached, so playable stays empty and
  // ButtonClicked ignores the card.
  if (!itsComingSoon && std::exchange(playable, canPlay) == canPlay) return;
  if (levelImage) levelImage->color = isUnlocked || itsComingSoon ? unlockColor : lockedColor;
  SetActive(lockedContent, !isUnlocked);
  SetActive(unlockedContent, !itsComingSoon && canPlay);
  SetActive(tryContent, !itsComingSoon && !canPlay);
}

void LevelSelectButton::ButtonClicked() {
  if (!playable.value_or(false)) return;
  LevelSelectController::Instance()->ButtonLevel(index);
  ButtonClickedEvent.Raise();
}

void LevelSelectButton::TryLevelByVideo() { LevelSelectController::Instance()->TryLevelByVideo(index); }

}  // namespace UI::LevelSelect
