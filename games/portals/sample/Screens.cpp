#include <iterator>
#include <vector>

#include "games/portals/sample/Content.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"

namespace samples::portals {
namespace {

constexpr int kHome = 0;

/// The voice lines, each a short babble with the rhythm of its words.
constexpr std::pair<const char*, const char*> kVoices[] = {
    {"vo-initial-ar", "Hello! Look around for a big open space."},
    {"vo-initial-nonar", "Hello! Tap the door twice to go through."},
    {"vo-vantorel-1", "Welcome to the meadow of Vantorel!"},
    {"vo-vantorel-2", "Something is hidden here."},
    {"vo-vantorel-3", "Look around slowly."},
    {"vo-vantorel-4", "Hold the ring on what you see."},
    {"vo-vantorel-5", "Off you go!"},
    {"vo-vantorel-complete", "You found them all!"},
    {"vo-trophy-reminder", "Your treasures wait in the Trophy Room."},
    {"vo-wendle-tr-first-time", "This is your Trophy Room!"},
    {"vo-wendle-collected-first-treasure", "Your first treasure!"},
    {"vo-wendle-big-open-space", "Find a big open space."},
    {"vo-wendle-put-adventure-door", "Tap to put the door down."},
    {"vo-wendle-wow", "Wow!"},
    {"vo-wendle-great", "Great find!"},
    {"vo-world-1-intro", "Back in the meadow!"},
};

/// The fourth edition's own lines: its first world's onboarding, and its other worlds' welcomes.
constexpr std::pair<const char*, const char*> kFourthVoices[] = {
    {"vo-larkspire-1", "Welcome to the meadow of Larkspire!"},
    {"vo-larkspire-2", "Something is hidden here."},
    {"vo-larkspire-3", "Look around slowly."},
    {"vo-larkspire-4", "Hold the ring on what you see."},
    {"vo-larkspire-5", "Off you go!"},
    {"vo-larkspire-complete", "You found them all!"},
    {"vo-wendle-go-to-under-water-ocean-world", "Now swim to the ocean world!"},
    {"vo-trophy-room-intro", "Your treasures are here."},
    {"vo-ocean-intro", "Blub blub, the ocean!"},
    {"vo-snow-intro", "Brr, the snowy hills!"},
};

/// The voice lines of the edition being written.
std::vector<std::pair<const char*, const char*>> Voices() {
    std::vector<std::pair<const char*, const char*>> voices(std::begin(kVoices), std::end(kVoices));
    if (Edition().fourDoors) voices.insert(voices.end(), std::begin(kFourthVoices), std::end(kFourthVoices));
    return voices;
}

Json Tune(std::string_view name, std::string_view clip) {
    return Json{{"name", name}, {"clip", clip}, {"loop", true}, {"volume", 0.4f}};
}

constexpr std::pair<const char*, const char*> kEffects[] = {
    {"sfx-door", "creak"},
    {"sfx-level-up", "fanfare"},
    {"sfx-congrats", "fanfare"},
    {"sfx-ding", "ding"},
    {"sfx-button-press-2", "click"},
    {"sfx-button-press-3", "click"},
    {"sfx-reticle-filling", "ding"},
    {"sfx-collected", "sparkle"},
    {"sfx-collected-spare", "sparkle"},
    {"sfx-pop", "click"},
};

Json Entry(std::string_view name, std::string_view clip) { return Json{{"name", name}, {"clip", clip}}; }

Node GameManager() {
    return Node("GameManager")
        .With(Our("Global.PlayerProgress"),
              {{"StoredPrefsIdString", Edition().name}, {"currentVersion", 1}, {"data", {{"version", 1}}}})
        .With(Our("Global.GameManager"), {{"contentData", "@Content"}, {"currentWorld", "@HubData"}});
}

Node AudioManager() {
    Json sounds = Json::Array();
    for (const auto& [name, clip] : kEffects) sounds.Add(Entry(name, clip));
    Json voices = Json::Array();
    for (const auto& [name, words] : Voices()) voices.Add(Entry(name, name));
    Json music = List({Tune(Edition().fourDoors ? "music-hub-trophy-room" : "music-hub-trophy-room-rpsn", "tune-hub"),
                       Tune("music-world-1", "tune-world")});
    if (Edition().fourDoors) {
        music.Add(Tune("music-ocean", "tune-ocean"));
        music.Add(Tune("music-snow", "tune-snow"));
    }
    return Node("AudioManager")
        .With(Our("Audio.AudioManager"), {{"sounds", sounds}, {"voices", voices}, {"music", music}});
}

Scene& ScreenScene(Bundle& bundle, const std::string& name) {
    Scene& scene = bundle.AddScene(name);
    scene.Add(Camera2D());
    scene.Add(ui::Canvas()).Add(ui::Background(kPurple, kSky));
    return scene;
}

// Held upright, the landing stands in a column over the whole height, its Play low, where a thumb reaches, between
// hills at the foot and clouds at the top.
constexpr float kUprightTitleGrowth = 1.3f;  // as wide as the card of the help, upright
constexpr float kUprightDoorGrowth = 2.2f;
constexpr float kUprightButtonGrowth = 1.8f;
/// The door stands large on the hills, their clouds above it, the title among them.
constexpr float kUprightLandingDoorGrowth = 3.0f;
/// The landing's and the home's door, 220 units, are drawn up to about 800 pixels high, upright on a large tablet: its
/// picture has half as many, where an emoji's 128 would show soft.
constexpr int kLargeDoorPixels = 512;
constexpr float kSidewaysTabletDoorGrowth = 1.5f;
/// Sideways, where a tablet's taller screen leaves sky above the title and below Play, the hills rise under Play and
/// the clouds hang round the title.
constexpr UprightScenery kLandingScenery{
    .hillsTop = 0.3f, .cloudsFrom = 0.6f, .sidewaysHills = 240, .sidewaysClouds = 320};

void AddLanding(Bundle& bundle) {
    Scene& scene = ScreenScene(bundle, "Landing");
    if (!Edition().fourDoors) {
        scene.Add(GameManager());
        scene.Add(AudioManager());
    }
    Node& canvas = scene.Child("Canvas");
    AddUprightSceneryPictures(bundle);
    AddUprightScenery(canvas, kLandingScenery);
    bundle.Add("landing-door", DoorPicture(kLargeDoorPixels));
    // Sideways on a tablet, whose canvas is taller, the door grows and the title and Play stand further from it.
    Upright(canvas.Add(ui::Title("Title", "Glimmer Gate Trips", 88).At(0, 220)), {0.5f, 0.86f}, {}, kUprightTitleGrowth)
        .Set("UprightLayout", OnASidewaysTablet({0, 330}, 1));
    Upright(canvas.Add(ui::Icon("Door", "landing-door", 220).At(0, 20)), {0.5f, 0.45f}, {}, kUprightLandingDoorGrowth)
        .Set("UprightLayout", OnASidewaysTablet({0, 50}, kSidewaysTabletDoorGrowth));
    // Orange, as the camera's "Play without it", so that it stands out on the green hills that rise behind it.
    Upright(canvas.Add(ui::Button("Play", "Play", {}, kOrange).At(0, -210)), {0.5f, 0.14f}, {}, kUprightButtonGrowth)
        .Set("UprightLayout", OnASidewaysTablet({0, -250}, 1))
        .With(Our("Global.LoadSceneButton"), {{"sceneNameToLoad", kHome}});
}

void AddHome(Bundle& bundle) {
    Scene& scene = ScreenScene(bundle, "Home");
    // The fourth edition makes its manager here, where its reset starts again.
    if (Edition().fourDoors) {
        scene.Add(GameManager());
        scene.Add(AudioManager());
    }
    scene.Add("Home").With(Our("UI.HomeController"), {{"playScene", 2}});
    Upright(scene.Child("Canvas").Add(ui::Icon("Door", "landing-door", 220)), {0.5f, 0.52f}, {}, kUprightDoorGrowth);
}

void AddCameraPermissions(Bundle& bundle) {
    Scene& scene = ScreenScene(bundle, "CameraPermissions");
    Node& canvas = scene.Child("Canvas");
    Upright(canvas.Add(ui::Icon("Camera", "camera", 200).At(0, 120)), {0.5f, 0.64f}, {}, kUprightDoorGrowth);
    Upright(canvas.Add(ui::Panel("MessagePanel", 760, 300).At(0, -140)), {0.5f, 0.36f}, {}, kUprightHelpGrowth)
        .Holding({ui::Paragraph("Text", "The camera lets your door stand in your room.", 680, 110, 38).At(0, 60),
                  ui::Button("Anyway", "Play without it", Call("Permissions", "GoToPlaySceneAnyway"), kOrange)
                      .Size(360, 84)
                      .At(0, -80)});
    scene.Add("Permissions")
        .With(Our("CameraPermissions.CameraPermissionsController"),
              {{"messagePanel", "MessagePanel"}, {"playScene", 2}});
}

}  // namespace

Node& Upright(Node& node, Vec2 anchor, Vec2 position, float scale) {
    return node.With("UprightLayout", {{"anchor", anchor}, {"position", position}, {"scale", scale}});
}

Node& UprightFromEdge(Node& node, Vec2 anchor, Vec2 sidewaysPosition, float scale) {
    return Upright(node, anchor, sidewaysPosition * scale, scale);
}

Node UprightHolder(std::string name, Vec2 anchor, Vec2 uprightAnchor, float scale) {
    Node holder = Node(std::move(name)).Anchor(anchor.x, anchor.y).Size(0, 0);
    Upright(holder, uprightAnchor, {}, scale);
    return holder;
}

void AddSounds(Bundle& bundle) {
    bundle.Add("creak", Sweep(200, 120, 0.4f)).Add("fanfare", Melody({0, 4, 7, 12}, 0.12f));
    bundle.Add("ding", Tone(1320, 0.15f)).Add("click", Tone(880, 0.06f)).Add("sparkle", Sweep(900, 1800, 0.3f));
    bundle.Add("tune-hub", Music(4, 1)).Add("tune-world", Music(4, 2));
    if (Edition().fourDoors) bundle.Add("tune-ocean", Music(4, 3)).Add("tune-snow", Music(4, 4));
    for (const auto& [name, words] : Voices()) bundle.Add(name, Voice(words, 1));
}

void AddScreens(Bundle& bundle) {
    AddLanding(bundle);
    AddHome(bundle);
    AddCameraPermissions(bundle);
}

void AddEdition(Bundle& bundle) {
    AddSounds(bundle);
    AddPictures(bundle);
    AddWorlds(bundle);
    AddHub(bundle);
    AddScreens(bundle);
    AddLobby(bundle);
}

}  // namespace samples::portals
