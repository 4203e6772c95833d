#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "games/party/minigames/toads/ToadBehaviors.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace QEL::Toads {

/// What a toad needs of the minigame that keeps it: the arena's centre, and two reports.
class ToadHost {
public:
    virtual ~ToadHost() = default;

    virtual engine::Vec3 GetCenterPos() const = 0;
    /// The toad's volume entered (true) or left a trigger volume; `condition` is the toad's colour.
    virtual void OnToadChange(bool enteredCenter, int condition) = 0;
    /// A toad's seek to the centre has ended.
    virtual void CheckCenterToads() = 0;
};

/// A small hopping creature: it hops from point to point with a ballistic jump, along a queue of hops that its
/// behaviour fills, and tells its host when it enters or leaves a volume and when it has reached the centre. The
/// host is the running minigame, when that is a `ToadHost`, or one given with `SetHost`.
class TToad : public engine::Component {
public:
    static void Describe(engine::Type<TToad>& type);

    /// The host begins the toad's first behaviour some time after the toad has started (its engine start, which
    /// makes that behaviour).
    void BeginBehaviour();
    virtual void ResetBehaviour(float hopTime);
    /// The queue has run out, at the start of its last hop.
    virtual void OnPathEnd();

    void Show();
    void Hide();
    void Stop();
    void SetPaused(bool pause) { m_isPaused = pause; }
    /// Replaces the queue; the first hop starts after its wait.
    void SetMovePath(std::vector<TToadMoveItem> items);
    void HopTo(engine::Vec3 target);
    /// A finished seek reports to the host; a finished wander seeks the centre.
    void AlternateBehaviour(float pathDuration, float hopTime);
    /// The host that is not the running minigame: one that a scene or a test places.
    void SetHost(engine::Object& host);
    /// Seeks a point inside the centre zone, on the toad's own side.
    void SeekToCenter(float pathDuration, float hopTime);
    void SetBehavior(std::unique_ptr<TBehavior> behavior);

    TBehavior* currentBehavior() const { return m_currentBehavior.get(); }
    const std::deque<TToadMoveItem>& moveQueue() const { return m_moveQueue; }
    bool stopped() const { return m_stopped; }

    float fakeGravity = 0;  ///< Units a second squared, applied by the toad itself.
    float speedY = 0;       ///< The take-off speed of a hop.
    bool isCenter = false;  ///< It takes part in the host's rest cycle.
    float restTimer = -1;   ///< Seconds to a reset; the host sets it.
    engine::Vec3 centerPos;
    float moveTimer = -1;
    engine::Ref<engine::Rigidbody> rbody;
    engine::Ref<engine::Transform> model;
    int m_colorCondition = 0;  ///< The host's colour of this toad, told with every zone change.
    float m_centerRadius = 0;

protected:
    /// The kind's first behaviour, made when the toad starts and begun by the host.
    virtual void CreateFirstBehaviour() {}
    void OnCreate() override;
    void OnStart() override { CreateFirstBehaviour(); }
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    ToadHost* Host() const;

private:
    void StepHops(float t);

    engine::Ref<engine::Object> m_host;
    std::deque<TToadMoveItem> m_moveQueue;
    bool m_stopped = true;
    bool m_isPaused = false;
    std::unique_ptr<TBehavior> m_currentBehavior;
};

/// Seeks the centre, stands there until the host's rest, wanders two hops near the zone's edge, and seeks again.
class TSeekerToad final : public TToad {
public:
    static void Describe(engine::Type<TSeekerToad>& type);
    void OnPathEnd() override;

    float pathDuration = 4;
    float hopTime = 1.5f;

private:
    void CreateFirstBehaviour() override;
};

/// Wanders four hops around its spot first, then lives as a seeker.
class TDelayedSeekerToad final : public TToad {
public:
    static void Describe(engine::Type<TDelayedSeekerToad>& type);
    void OnPathEnd() override;

    float hopTime = 1.5f;
    float wanderRadius = 0;
    float pathDuration = 4;
    bool alreadyReachedCenter = false;

private:
    void CreateFirstBehaviour() override;
};

/// Seeks the centre, goes back to where it started, and wanders there without end.
class TSeekerAndBackToad final : public TToad {
public:
    static void Describe(engine::Type<TSeekerAndBackToad>& type);
    void OnPathEnd() override;

    float path1Duration = 2;
    float path2Duration = 2;
    float hopTime = 1;
    float wanderRadius = 0;
    engine::Vec3 startPos;
    int behaviorIndex = 0;

private:
    void CreateFirstBehaviour() override;
};

/// Wanders around its spot without end.
class TWandererToad final : public TToad {
public:
    static void Describe(engine::Type<TWandererToad>& type);

    float hopTime = 1.5f;
    float wanderRadius = 0;

private:
    void CreateFirstBehaviour() override;
};

}  // namespace QEL::Toads
