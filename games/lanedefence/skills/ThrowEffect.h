#pragma once

#include "games/lanedefence/skills/SpecialSkills.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

class EnemyActor;

/// Carries a lassoed enemy up into the air and drops it onto another, on real time, so that the throw plays while
/// the special holds the game's clock. Only the enemy's position changes; its tile stays its own. A boss is never
/// thrown.
class ThrowEffect final : public engine::Component {
public:
    static void Describe(engine::Type<ThrowEffect>& type);

    /// Starts the throw again towards `target`.
    void Initialize(EnemyActor& target);

    enum class Mode { Idle = 0, Waiting = 1, Rising = 2, Falling = 3, Done = 4 };
    Mode mode() const { return _mode; }

    static constexpr float kFlyDistance = 5;
    static constexpr float kLaunchSeconds = 0.15f, kFallSeconds = 1.3f, kDelaySeconds = 0.3f, kLassoShownAt = 0.2f;

private:
    void OnUpdate() override;
    void Rise(float step);
    void Fall(float step);

    engine::Ref<EnemyActor> _target;
    Mode _mode = Mode::Idle;
    float _targetY = 0;
    float _currentTime = 0;
    float _delayTime = 0;
    bool _isActive = false;
    bool _isLocationChanged = false;
};

/// A special's scene that is only a pause of the game's clock for a while. It is not held by a pause of the game.
class TimeFreezeSequencePlayer final : public engine::Component, public ISequencePlayer, public IPausable {
public:
    static void Describe(engine::Type<TimeFreezeSequencePlayer>& type);

    void PlaySequence(engine::Callback<> onEnd) override;
    void StopSequence() override;
    /// A pause of the game holds the count: the clock is given back only after the game goes on.
    void Pause() override { held = true; }
    void Resume() override { held = false; }

    float _duration = 1;  ///< Real seconds.
    bool _isTimeFrozenDuringSequence = true;

private:
    void OnUpdate() override;

    engine::Callback<> ended;
    float _currentDuration = 0;
    bool _isAnimationActive = false;
    bool held = false;
};

/// Lassoes the nearest enemy of the aimed lane and throws it onto the enemy nearest the hero on another lane; both
/// take the special's damage. With nobody to throw it at, the lassoed enemy is struck where it stands.
class SkillSpecialOrlaineLassoDance final : public engine::Component, public ISpecialSkill, public ITarget {
public:
    static void Describe(engine::Type<SkillSpecialOrlaineLassoDance>& type);

    void Initialize(GameSession& session) override;
    std::vector<engine::Ref<engine::Component>> PrepareSkillTargets(Direction direction) override;
    /// The enemy caught by the last aim.
    engine::Ref<engine::Transform> target() const override { return _target; }

private:
    engine::Ref<LaneSystem> _laneSystem;
    engine::Ref<engine::Transform> _target;
    engine::Ref<ThrowEffect> _throwEffect;
};

}  // namespace Wobbletons
