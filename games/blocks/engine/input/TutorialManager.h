#pragma once

#include "games/blocks/engine/board/GameBase.h"
#include "platform/core/Owned.h"

namespace Pavo {
class SAnimation;
}

namespace BlockBoard {

/// Guides the first game. It holds the piece at four moments and asks for one input each time; only inputs that have
/// been taught get through. Times are milliseconds.
class TutorialManager {
public:
    enum class Step { INIT, MOVE_SIDES, ROTATE, MOVE_DOWN, DROP, DONE };

    /// `dropZoneCenter` is a point of the screen.
    explicit TutorialManager(engine::Vec2 dropZoneCenter);

    /// Whether the game may act on it. The awaited input ends the wait.
    bool FilterCommand(GameBase::Event command);
    void OnMoveTetromino(int previousRow, int newRow);
    void Update(float dt);
    /// The game ended before the lesson did: its words, hint and shine go, and the save still holds it unfinished.
    void PutAway();
    void Free();

    bool isDone() const { return m_step == Step::DONE; }

    bool isWaitingInput = false;

private:
    void BeginNextStep();
    void ShowHint(const std::string& clipName, engine::Vec3 at);
    void EndWait();

    Step m_step = Step::INIT;
    int m_downCounter;  ///< Rows to fall before the next step.
    engine::Owned<Pavo::SAnimation> m_clip;
    float m_delayInputTimer = 0;  ///< While it runs, every input is refused.
    engine::Vec3 m_clipPos;
    engine::Vec3 m_clipPosDropMobile;
};

}  // namespace BlockBoard
