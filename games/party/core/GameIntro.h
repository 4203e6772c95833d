#pragma once

#include "platform/core/Ref.h"

namespace QEL {

class BaseMinigame;

/// The introduction of a minigame: its name, the tutorial when due, and the start message, after which the minigame
/// starts. On the board it goes straight to the start.
class GameIntro {
public:
    enum State { ST_NONE = 1, ST_INIT = 2 };

    explicit GameIntro(BaseMinigame& miniGame);

    void Init();
    /// When the name banner has gone.
    void OnBannerFinished();
    /// When the tutorial is left, or at once without one.
    void OnFinishTutorial();
    void Free();

    State state() const { return m_state; }

    static constexpr float kStartDelay = 1500, kPracticeStartDelay = 100;  ///< Milliseconds.

private:
    engine::Ref<BaseMinigame> miniGame;
    State m_state = ST_NONE;
};

}  // namespace QEL
