/*
 * Wraps a text in an opening tag that carries the colour and a closing one; the helpers just
 * choose the colour, by name or as a hex code.
 */
#pragma once

#include <string>

/// Colour marks for a log viewer that understands them.
namespace game::ColorLog {

// The text goes in unescaped, so a closing colour tag inside it would end the colour early.
inline std::string Message(const std::string& color, const std::string& text) {
  return "<color=" + color + ">" + text + "</color>";
}
inline std::string RedMessage(const std::string& text) { return Message("red", text); }
inline std::string OrangeMessage(const std::string& text) { return Message("orange", text); }
inline std::string YellowMessage(const std::string& text) { return Message("yellow", text); }
inline std::string GreenMessage(const std::string& text) { return Message("#47FF00", text); }
inline std::string BlueMessage(const std::string& text) { return Message("blue", text); }

}  // namespace game::ColorLog
