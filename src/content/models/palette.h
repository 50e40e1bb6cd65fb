/*
 * Holds the named colours that the model builders share, and a lookup that turns any number into
 * one of the bright ones, so that a variant index can serve as a colour choice.
 */
#pragma once

#include "engine/math/color.h"

/// The colours that the 3D models share.
namespace content::palette {

using engine::Color;

// Being inline, each constant is one object for the whole program, however many files include it.
inline constexpr Color White = Color::Hex(0xfffaf0);
inline constexpr Color Snow = Color::Hex(0xf6fbff);
inline constexpr Color Chrome = Color::Hex(0xe3e9f2);
inline constexpr Color Concrete = Color::Hex(0xc9ccd6);
inline constexpr Color Steel = Color::Hex(0x8e98b0);
inline constexpr Color Slate = Color::Hex(0x4d5573);
inline constexpr Color Ink = Color::Hex(0x262a40);
inline constexpr Color Rubber = Color::Hex(0x2c2e42);
inline constexpr Color Glass = Color::Hex(0x7cc4f4);

// These eight are the ones Bright chooses from.
inline constexpr Color Red = Color::Hex(0xf0483c);
inline constexpr Color Orange = Color::Hex(0xff8a1f);
inline constexpr Color Yellow = Color::Hex(0xffd23a);
inline constexpr Color Green = Color::Hex(0x58c43c);
inline constexpr Color Teal = Color::Hex(0x2fd0c0);
inline constexpr Color Blue = Color::Hex(0x2f8fe0);
inline constexpr Color Purple = Color::Hex(0x8f6be0);
inline constexpr Color Pink = Color::Hex(0xff7fb0);

inline constexpr Color Wood = Color::Hex(0xd9a05b);
inline constexpr Color Bark = Color::Hex(0x8a5a3a);
inline constexpr Color Stone = Color::Hex(0x9aa0b4);
inline constexpr Color Skin = Color::Hex(0xf5c29a);
inline constexpr Color LampLight = Color::Hex(0xfff3c0);
inline constexpr Color Neon = Color::Hex(0x6ff3ff);

/// One of eight toy colours, for any index.
constexpr Color Bright(int index) {
  // The order decides which colour a variant gets, so moving an entry repaints the props that use
  // it.
  constexpr Color Colors[] = {Red, Blue, Yellow, Green, Purple, Orange, Teal, Pink};
  // The cast keeps negative numbers in range: -1 becomes 4294967295, and modulo 8 that is 7, Pink.
  return Colors[static_cast<unsigned>(index) % 8];
}

}  // namespace content::palette
