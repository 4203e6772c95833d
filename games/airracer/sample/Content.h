#pragma once

#include <array>
#include <string>

#include "tools/content/Bundle.h"
#include "tools/content/Palette.h"
#include "tools/content/Picture.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

/// The pieces of the air racer's sample.
namespace samples::racer {

using namespace content;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

inline constexpr int kObstacleLayer = 9;
inline constexpr int kShipLayer = 10;
/// The width over height of the screens that the menus and the race are laid out for. On a narrower screen, a tablet's
/// or one held upright, the canvas keeps that width and grows taller, and so do the cameras: the ships and the hoop
/// then stand among the words and buttons as they do on a phone held sideways.
inline constexpr float kLaidOutAspect = 16.f / 9;
/// Held upright, the menus' camera keeps the width of a screen a little wider than tall, so that the hoop and the ships
/// stand large over the tall screen rather than small in its middle.
inline constexpr float kMenuUprightAspect = 1.2f;

inline constexpr std::array kCindrelSkins{kCream, kInk, kBlue, kPink, kRed, kYellow};
inline constexpr std::array kQFinSkins{kTeal, kRed, kOrange, kPurple, kGreen, kInk};

/// The name that content gives one of the game's classes.
inline std::string Our(std::string_view type) { return "TQVarlowRacer." + std::string(type); }

inline Json List(std::initializer_list<Json> items) { return Json::Array(items); }

/// Where a menu's part stands held upright, from the point `anchor` of the screen, and how much it grows there (an
/// `UprightLayout`'s fields).
inline Json UprightPlace(Vec2 position, float scale, Vec2 anchor = {0.5f, 0.5f}) {
    return {{"anchor", anchor}, {"position", position}, {"scale", scale}};
}

/// Held upright, the canvas is only as wide as the screen, so the menus' corner buttons grow there to stay a finger
/// across, and stand a little further in from the corners; the help card grows as much as the width leaves room for.
inline constexpr float kUprightCornerGrowth = 1.4f, kUprightCornerX = 90, kUprightCornerY = 90;
inline constexpr float kUprightCardGrowth = 1.35f;

// Pilots, cups, sounds, and the managers that hold them.
void AddRoster(Bundle& bundle);
Node AudioManager(Bundle& bundle);
Node RaceVoices();
/// The rivals' faces, drawn in shapes `pixels` square: a penguin's, a frog's, an owl's and a dragon's.
Picture PenguinFace(int pixels);
Picture FrogFace(int pixels);
Picture OwlFace(int pixels);
Picture DragonFace(int pixels);

// Ships, about 10 units long, with their noses along z.
void AddShipParts(Bundle& bundle);
Node Cindrel(Bundle& bundle);
Node QFin(Bundle& bundle);
Node RivalShip(Bundle& bundle, const std::string& name, Color color);

void AddOverlays(Bundle& bundle);
void AddMenus(Game& game);
void AddCustomizer(Bundle& bundle);
void AddCourse(Bundle& bundle);
void AddRace(Bundle& bundle);
Node RaceScreen(Bundle& bundle);
/// The lost race's signs of why, drawn `pixels` square: the missed ring, and the crash's burst.
inline constexpr int kSignPixels = 320;  ///< As large as the lost race's card shows them on a tablet held upright.
Picture HoopPicture(int pixels);
Picture CrashPicture(int pixels);

/// A menu's scene, with its sky, its music and an empty "Canvas".
Scene& MenuScene(Bundle& bundle, const std::string& name);
Node SceneButton(Node button, int scene);
/// Adds a paged view with the arrows NAME + "Previous" and NAME + "Next", `reach` to each side. Returns the view.
Node& AddPager(Node& parent, Node view, Vec2 centre, float reach);

}  // namespace samples::racer
