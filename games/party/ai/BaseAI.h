#pragma once

#include <memory>
#include <vector>

namespace QEL {
class BaseMinigame;
}

namespace QEL::AI {

class BaseAI;

/// One thing that a computer player does. Each frame an inactive behaviour is asked whether it is ready; an active
/// one is updated until it says that it is done.
class AIBehavior {
public:
    AIBehavior(BaseMinigame& minigame, BaseAI& ai) : m_minigame(minigame), m_ai(ai) {}
    virtual ~AIBehavior() = default;

    bool Active() const { return m_active; }

    virtual bool ReadyToStart(float /*dt*/) { return false; }
    virtual void OnStart() {}
    /// True ends the behaviour.
    virtual bool Update(float /*dt*/) { return false; }
    virtual void OnFinish() {}

private:
    friend class BaseAI;

protected:
    BaseMinigame& m_minigame;  ///< Owns the computer player, which owns this.
    BaseAI& m_ai;

private:
    bool m_active = false;
};

/// The computer player of one slot. It acts only through `Tap` and `Release`, which reach the minigame exactly like a
/// human's button, through the same gate.
class BaseAI {
public:
    BaseAI(BaseMinigame& minigame, int playerIndex) : Minigame(minigame), PlayerIndex(playerIndex) {}
    virtual ~BaseAI() = default;
    BaseAI(const BaseAI&) = delete;
    BaseAI& operator=(const BaseAI&) = delete;

    virtual void CreateBehaviors() {}
    void StartGame();
    void EndGame() { m_active = false; }
    /// `dt` in milliseconds.
    void Update(float dt);
    void Tap();
    void Release();

    bool active() const { return m_active; }

    BaseMinigame& Minigame;  ///< Owns this.
    const int PlayerIndex;

protected:
    virtual void OnStartGame() {}

    std::vector<std::unique_ptr<AIBehavior>> behaviors;

private:
    bool m_active = false;
};

/// A computer player that does nothing.
class EmptyAI final : public BaseAI {
public:
    using BaseAI::BaseAI;
};

}  // namespace QEL::AI
