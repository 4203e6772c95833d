#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/party/minigames/rollingballs/RollingBallsRules.h"
#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace QEL::RollingBalls {

class RollingBallsMinigame;
class RollingBallObjectPool;

/// How a ball moves at each frame of `dt` seconds, and back to rest.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void OnMove(float dt) = 0;
    virtual void OnRestart() = 0;
};

/// Straight along its direction.
class RollingBallsForwardMovable final : public IMovable {
public:
    RollingBallsForwardMovable(engine::Transform& transform, engine::Vec3 direction, float velocity)
        : m_transform(transform), m_direction(direction), m_velocity(velocity) {}
    void OnMove(float dt) override;
    void OnRestart() override;

private:
    engine::Ref<engine::Transform> m_transform;
    engine::Vec3 m_direction;
    float m_velocity;
};

/// Along its direction on a wave up and down; the slow kind moves at 30 % while it is high.
class RollingBallsSinusoidalMovable final : public IMovable {
public:
    static constexpr float MIN_TIME_SCALE = 0.3f, MAX_TIME_SCALE = 1;
    static constexpr float kSlowAbove = 0.13f;  ///< Over the start height, where the slow kind slows down.

    RollingBallsSinusoidalMovable(engine::Transform& transform, engine::Vec3 direction, float velocity, float amplitude,
                                  float frequency, bool isSlowMotion);
    void OnMove(float dt) override;
    void OnRestart() override;
    void SetSlowMotionByHeight();
    float timeScale() const { return m_timeScale; }

private:
    engine::Ref<engine::Transform> m_transform;
    engine::Vec3 m_direction;
    float m_velocity, m_amplitude, m_frequency;
    engine::Vec3 m_startPosition, m_currentPosition;
    float m_currentTime = 0;
    float m_timeScale = 1;
    bool m_isSlowMotion;
};

/// A ball on its way across the screen. What it touches on the way is stunned, scores or is warned; it rolls on until
/// it leaves the screen, and then goes back to its pool.
class RollingBallsBall final : public engine::Component {
public:
    using OnRecycle = engine::Callback<RollingBallsBall&>;
    static void Describe(engine::Type<RollingBallsBall>& type);

    void Construct(RollingBallObjectPool& pool, RollingBallsMinigame& minigame);
    void Init(std::unique_ptr<IMovable> movable, OnRecycle onBallDestroy, bool facingRight, float speed);
    /// A frame of `dt` seconds.
    void GameUpdate(float dt);
    void Recycle();
    void Release();
    void SetVelocity(float speed);

    BallType ballType = BallType::BaseBall;
    engine::Ref<engine::Transform> ball;  ///< Spun as it rolls; may be absent.

private:
    void OnTriggerEnter(engine::Collider& other) override;

    RollingBallObjectPool* m_objectPool = nullptr;  ///< Lives as long as the minigame, which outlives its balls' use.
    engine::Ref<RollingBallsMinigame> m_minigame;
    std::unique_ptr<IMovable> m_movable;
    OnRecycle m_onRecycle;
    bool m_facingRight = false;
    bool m_isSpecial = false;
    float m_velocity = 0;  ///< Degrees a second of the spin.
    float m_angle = 1;
};

/// The idle balls of one kind, ready to be handed out.
class RollingBallObjectPool {
public:
    RollingBallObjectPool(RollingBallsMinigame& minigame, RollingBallsBall& prefab)
        : m_minigame(minigame), m_prefab(prefab) {}
    void Init(int count);
    RollingBallsBall& SpawnBall(engine::Vec3 position, engine::Quat rotation);
    void RecycleBall(RollingBallsBall& ball);
    int Idle() const { return static_cast<int>(m_recyclableBalls.size()); }
    int Made() const { return m_made; }

private:
    RollingBallsBall& GetInstance(engine::Vec3 position, engine::Quat rotation);
    RollingBallsBall& InstantiateNewInstance(engine::Vec3 position, engine::Quat rotation);

    RollingBallsMinigame& m_minigame;
    engine::Ref<RollingBallsBall> m_prefab;
    std::deque<engine::Ref<RollingBallsBall>> m_recyclableBalls;
    std::set<const RollingBallsBall*> m_instantiateObject;  ///< Handed out.
    int m_made = 0;
};

/// A pool for each kind of ball, from the templates in the minigame's assets.
class RollingBallFactory {
public:
    static constexpr int kPoolSize = 5;
    explicit RollingBallFactory(RollingBallsMinigame& minigame);
    /// None when the kind's template is missing.
    RollingBallsBall* GetBallByType(BallType type, engine::Vec3 position, engine::Quat rotation);
    RollingBallObjectPool* Pool(BallType type);
    static std::string GetBallPrefabNameByType(int type);

private:
    std::map<std::string, std::unique_ptr<RollingBallObjectPool>> m_objectPools;
};

/// Plays the scripted sequences of balls from the screen's edges, with a warning on the side they come from.
class RollingBallsBallShooter final : public engine::Component {
public:
    static constexpr int LEFT = 0, RIGHT = 1;
    static void Describe(engine::Type<RollingBallsBallShooter>& type);

    void Init(RollingBallsMinigame& minigame, std::unique_ptr<RollingBallFactory> factory);
    /// Puts the spawn points and the warnings on the screen's edges.
    void PlaceOnEdges();
    /// A frame of `dt` seconds.
    void GameUpdate(float dt);
    /// Every ball in flight goes back to its pool.
    void Finish();
    void OnBallDestroy(RollingBallsBall& ball);
    static engine::Vec3 GetDirection(bool facingLeft) { return facingLeft ? engine::Vec3::Right : engine::Vec3::Left; }

    const std::vector<engine::Ref<RollingBallsBall>>& balls() const { return m_balls; }
    RollingBallFactory& factory() { return *m_ballFactory; }

private:
    void Launch();
    void ShowWarning(bool shown);
    float SpeedOf(BallType type) const;

    engine::Ref<RollingBallsMinigame> m_minigame;
    std::unique_ptr<RollingBallFactory> m_ballFactory;
    std::array<std::array<engine::Ref<engine::Transform>, 2>, BALLS_COUNT>
        m_spawnPoints;  ///< By kind, left then right.
    std::array<engine::Ref<engine::SceneObject>, 4> m_spawnParents;
    engine::Ref<engine::SceneObject> m_fxWarningBallLeft, m_fxWarningBallRight;
    std::optional<SequenceChooser> m_sequences;
    std::vector<engine::Ref<RollingBallsBall>> m_balls;
    bool m_facingLeft = false;
    float m_currentTimeSequence = 0, m_currentTimeShootBall = 0, m_timeToWarnDisable = 0;
    int m_currentBallShootBallId = 0;
};

}  // namespace QEL::RollingBalls
