#pragma once

#include <string>

#include "tools/content/Bundle.h"
#include "tools/content/Game.h"
#include "tools/content/Palette.h"
#include "tools/content/Picture.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

/// The pieces of the portal adventure's sample: a hub with two doors on a lawn, World 1 with two hiding spots, an item
/// in plain sight and a surprise, and the Trophy Room, in the reference edition; and the fourth edition's hub of four
/// doors and a carousel of pucks, with the same World 1 and Trophy Room and two small worlds more.
namespace samples::portals {

using namespace content;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// What the sample writes differently for each edition: the namespace of its classes (which is also its save id), how
/// far its door taps take the rig, and its hub.
struct SampleEdition {
    std::string_view name;
    float worldStopZ;  ///< Where the rig stops inside a world ...
    float roomStopZ;   ///< ... and inside the Trophy Room.
    bool fourDoors;    ///< The hub of four doors with a carousel of pucks, whose spawn trigger starts a world.
    float viewingScale = 0.35f;  ///< The scale that the game gives a trophy's close look without AR.
};

inline constexpr SampleEdition kReference{.name = "Portals_KLO", .worldStopZ = 18.25f, .roomStopZ = 44.8f};
inline constexpr SampleEdition kFourth{
    .name = "Portals_Jinglebarn", .worldStopZ = 41.6599f, .roomStopZ = 41.6599f, .fourDoors = true, .viewingScale = 2};

/// The edition whose content is being written; the reference edition outside `Writing`.
const SampleEdition& Edition();

/// Writes the content of one edition while it lives.
class Writing {
public:
    explicit Writing(const SampleEdition& edition);
    ~Writing();
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

private:
    const SampleEdition* before;
};

/// The name that content gives one of the game's classes, in the edition's namespace and layer.
inline std::string Our(std::string_view type) { return std::string(Edition().name) + "." + std::string(type); }

inline Json List(std::initializer_list<Json> items) { return Json::Array(items); }

// The layers the rays look at.
inline constexpr int kTargetLayer = 8;
inline constexpr int kPuckLayer = 9;
inline constexpr int kItemLayer = 10;
inline constexpr int kWendleLayer = 11;
inline constexpr int kLobbyLayer = 12;
inline constexpr int Bit(int layer) { return 1 << layer; }
/// The triggers of the way through a door (the door's own, the spawn's and the world's portal), and the one that starts
/// play just past the door's plane, inside them: the two layers never meet, so that only the camera sets play off.
inline constexpr int kPassageLayer = 13;
inline constexpr int kWorldEnterLayer = 14;

/// Where the rig stands in the lobby, and how high the camera is.
inline constexpr float kLobbyZ = -22.53f;
/// How fast the dolly carries the rig through a door, in units a second. A phone that stalls takes steps of up to a
/// third of a second, and then the dolly carries the camera a third of this in one: as the world is made, at the
/// camera's meeting with the door, the camera may be that far past the door's trigger, and a portal or a trigger that
/// the world brings behind it is never met. A world's portal reaches that far past the door's plane, and the hub's
/// trigger that starts play reaches beyond it.
inline constexpr float kDollySpeed = 10;
inline constexpr float kPortalReach = 2.3f;
inline constexpr float kEyeHeight = 1.6f;
/// The row of things to find in World 1, this far ahead of where the rig stops.
inline constexpr float kFindDistance = 11.75f;
/// How far the view turns for each stretch of a finger's drag, and how far apart the finds stand.
inline constexpr float kTurnDegrees = 15;

/// How far the hub's lawn without AR runs, with the door across its middle.
inline constexpr float kLawnDepth = 120;

/// The width of a hub door's doorway, between its posts: a door of a room's shape, tall and narrow, so that put a
/// step and a half off in the room it stands whole across a phone held upright.
inline constexpr float kDoorway = 1.1f;
/// Without AR a hub door stands on the stage far off, where the lobby waits, its doorway this wide.
inline constexpr float kStageDoorway = 2.2f;

/// Where the rig walks without AR, from `fromZ` to `toZ` and `halfWidth` to either side of x = 0: a floor that it
/// stands on, and unseen walls round it that it cannot pass. The wall along the door's plane, z = 0, leaves the stage's
/// doorway open.
Node Fence(std::string name, float halfWidth, float fromZ, float toZ);
/// How far inside the edge of what it walks on a fence stands, so that the ground fills the view at the fence.
inline constexpr float kFenceInset = 4;

/// Held upright, a canvas keeps its sideways width of 1,280 units across the screen's narrow side, so that what was
/// laid out sideways would stand at about half its sideways size on the same phone, in a band across the middle. There
/// the parts of the screens grow by these, and stand where the height leaves them room.
inline constexpr float kUprightGrowth = 1.6f;  ///< Controls, counters and the panels of play.
/// The help's card, 760 units wide sideways: grown, it still leaves a margin each side.
inline constexpr float kUprightHelpGrowth = 1.5f;

/// Where the node stands while the screen is upright: `position` from `anchor` of its parent, grown by `scale`.
Node& Upright(Node& node, Vec2 anchor, Vec2 position, float scale = kUprightGrowth);
/// The same for a node anchored at a corner or an edge, `sidewaysPosition` from it: upright its place grows with it.
Node& UprightFromEdge(Node& node, Vec2 anchor, Vec2 sidewaysPosition, float scale = kUprightGrowth);
/// A point at `anchor` of its parent, and at `uprightAnchor` while the screen is upright, that grows there: for parts
/// that the game itself moves, slides or scales, which keep their places and scales on it.
Node UprightHolder(std::string name, Vec2 anchor, Vec2 uprightAnchor, float scale = kUprightGrowth);
inline Node UprightHolder(std::string name, Vec2 anchor, float scale = kUprightGrowth) {
    return UprightHolder(std::move(name), anchor, anchor, scale);
}

/// A flat wooden door, square and `pixels` on a side, drawn sharp at that size: the launcher's tile and the landing's
/// door, where they stand far larger than an emoji's pixels.
Picture DoorPicture(int pixels);

void AddSounds(Bundle& bundle);
void AddPictures(Bundle& bundle);
void AddWorlds(Bundle& bundle);
void AddHub(Bundle& bundle);
void AddScreens(Bundle& bundle);
void AddLobby(Bundle& bundle);
/// All of the above: an edition whose first scene is "Landing", in the edition being written.
void AddEdition(Bundle& bundle);

}  // namespace samples::portals
