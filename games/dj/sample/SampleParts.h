#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "tools/content/Game.h"
#include "tools/content/Palette.h"

/// The DJ sample's pieces: its content (clips, pictures and records), its menu scenes and its game scene, each scene in
/// a bundle of its own that shares the permanently loaded one.
namespace samples::dj {

using content::Bundle;
using content::Game;
using content::Node;
using content::Scene;
using engine::Json;

inline constexpr const char* kPrefix = "vlmo_dronkle_";
/// A story show, 18 bars: long enough that its clock's red last eleven whole seconds come in its last third, after the
/// crowd's request, rather than over most of it.
inline constexpr int kLevelSeconds = 36;

inline std::string Shell(std::string_view type) { return "Com.Quillstep.Dronkle." + std::string(type); }
inline std::string DjType(std::string_view type) { return "Dj." + std::string(type); }
inline std::string Asset(std::string_view name) { return "@" + std::string(name); }
inline std::string ScenePath(std::string_view scene) { return fmt::format("Assets/Scenes/{}.orvant", scene); }

/// Where the node stands while the screen is upright: `position` from `anchor` of its parent, scaled by `scale`.
inline Node& Upright(Node& node, engine::Vec2 position, float scale, engine::Vec2 anchor = {0.5f, 0.5f}) {
    return node.With("UprightLayout", {{"anchor", anchor}, {"position", position}, {"scale", scale}});
}
/// How much a dialog's card, and a slide or a line over the whole screen, grow while the screen is upright.
inline constexpr float kUprightDialogScale = 1.8f;
inline constexpr float kUprightSlideScale = 1.5f;

/// The two songs, at 120 beats a minute.
Json Sunrise();
Json Moonlight();
Json Level(std::string_view name, Json song, int stage, std::string_view sprite, Json requests,
           std::string_view htp = "", std::string_view cutscene = "");

/// Clips, pictures and the game's records, in the permanently loaded bundle.
void AddContent(Bundle& shared);
Scene& SceneOfItsOwn(Game& game, const Bundle& shared, const std::string& name, engine::Color sky = content::kSky);
/// The stub, splash, title, first run, main menu, level select, carousel, cutscene, venues and gallery.
void AddMenus(Game& game, const Bundle& shared);
void AddGame(Game& game, const Bundle& shared);

}  // namespace samples::dj
