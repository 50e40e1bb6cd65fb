/*
 * Formats speeds and distances with their unit for four texts, and turns the needle by a curve.
 * SetSpeed skips a text that has not changed, while the other setters always write. The four texts
 * and the needle's parent must be assigned, as none is checked before use.
 */
#include "game/driving/readouts/speedometer.h"

#include "engine/text/culture.h"
#include "engine/ui/text.h"

namespace game {

using namespace engine;

namespace {

std::string Shown(float value, const char* unit) { return Culture::Current().FormatGrouped(value) + unit; }
void Write(ui::Text& text, float value, const char* unit) { text.SetString(Shown(value, unit)); }

}  // namespace

void Speedometer::OnCreate() {
  SceneSingleton::OnCreate();
  for (const auto& text : {speedometerTxt, speedometerJumpTxt, speedometerDistanceTxt, speedometerFinalDistanceTxt}) {
    text->SetString("");
  }
}

void Speedometer::SetSpeed(float speed) {
  currentSpeed = speed;
  if (showTxt) {
    if (std::string shown = Shown(speed, " km/h"); shown != shownSpeed) speedometerTxt->SetString(shownSpeed = shown);
  }
  // Outside the showTxt test, so the needle keeps turning when the speed text is switched off.
  indicatorParent->SetLocalEulerAngles({0, 0, speedometerCurve.Evaluate(speed)});
}

void Speedometer::SetJumpSpeed(float speed) { Write(*speedometerJumpTxt, speed, " km/h"); }
void Speedometer::SetLandingDistance(float meters) { Write(*speedometerDistanceTxt, meters, " m"); }
void Speedometer::SetFinalDistance(float meters) { Write(*speedometerFinalDistanceTxt, meters, " m"); }

}  // namespace game
