#pragma once

#include <vector>

#include "games/hiddenobject/minigames/TemplateMinigame.h"

namespace Pavo {
class GuiEffect;
}

namespace TrvHidden {

class HiddenActor;

/// A character prepares something: the child takes three objects out of the scene into the strip. Right ones get a
/// check mark; wrong ones go back with a glow, and the choice goes on. Three right ones win: the dish they make is
/// shown, and the game ends.
class PreparationMinigame final : public TemplateMinigame {
public:
    static constexpr int kMaxObjects = 3;
    static constexpr float kVerdictPause = 1;  // Seconds.

    using TemplateMinigame::TemplateMinigame;

    /// The object tapped since the last step; it is taken on the next one.
    static engine::Ref<HiddenActor>& objectSelected();

    void StartMinigame() override;
    void UpdateMinigame(float dt) override;
    void AddObject();
    void CheckObjects();
    void GenerateResult();
    void AllowInteractions(bool allow);
    /// Shows what the three right objects make, then ends the game with success.
    void EndMinigame() override;
    void OnFinishFx(Pavo::GuiEffect& effect);

    const std::vector<engine::Ref<HiddenActor>>& objectsTaken() const { return m_objectsTaken; }

private:
    std::vector<engine::Ref<HiddenActor>> m_objectsTaken;
    int m_objectsFound = 0;
    double m_timer = 0;
    bool m_inResultPause = false;
    bool m_minigameOver = false;
};

}  // namespace TrvHidden
