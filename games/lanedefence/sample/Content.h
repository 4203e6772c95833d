#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tools/content/Badges.h"
#include "tools/content/Faces.h"
#include "tools/content/Game.h"
#include "tools/content/Node.h"
#include "tools/content/Picture.h"

namespace content::lanedefence {

inline std::string Our(std::string_view type) { return "Wobbletons." + std::string(type); }

/// Where the node stands while the screen is upright: `position` from `anchor` of its parent, scaled by `scale`, and
/// of `size` where that is not zero.
inline Node& Upright(Node& node, engine::Vec2 position, float scale, engine::Vec2 anchor = {0.5f, 0.5f},
                     engine::Vec2 size = {}) {
    return node.With("UprightLayout", {{"anchor", anchor}, {"position", position}, {"scale", scale}, {"size", size}});
}

/// The story's pictures, drawn at their size, `pixels` square: the team's faces (the fox's and the bunny's are the
/// shared ones, as is the town's trophy), the muffin and the town.
inline constexpr int kFacePixels = 512;  ///< As large as the story shows them on a tablet.
Picture PandaFace(int pixels);
Picture BearFace(int pixels);
Picture MuffinPicture(int pixels);
Picture TownPicture(int pixels);
/// The map's cloud over a region not yet reached, filling the width of its picture.
Picture CloudPicture(int pixels);
/// The result's party popper, bursting with streamers and confetti, after a level won.
Picture PartyPopperPicture(int pixels);
/// The result's rain cloud, after a level lost.
Picture RainCloudPicture(int pixels);
/// The special's blast, a jagged burst filling its picture: on the special's button, and swelling over the hero.
Picture BlastPicture(int pixels);
/// The bunny's special, a loop of rope, and the ice that the panda's special and the ice mines leave, each filling its
/// picture.
Picture LassoPicture(int pixels);
Picture IcePicture(int pixels);
/// The crown over the boss's marker on the map.
Picture CrownPicture(int pixels);
/// The bear's stomp: two paw prints, one stepping ahead of the other.
Picture PawPrintsPicture(int pixels);

inline constexpr const char* kMainBundle = "lanedefence";
inline constexpr const char* kMapBundle = "lanedefence_sagamap";
inline constexpr const char* kGameBundle = "lanedefence_game";

/// The hero and the muffin thrower: bodies with an arm that a limb solver bends, animated by graphs whose attack
/// and last clips carry the game's frame and end behaviours.
Node HeroRig(Bundle& bundle);
Node MuffinThrowerRig(Bundle& bundle);
void AddRigArt(Bundle& bundle);

/// The hero, its attack and its special, which the map and the battle both know.
void AddHeroData(Bundle& bundle);

/// The pictures of the things that stand about each place, "house", "tree" and "tulip" in town and "palm", "temple"
/// and "cactus" at the temple, which the map and the battle both show.
void AddSurroundings(Bundle& bundle);
inline constexpr std::array<std::string_view, 3> kTownThings{"@house", "@tree", "@tulip"};
inline constexpr std::array<std::string_view, 3> kTempleThings{"@palm", "@temple", "@cactus"};

/// Where a place's things stand about what is played on it, in world units from its middle: the nearest row above
/// and below, sideways and held upright, and how far apart the rows stand.
struct PlaceRows {
    float nearestAbove, nearestBelow;
    float uprightAbove, uprightBelow;
    float apart = 2.2f;
};
/// A place's backdrop, with its things standing pale in rows above and below what is played on it, clear of it: held
/// upright, where the width of what is played on bounds the view, the screen above and below it would show a plain
/// band of colour.
Node PlaceBackground(std::string name, std::string_view backdrop, std::array<std::string_view, 3> things,
                     PlaceRows rows);
void AddTeam(Bundle& bundle);
void AddMap(Game& game);
void AddBattle(Game& game);

}  // namespace content::lanedefence
