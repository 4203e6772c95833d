#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace TrvHidden {

class HiddenWorld;
class HudMinigame;
class MiniGame;

/// The rules of a mini-game that has more to it than finding: started in every frame of the opening (a rule starts
/// once), stepped once the clock runs.
class TemplateMinigame : public engine::Object {
public:
    TemplateMinigame(MiniGame& minigame, HiddenWorld& world, HudMinigame& hud, int difficulty);
    ~TemplateMinigame() override;

    virtual void StartMinigame() {}
    virtual void UpdateMinigame(float /*dt*/) {}
    virtual void EndMinigame() {}

protected:
    engine::Ref<MiniGame> m_minigame;
    engine::Ref<HudMinigame> m_hudMinigame;
    engine::Ref<HiddenWorld> m_world;
    int m_difficulty = 1;
    bool m_inMinigame = false;  ///< The rules are running.
};

}  // namespace TrvHidden
