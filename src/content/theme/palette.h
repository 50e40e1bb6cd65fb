#pragma once

#include "engine/math/color.h"

namespace content::theme {

using engine::Color;

/// Every rim and outline.
inline constexpr Color Ink = Color::Hex(0x1d2557);
inline constexpr Color White = Color::Hex(0xffffff);
/// Amounts of coins, and whatever else is a prize.
inline constexpr Color Gold = Color::Hex(0xffd93b);
inline constexpr Color Mint = Color::Hex(0x9dff6b);
/// Text on paper, and a hollow in paper.
inline constexpr Color Slate = Color::Hex(0x38447f);
inline constexpr Color Frost = Color::Hex(0xcddcf7);
/// What readouts lie on, over the level.
inline constexpr Color Shade = Color::Hex(0x1d2557, 0.6f);
inline constexpr Color Dusk = Color::Hex(0x14319b, 0.84f);

/// The colours of a raised thing: its face from top to bottom, and its side.
struct Tone {
  Color top, bottom, side;
};

namespace tones {
/// Go on, take, buy.
inline constexpr Tone Green{Color::Hex(0x92ee48), Color::Hex(0x45c52c), Color::Hex(0x27902b)};
/// Menus and settings.
inline constexpr Tone Blue{Color::Hex(0x5cc8ff), Color::Hex(0x2f8ff5), Color::Hex(0x2160c9)};
/// Whatever plays a video.
inline constexpr Tone Purple{Color::Hex(0xcf86ff), Color::Hex(0x9a4cf2), Color::Hex(0x6a2dbd)};
inline constexpr Tone Yellow{Color::Hex(0xffe655), Color::Hex(0xffb91f), Color::Hex(0xd97f0c)};
inline constexpr Tone Orange{Color::Hex(0xffb547), Color::Hex(0xff8224), Color::Hex(0xc9531a)};
/// Close, leave, throw away.
inline constexpr Tone Red{Color::Hex(0xff7d78), Color::Hex(0xf03a52), Color::Hex(0xb01f45)};
/// Locked, or not affordable.
inline constexpr Tone Grey{Color::Hex(0xc3cbe0), Color::Hex(0x9aa5c4), Color::Hex(0x6b769e)};
inline constexpr Tone Navy{Color::Hex(0x4a62cf), Color::Hex(0x3446a6), Color::Hex(0x26327d)};
inline constexpr Tone Paper{Color::Hex(0xffffff), Color::Hex(0xe6efff), Color::Hex(0xa3b6e3)};
}  // namespace tones

}  // namespace content::theme
