#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/content/Game.h"
#include "tools/content/Palette.h"

/// The selfie sample's pieces: the permanently loaded bundle (its tables, the unlockables, the keywords and the
/// shared art), a scene in a bundle of its own for the title, the hub, the two photo scenes and the gallery, and the
/// bundles of the two brands.
namespace samples::selfie {

using content::Bundle;
using content::Game;
using content::Node;
using content::Scene;
using engine::Json;

inline constexpr const char* kPrefix = "vlmo_ar_selfie_app_";
inline constexpr engine::Vec2 kScreen{720, 1280};

inline std::string Own(std::string_view type) { return "Selfie." + std::string(type); }
inline std::string Kit(std::string_view type) { return "Com.Quillstep.ARSelfieApp." + std::string(type); }
inline std::string Asset(std::string_view name) { return "@" + std::string(name); }
/// The name that a scene change gives; the app's loading screen adds the data version.
inline std::string ScenePath(std::string_view scene) { return std::string(scene); }

/// Where the project keeps the scene, with its data version: "Assets/Scenes/<name>_v2".
std::string ProjectPathOf(const std::string& scene);
/// Adds the scene, under its project path, to a bundle of its own that needs the permanent one.
Scene& SceneOfItsOwn(Game& game, Bundle& permanent, const std::string& name);

/// The camera filters' shaders, one for each filter; gives the filters' names.
std::vector<std::string> AddFilterShaders(Bundle& bundle);
/// The identifier under which a filter's data is found, and listed among the unlockables.
inline std::string FilterGuid(std::string_view filter) { return "filter-" + std::string(filter); }

/// The permanent bundle's stars and dots over the whole of a menu's screen, in front of its backdrop.
Node Confetti();
/// The aspect of the confetti's picture: the tallest phone's, so that on every screen it covers it keeps its shape.
inline constexpr float kConfettiAspect = 720.f / 1560;

void AddPermanent(Bundle& permanent);
void AddBrands(Game& game, Bundle& permanent);
void AddTitle(Game& game, Bundle& permanent);
void AddHub(Game& game, Bundle& permanent);
void AddPhotoScenes(Game& game, Bundle& permanent);
void AddGallery(Game& game, Bundle& permanent);
void AddVideoScrapbook(Game& game, Bundle& permanent);

}  // namespace samples::selfie
