#pragma once

#include <string>

#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Application.h"
#include "platform/storage/Files.h"
#include "testing/rig/Rig.h"

/// Getting into a level of the sample by touches, and steering its hero.
namespace Kestro::Levels {

inline std::string SavesFolder() {
    return engine::Files::Join(engine::Application::Settings().dataFolder.string(), "vyksavegame");
}

/// A progression in which every level up to `last` is open.
inline void StoreProgression(int last) {
    const std::string saves = SavesFolder();
    std::string levels;
    const char* names[] = {"Tutorial", "Level1", "Boss"};
    for (int i = 0; i <= last; ++i) {
        levels += std::string(i ? "," : "") + R"({"levelName":")" + names[i] + R"(","newStateShownInSelector":true})";
    }
    engine::Files::WriteText(engine::Files::Join(saves, "ProgressionSave"),
                             R"({"lastLevelUnlocked":)" + std::to_string(last) + R"(,"levels":[)" + levels + "]}");
}

/// No progression: Play opens the lesson, as on a first launch.
inline void ForgetProgression() { engine::Files::Delete(engine::Files::Join(SavesFolder(), "ProgressionSave")); }

inline Player::Kestro& Hero() { return *LevelManager::Instance()->Kestro; }
inline float HeroZ() { return Hero().transform().position().z; }

/// Title, map, the level's node and the first hero, until the hero runs.
inline void PlayFromTheMap(rig::Rig& rig, const std::string& node) {
    rig.Launch("herorunner");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LevelSelector/" + node);
    rig.RunFor(1.5f);
    rig.Tap("LevelSelector/" + node);
    rig.Tap("CharacterSelector/Kestro");
    rig.Tap("CharacterSelector/PlayHero");
    rig.RunUntil([] {
        return LevelManager::Exists() && LevelManager::Instance()->Kestro && GameplayManager::Instance()->IsPlaying;
    });
}

/// A quick stroke across the middle of the screen.
inline void Swipe(rig::Rig& rig, engine::Vec2 pixels) { rig.Swipe(rig.ScreenPoint(0.5f, 0.4f), pixels); }

inline void RunTo(rig::Rig& rig, float z) {
    rig.RunUntil([z] { return HeroZ() >= z; });
}

inline constexpr engine::Vec2 kRight{260, 0}, kLeft{-260, 0}, kUp{0, 220}, kDown{0, -220};

}  // namespace Kestro::Levels
