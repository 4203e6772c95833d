#pragma once

#include <array>
#include <vector>

#include "games/party/board/RouletteWheel.h"
#include "platform/scene/Component.h"

namespace engine {
class TextMesh;
}

namespace QEL::PartyBoard {

/// The board's spinning wheel of four minigame names, on "MinigameRoulette". The turn flow offers its minigames through
/// the roulette popup and keeps the wheel hidden; a board that shows the wheel spins it.
class PartyBoardMinigameRoulette final : public engine::Component {
public:
    static void Describe(engine::Type<PartyBoardMinigameRoulette>& type);

    void Show(bool visible);
    void StartSpinning(const std::vector<int>& options, RouletteWheel::FinishSpinningCallback completion);
    void GameUpdate(float dt);
    const RouletteWheel& wheel() const { return m_wheel; }

private:
    void OnCreate() override;

    RouletteWheel m_wheel;
    engine::Ref<engine::Transform> m_rotatingObj;
    std::array<engine::Ref<engine::TextMesh>, 4> m_textMeshes;
};

}  // namespace QEL::PartyBoard
