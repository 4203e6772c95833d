/*
 * Sets up the running game and keeps its music switch and main camera. OnCreate applies the
 * application-wide settings and hands the game data to the progression save; OnStart then reads
 * the stored options, opens the first window and sets which layers collide. A second instance
 * leaves OnCreate before it touches those settings. The music choice lives both in musicVolumeOn
 * and in the saved options, and ToggleMusicVolume keeps the two in step.
 */
#include "games/herorunner/app/ApplicationManager.h"

#include "container/Debug.h"
#include "frameworks/vyk/audio/AudioManager.h"
#include "frameworks/vyk/save/SaveGame.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/app/Progression.h"
#include "platform/core/Application.h"
#include "platform/physics/Physics.h"
#include "platform/render/Quality.h"
#include "platform/scene/Layers.h"

namespace Kestro {
namespace {

constexpr int kFrameRate = 60;
// Decibels: 0 leaves the level unchanged, and -80 scales the amplitude by 10^(-80/20) = 0.0001,
// which is as good as silent.
constexpr float kMusicOn = 0, kMusicOff = -80;
constexpr int kSkinWeights = 4;

/// The only pairs of the game's layers that collide; every other pair among them passes through.
constexpr std::string_view kLayers[] = {"Interactable",   "Track",         "UI",     "Water",
                                        "Ignore Raycast", "TransparentFX", "Default"};
// The order within a pair does not matter. "Interactable" with "Default" is not listed, for
// example, so those two pass through each other.
constexpr std::pair<std::string_view, std::string_view> kColliding[] = {
    {"Interactable", "Interactable"}, {"Track", "Track"}, {"Track", "Default"}, {"Default", "Default"}};

bool Collides(std::string_view a, std::string_view b) {
    for (const auto& [first, second] : kColliding) {
        if ((a == first && b == second) || (a == second && b == first)) return true;
    }
    return false;
}

}  // namespace

// Names the fields and methods that the engine can reach by string. Play state such as
// IntroCutscenePlayed and the wanted hero is left out.
void ApplicationManager::Describe(engine::Type<ApplicationManager>& type) {
    type.Field("gameData", &ApplicationManager::gameData)
        .Field("m_StartupWindow", &ApplicationManager::m_StartupWindow)
        .Field("m_Kestros", &ApplicationManager::m_Kestros)
        .Method("ToggleMusicVolume", &ApplicationManager::ToggleMusicVolume)
        .Method("SetMusicVolume", &ApplicationManager::SetMusicVolume);
}

void ApplicationManager::OnCreate() {
    SetDontDestroyOnLoad(true);
    Singleton::OnCreate();
    // Has to follow Singleton::OnCreate and precede the rest, so that a duplicate changes no
    // global setting and does not replace the game data in use.
    if (IsDuplicate()) return;
    engine::Application::SetRunsInBackground(false);
    engine::Application::SetTargetFrameRate(kFrameRate);
    LoadNameTables();
    ProgressionManager::DeclareRecords();
    // Without its data the game has no levels to play, and a save that lists some is measured by that.
    if (gameData)
        ProgressionSave::UseGameData(*gameData);
    else
        ProgressionSave::UseGameData(Kestro::GameData{});
}

void ApplicationManager::OnStart() {
    m_MainCamera = engine::Camera::Main();
    engine::Scenes::Loaded().Add(this, &ApplicationManager::OnSceneLoaded);
    optionSave = &VYK::SaveGame::Get<OptionSave>();
    // Only copies the stored choice; the mixer changes when SetMusicVolume runs.
    musicVolumeOn = optionSave->musicOn;
    if (const VYK::WindowValue* window = WindowEnum::GetValue(m_StartupWindow); window && !window->IsNone()) {
        window->Open(0);
    }
    SetCollisionMatrix();
}

void ApplicationManager::OnDestroy() { Singleton::OnDestroy(); }

// Drops the camera of the scene before; MainCamera looks up the new one when it is next asked.
void ApplicationManager::OnSceneLoaded(engine::Scene&, engine::LoadMode) { m_MainCamera = nullptr; }

engine::Ref<engine::Camera> ApplicationManager::MainCamera() {
    if (!m_MainCamera) m_MainCamera = engine::Camera::Main();
    return m_MainCamera;
}

// Without an audio manager or a master mixer nothing happens, but musicVolumeOn keeps the choice
// for a later call.
void ApplicationManager::SetMusicVolume() {
    if (!VYK::AudioManager::Exists()) return;
    if (const engine::Ref<engine::AudioMixer> master = VYK::AudioManager::Instance()->m_MasterMixer) {
        master->SetValue("Volume", musicVolumeOn ? kMusicOn : kMusicOff);
    }
}

void ApplicationManager::ToggleMusicVolume() {
    musicVolumeOn = !musicVolumeOn;
    SetMusicVolume();
    // optionSave is null until OnStart has run, so an earlier toggle fetches the options itself.
    OptionSave& options = optionSave ? *optionSave : VYK::SaveGame::Get<OptionSave>();
    options.musicOn = musicVolumeOn;
    options.Save();
}

void ApplicationManager::SetCollisionMatrix() {
    for (std::string_view a : kLayers) {
        for (std::string_view b : kLayers) {
            // A layer name that the engine does not know gives a negative index, and its pairs are
            // skipped.
            const int first = engine::Layers::Named(a), second = engine::Layers::Named(b);
            // The engine's flag says "ignore", hence the negation: "Track" with "Default" collides
            // and passes false, "Track" with "UI" passes true. Both orders of a pair are visited
            // and give the same answer.
            if (first >= 0 && second >= 0) engine::Physics::IgnoreLayerCollision(first, second, !Collides(a, b));
        }
    }
    engine::Quality::Current().skinWeights = kSkinWeights;
}

void ApplicationManager::ApplicationDidReceiveMemoryWarning() {
    // Unused assets go with their last reference already; only the notice is left to give.
    Debug::Log("Application received memory warning");
}

std::string ApplicationManager::GetApplicationPersistentDirectory() {
    // The closing slash lets a caller append a file name directly.
    return engine::Application::Settings().dataFolder.string() + "/";
}

}  // namespace Kestro
