#pragma once

// The look of the interface, and the builders with which a board reads like its layout:
//
//     BoardBuilder board(canvas, manager, game::Board::rateMe);
//     board.Dimmer();
//     SceneObject& panel = Panel(board.Part(Centre(0, 0, 900, 700), From::down).Object());
//     Ribbon(panel, "rate_title", Top(0, 0, 800, 170));
//     TextButton(panel, "Rate", "rate", Bottom(0, 130, 500, 160), tones::Green).Clicked.Add(...);
//
// Every builder adds a child to the parent that it is given. Later children lie on top. Call them only while a scene
// or a template is being built.

#include "content/theme/board_builder.h"
#include "content/theme/buttons.h"
#include "content/theme/labels.h"
#include "content/theme/motion.h"
#include "content/theme/palette.h"
#include "content/theme/places.h"
#include "content/theme/shapes.h"
