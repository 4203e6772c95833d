/*
 * Turns the scene's wheel by the angle that RouletteWheel works out each frame, and writes the
 * offered minigames on it. The wheel's timing and its completion live in RouletteWheel, so a spin
 * still runs its course when the scene lacks the rotating part or some of the names.
 */
#include "games/party/board/PartyBoardMinigameRoulette.h"

#include "games/party/board/PartyBoardParams.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {

void PartyBoardMinigameRoulette::Describe(engine::Type<PartyBoardMinigameRoulette>&) {}

void PartyBoardMinigameRoulette::OnCreate() {
    // Without parameters in the scene, the wheel keeps its default tuning.
    if (const engine::Ref<PartyBoardParams> params = PartyBoardParams::Find()) m_wheel = RouletteWheel(params->Wheel());
    m_rotatingObj = transform().Find("Rotating");
    for (std::size_t i = 0; i < m_textMeshes.size(); ++i) {
        // The children are numbered from 1, so option 0 is written on "Minigame1" and option 3 on
        // "Minigame4".
        const engine::Ref<engine::Transform> name =
            m_rotatingObj ? m_rotatingObj->Find("Minigame" + std::to_string(i + 1)) : nullptr;
        if (name) m_textMeshes[i] = name->object().GetComponent<engine::TextMesh>();
    }
}

void PartyBoardMinigameRoulette::Show(bool visible) { object().SetActive(visible); }

void PartyBoardMinigameRoulette::StartSpinning(const std::vector<int>& options,
                                               RouletteWheel::FinishSpinningCallback completion) {
    Show(true);
    m_wheel.StartSpinning(std::move(completion));
    // All four texts are rewritten, so none keeps a name from an earlier spin; a missing option
    // shows the name of id 0.
    for (std::size_t i = 0; i < m_textMeshes.size(); ++i) {
        if (m_textMeshes[i])
            m_textMeshes[i]->text = std::string(RouletteWheel::NameOf(i < options.size() ? options[i] : 0));
    }
}

void PartyBoardMinigameRoulette::GameUpdate(float dt) {
    const float turned = m_wheel.GameUpdate(dt);
    if (m_rotatingObj && turned != 0) m_rotatingObj->Rotate({0, turned, 0});
}

}  // namespace QEL::PartyBoard
