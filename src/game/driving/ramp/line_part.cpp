/*
 * Poses one segment and turns the pose into a text record and back. SetPos remembers what it was
 * given, GetStringValue writes that, and SetStringValue passes it to SetPos again.
 */
#include "game/driving/ramp/line_part.h"

#include <sstream>

#include "engine/text/culture.h"
#include "framework/utility/format.h"

namespace game {

using namespace engine;

void LinePart::SetPos(Vec2 pos2D, float height, Quat rot) {
  Area().SetSize({Area().Width(), height});
  Area().SetAnchoredPosition(pos2D);
  SetRot(rot);
  currentPos = pos2D;
  currentHeight = height;
  currentRot = Trans().LocalEulerAngles().z;
}

std::string LinePart::GetStringValue() const {
  const auto text = [](float value) { return Culture::Current().FormatGeneral(value); };
  return Halvory::Format(ValueStringFormat, text(currentPos.x), text(currentPos.y), text(currentHeight),
                         text(currentRot));
}

void LinePart::SetStringValue(const std::string& value) {
  std::istringstream record(value);
  std::array<float, 4> fields;
  for (float& field : fields) {
    std::string text;
    std::getline(record, text, ';');
    const std::optional<float> number = Culture::Current().ParseFloat(text);
    // A field that is missing or not a number hides the segment and leaves its remembered pose
    // unchanged, since SetPos has not run yet.
    if (!number) return Object().SetActive(false);
    field = *number;
  }
  Trans().SetLocalScale(Vec3(1));
  SetPos({fields[0], fields[1]}, fields[2], Euler(0, 0, fields[3]));
  Object().SetActive(true);
}

}  // namespace game
