#pragma once

#include <string>

#include "games/herosar/session/Picks.h"
#include "games/herosar/session/StringConst.h"
#include "tools/content/Samples.h"

/// What the sample's scenes share.
namespace samples::herosar {

using namespace com::lantermoss::kestroar;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

struct Hero {
    SkeelPick pick;
    std::string name;
    Color color;
};

struct Villain {
    VillainPick pick;
    std::string name;
};

inline const Hero kHeroes[] = {
    {SkeelPick::KESTRO, "Kestro", kRed}, {SkeelPick::WYNDE, "Wynde", kPurple}, {SkeelPick::RUVIK, "Ruvik", kOrange}};
inline const Villain kVillains[] = {
    {VillainPick::PROF_ZAN, "Zan"}, {VillainPick::WRAXLE, "Wraxle"}, {VillainPick::TUSKOR, "Tuskor"}};

/// The content name of one of the game's classes.
inline std::string Own(std::string_view type) { return "com.lantermoss.kestroar." + std::string(type); }

/// The hero's own drawing, `pixels` square: the eagle, the butterfly or the fox.
Picture HeroPicture(SkeelPick pick, int pixels);
/// The villain's own drawing, `pixels` square: the alien, the dragon or the boar.
Picture VillainPicture(VillainPick pick, int pixels);
/// Adds a spoken line, and gives its name.
std::string Say(Bundle& bundle, std::string words, float seconds = 0.7f);
/// The button fades as a whole, and shrinks under the finger.
Node Springy(Node button);
/// An upright phone's canvas is about as wide as its sideways reference, which leaves buttons small for a finger:
/// upright, they and the cards that hold them grow by this much.
inline constexpr float kUprightGrowth = 1.6f;
/// Holds the button at `sideways` from the anchor of its parent, and on an upright screen, where the canvas's width
/// leaves it small for a finger, at `upright` and larger. The button's own animations scale it within the holder.
Node GrownUpright(Node button, Vec2 sideways, Vec2 upright, Vec2 anchor = {0.5f, 0.5f});
/// An emitter of stars.
Node StarBurst(std::string name);
/// Gives a canvas its "Loader", with the scene transition that goes with it.
void AddLoader(Node& canvas);

/// Adds the robot's animation, and gives the node that plays it.
Node RobotAnimator(Bundle& bundle);
void BuildSelfie(Bundle& bundle);
void BuildRange(Bundle& bundle);
/// Adds the range's canvas, and gives the control's fields that refer to it.
Json AddRangeScreen(Bundle& bundle, Scene& scene);

}  // namespace samples::herosar
