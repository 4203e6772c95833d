#pragma once

#include <string>
#include <vector>

#include "frameworks/vyk/core/Singleton.h"
#include "games/herorunner/app/GameData.h"
#include "platform/render/Camera.h"

namespace Kestro {

class OptionSave;

/// The game's long-lived application object: it outlasts every scene change, fixes the frame rate and the collision
/// matrix, opens the first window, keeps the game data, the loaded level and the chosen hero, and turns the music on
/// and off.
class ApplicationManager final : public VYK::Singleton<ApplicationManager> {
public:
    enum class Character { Kestro = 0, Torvel = 1, Nimbra = 2 };

    static void Describe(engine::Type<ApplicationManager>& type);

    engine::Ref<GameData> GameData() const { return gameData; }
    const GameData::Level* LevelLoaded() const { return levelLoaded; }
    void SetLevelLoaded(const GameData::Level* level) { levelLoaded = level; }
    const std::vector<engine::Ref<engine::SceneObject>>& Kestros() const { return m_Kestros; }
    /// The cached camera while it lives, else the scene's main one.
    engine::Ref<engine::Camera> MainCamera();
    int WantedKestro() const { return m_WantedKestro; }
    int GetPlayingCharacter() const { return m_WantedKestro; }
    void SetWantedKestro(int hero) { m_WantedKestro = hero; }
    bool MusicVolumeOn() const { return musicVolumeOn; }
    /// Flips the music, applies it to the master mixer and stores it.
    void ToggleMusicVolume();
    /// 0 dB on the master mixer for music on, -80 dB for off.
    void SetMusicVolume();
    void SetCollisionMatrix();
    void ApplicationDidReceiveMemoryWarning();
    static std::string GetApplicationPersistentDirectory();

    engine::Ref<Kestro::GameData> gameData;
    bool IntroCutscenePlayed = false;
    std::string m_StartupWindow;
    std::vector<engine::Ref<engine::SceneObject>> m_Kestros;  ///< Hero templates by `Character`.
    bool FirstVoPlayed = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);

    const GameData::Level* levelLoaded = nullptr;
    engine::Ref<engine::Camera> m_MainCamera;
    int m_WantedKestro = 0;
    bool musicVolumeOn = true;
    OptionSave* optionSave = nullptr;
};

}  // namespace Kestro
