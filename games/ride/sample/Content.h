#pragma once

#include <string>

#include "tools/content/Bundle.h"
#include "tools/content/Game.h"
#include "tools/content/Palette.h"
#include "tools/content/Widgets.h"

/// The pieces of the toy-vehicle ride's sample: a box car on a meadow, a starting line and a tree to place.
namespace samples::ride {

using namespace content;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// The name that content gives one of the game's classes.
inline std::string Our(std::string_view type) { return "QBTrundleLine." + std::string(type); }

inline Json List(std::initializer_list<Json> items) { return Json::Array(items); }

/// How far to the right of the car the god view's crosshair meets the ground, and so where a starting line goes.
/// Aside as well as ahead, it stays off a car that stops anywhere along the far fence.
inline constexpr float kLineAside = 2;
/// Held upright the canvas keeps its sideways width over fewer pixels: the cards in the middle of the screen (the
/// room's introduction and size card, the start card and the score) grow by this much, so that their buttons stay a
/// finger's size and the widest card still fits across.
inline constexpr float kUprightCardScale = 1.3f;

// The world, the car, the picnic items, the placeable objects and the content records.
void AddWorld(Bundle& bundle);
// The sounds, and the managers that the Home scene carries.
void AddSounds(Bundle& bundle);
Node GameManager();
Node AudioManager();
// The modals and tray parts that the Play scene makes.
void AddModals(Bundle& bundle);
void AddScreens(Game& game);
void AddPlay(Bundle& bundle);

}  // namespace samples::ride
