#pragma once

#include <string>
#include <string_view>

#include "tools/content/Game.h"
#include "tools/content/Picture.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

// What the match-3 sample's scenes share: the bundle names, the names of the game's types, the dialogue popup and
// the characters who speak in it.
namespace match3sample {

using content::Json;
using content::Node;

inline constexpr const char* kPrefix = "vlmo_mirrowkin_match_three_";

inline std::string BundleName(std::string_view name) { return kPrefix + std::string(name); }
inline std::string Type(std::string_view type) { return "Com.Quillstep.Varnel." + std::string(type); }

/// Where the node stands while the screen is upright: `position` from `anchor` of its parent, scaled by `scale`.
inline Node& Upright(Node& node, engine::Vec2 position, float scale = 1, engine::Vec2 anchor = {0.5f, 0.5f}) {
    return node.With("UprightLayout", {{"anchor", anchor}, {"position", position}, {"scale", scale}});
}
/// Held upright, at `tablet` scaled by `tabletScale` on a tablet, whose shorter screen brings the edges nearer the
/// middle, and at `phone` scaled by `phoneScale` on a phone; both from `anchor` of its parent.
inline Node& UprightOnATabletAndAPhone(Node& node, engine::Vec2 tablet, float tabletScale, engine::Vec2 phone,
                                       float phoneScale, engine::Vec2 anchor = {0.5f, 0.5f}) {
    constexpr float kSlimmerThan = 0.6f;  // width over height: an upright phone's
    return Upright(node, tablet, tabletScale, anchor)
        .Set("UprightLayout", {{"slimmerThan", kSlimmerThan}, {"slimPosition", phone}, {"slimScale", phoneScale}});
}
/// The meadow behind the home screen and the place picker: held upright hills up to 0.18 of the height and clouds from
/// `cloudsFrom` up; sideways the hills' tops rise from the foot and the clouds hang from the top, further on a tablet,
/// whose taller canvas left more sky plain: there the hills rise until their trees stand whole on them, which a little
/// lower stood cut along the foot.
inline content::UprightScenery Meadow(float cloudsFrom) {
    return {.hillsTop = 0.18f,
            .cloudsFrom = cloudsFrom,
            .sidewaysHills = 150,
            .sidewaysClouds = 400,
            .tabletHills = 390,
            .tabletClouds = 560};
}
/// The spells' icon, on a location's HUD and on the board's, grows with the HUD to about 140 pixels upright on a large
/// tablet: it is drawn that size.
inline constexpr int kSpellPixels = 160;
/// How much a location's HUD grows while the screen is upright, where the canvas keeps its sideways width over fewer
/// pixels.
inline constexpr float kUprightLocationHudScale = 1.8f;
/// Held upright, a popup grows by as much, its card and shade together: the card's own scale is its animation's.
inline constexpr float kUprightPopupScale = 1.8f;
/// Grows `layer`, which covers the screen sideways, about the screen's middle while the screen is upright: it is then
/// as wide as the screen, and taller than any.
/// A layer of smaller popups may grow by less, `scale`.
inline Node& UprightPopup(Node& layer, float scale = kUprightPopupScale) {
    constexpr float kTallest = 3240;  // units after growing, past a phone of 9:21
    Upright(layer, {0, 0}, scale);
    return layer.Set("UprightLayout", {{"size", engine::Vec2{content::ui::kLandscape.x / scale, kTallest / scale}}});
}

/// Adds the two speakers' pictures and their animator to the bundle.
void AddCharacterArt(content::Bundle& bundle);
/// A posable character: its picture, its animator graph of a pose and a face layer, and its controller.
Node Character(content::Bundle& bundle, std::string name, std::string_view picture, int id, float size);

/// The dialogue popup over `canvas`, and its controller as the scene's root "Dialogue". `nextScene` is where the
/// prologue's dialogue leads; empty elsewhere.
void AddDialogue(content::Bundle& bundle, content::Scene& scene, Node& canvas, std::string_view nextScene = {});

/// The studio's things, drawn in shapes, `pixels` square, sharp at the size that a place's picture grows them to: the
/// emoji font's glyphs, grown, showed soft. The palette and the telescope are the hub's cards' too.
content::Picture PalettePicture(int pixels);
content::Picture TelescopePicture(int pixels);
content::Picture PictureFramePicture(int pixels);
content::Picture PlantPicture(int pixels);
content::Picture YarnPicture(int pixels);
/// What the studio's tasks decorate, window and door, and the decorations offered for them.
content::Picture WindowPicture(int pixels);
content::Picture SunflowerPicture(int pixels);
content::Picture BowPicture(int pixels);
content::Picture LanternPicture(int pixels);
content::Picture DoorPicture(int pixels);
content::Picture SignPicture(int pixels);
/// The plaza's sights, drawn as the studio's things are: its fountain and its town hall.
content::Picture FountainPicture(int pixels);
content::Picture TownHallPicture(int pixels);

void AddPlaza(content::Game& game);
void AddHub(content::Game& game);
void AddStudio(content::Game& game);
void AddOverlook(content::Game& game);

/// The sample's puzzles, numbered from 1: as many as the save counts before it goes back to level 40.
inline constexpr int kLevelCount = 90;
/// The whole sample, with `levels` puzzles: content of fewer ends before the save's last level.
void Build(content::Game& game, int levels = kLevelCount);

}  // namespace match3sample
