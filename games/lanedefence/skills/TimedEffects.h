#pragma once

#include "games/lanedefence/session/GameState.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// Something a skill does to the object it sits on for a while, undone at the end; a pause holds its count. Skills
/// add a fresh one for each use, removed at its end, and start it with its time.
class TimedEffect : public engine::Component, public IPausable {
public:
    static void Describe(engine::Type<TimedEffect>& type);

    void Initialize(bool isScriptedRemovedAtEnd) { _isScriptedRemovedAtEnd = isScriptedRemovedAtEnd; }
    void StartEffect(float duration);
    void Stop();
    void Pause() override { _isActive = false; }
    void Resume() override;
    bool isActive() const { return _isActive; }

protected:
    virtual void Activate(engine::SceneObject& target) = 0;
    virtual void Disable(engine::SceneObject& target) = 0;

private:
    void OnUpdate() override;

    float _duration = 0;
    bool _isActive = false;
    bool _isScriptedRemovedAtEnd = false;
};

/// Holds an enemy where it stands, through its slow responder.
class SlowEffect final : public TimedEffect {
public:
    static void Describe(engine::Type<SlowEffect>&) {}

private:
    void Activate(engine::SceneObject& target) override;
    void Disable(engine::SceneObject& target) override;
};

/// Freezes an enemy, through its freeze responder.
class FreezeEffect final : public TimedEffect {
public:
    static void Describe(engine::Type<FreezeEffect>&) {}

private:
    void Activate(engine::SceneObject& target) override;
    void Disable(engine::SceneObject& target) override;
};

}  // namespace Wobbletons
