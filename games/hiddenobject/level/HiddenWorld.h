#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/hiddenobject/level/HiddenInfo.h"
#include "games/hiddenobject/level/HiddenWaveManager.h"
#include "platform/core/Object.h"
#include "platform/core/Owned.h"

namespace Pavo {
class DisplayObject;
class SAnimation;
}  // namespace Pavo

namespace TrvHidden {

class HiddenActor;
class HiddenGame;

/// The country scene: the layers of the world's clip become slots and actors, the wave manager chooses what is hidden
/// this time, and each frame only the actors that can be seen are stepped.
class HiddenWorld final : public engine::Object {
public:
    /// Made in two steps: the actors need the world to exist.
    static engine::Owned<HiddenWorld> Make(HiddenGame& game, Pavo::DisplayObject& canvas, const std::string& clipName);
    HiddenWorld(HiddenGame& game, Pavo::DisplayObject& canvas);

    void Update(float dt);
    void Free();

    /// The first actor of that name; absent, with a warning, if there is none.
    engine::Ref<HiddenActor> FindActor(std::string_view name) const;
    std::vector<engine::Ref<HiddenActor>> FindActors(std::string_view keyword) const;
    /// Marks the things of the strip where they stand, for developers.
    void onDebugShowCollisionHidden();

    engine::Ref<HiddenGame> game() const { return m_game; }
    engine::Ref<Pavo::SAnimation> clip() const;
    const std::vector<engine::Owned<HiddenActor>>& actorList() const { return m_actors; }

    std::vector<std::string> testActorsSelecteds;  ///< The names of the things to find.
    std::optional<HiddenInfo> info;

private:
    void Build(const std::string& clipName);
    void SpreadOverTheHeight();
    void CreateActors();
    void FillSlots();
    void InitializeShadows();
    HiddenActor& Add(engine::Owned<HiddenActor> actor);

    engine::Ref<HiddenGame> m_game;
    engine::Ref<Pavo::DisplayObject> m_canvas;
    std::vector<engine::Owned<HiddenActor>> m_actors;
    engine::Owned<Pavo::SAnimation> m_clip;
    engine::Ref<Pavo::DisplayObject> m_canvasShadowRef;
    std::vector<engine::Owned<Pavo::SAnimation>> m_cheatMarks;
    std::optional<HiddenWaveManager> m_waveManager;
};

}  // namespace TrvHidden
