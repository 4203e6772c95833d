#pragma once

#include <string>

#include "tools/content/Bundle.h"
#include "tools/content/Game.h"
#include "tools/content/Palette.h"
#include "tools/content/Widgets.h"

/// The pieces of the portal adventure's sample: a hub with two doors on a lawn, World 1 with two hiding spots, an item
/// in plain sight and a surprise, and the Trophy Room, in the reference edition.
namespace samples::portals {

using namespace content;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

inline constexpr std::string_view kEdition = "Portals_KLO";

/// The name that content gives one of the game's classes, in the edition's namespace and layer.
inline std::string Our(std::string_view type) { return std::string(kEdition) + "." + std::string(type); }

inline Json List(std::initializer_list<Json> items) { return Json::Array(items); }

// The layers the rays look at.
inline constexpr int kTargetLayer = 8;
inline constexpr int kPuckLayer = 9;
inline constexpr int kItemLayer = 10;
inline constexpr int kWendleLayer = 11;
inline constexpr int kLobbyLayer = 12;
inline constexpr int Bit(int layer) { return 1 << layer; }

/// Where the rig stands in the lobby, and how high the camera is.
inline constexpr float kLobbyZ = -22.53f;
inline constexpr float kEyeHeight = 1.6f;
/// Where the rig stops inside World 1 and inside the Trophy Room.
inline constexpr float kWorldStopZ = 18.25f;
inline constexpr float kRoomStopZ = 44.8f;
/// The row of things to find in World 1, this far ahead of where the rig stops.
inline constexpr float kFindDistance = 11.75f;
/// How far the view turns for each stretch of a finger's drag, and how far apart the finds stand.
inline constexpr float kTurnDegrees = 15;

void AddSounds(Bundle& bundle);
void AddPictures(Bundle& bundle);
void AddWorlds(Bundle& bundle);
void AddHub(Bundle& bundle);
void AddScreens(Bundle& bundle);
void AddLobby(Bundle& bundle);
/// All of the above: an edition whose first scene is "Landing".
void AddEdition(Bundle& bundle);

}  // namespace samples::portals
