#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "games/party/minigames/toads/ToadHost.h"
#include "games/party/minigames/toads/ToadPaths.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace QEL::Toads {

class TToad;

/// What a toad is doing: it hands the toad its hops, and hears when they have run out.
class TBehavior {
public:
    explicit TBehavior(TToad& toad) : toad(toad) {}
    virtual ~TBehavior() = default;

    virtual void Begin() {}
    /// The toad's queue has run out, at the start of its last hop.
    virtual void OnPathEnd() {}
    virtual bool IsSeek() const { return false; }

    bool Finished = false;

protected:
    TToad& toad;  ///< Owns this.
};

/// Zig-zag hops from one point to another.
class TSeekBehavior final : public TBehavior {
public:
    TSeekBehavior(TToad& toad, float pathDuration, float hopTime, engine::Vec3 startPos, engine::Vec3 endPos)
        : TBehavior(toad), pathDuration(pathDuration), hopTime(hopTime), startPos(startPos), endPos(endPos) {}

    void Begin() override;
    void OnPathEnd() override { Finished = true; }
    bool IsSeek() const override { return true; }

    float pathDuration = 4;  ///< Seconds.
    float hopTime = 1.5f;
    engine::Vec3 startPos, endPos;
};

/// Hops to random points around a home, a number of times or without end.
class TWanderBehavior final : public TBehavior {
public:
    static constexpr int INFINITE_HOPS = -1;

    TWanderBehavior(TToad& toad, float hopTime, float wanderRadius, int numberOfHops, engine::Vec3 startPos)
        : TBehavior(toad),
          hopTime(hopTime),
          wanderRadius(wanderRadius),
          numberOfHops(numberOfHops),
          startPos(startPos) {}

    void Begin() override;
    void OnPathEnd() override;
    void Wander(bool withDelay);

    float hopTime = 1.5f;
    float wanderRadius = 0.75f;
    int numberOfHops = 4;
    engine::Vec3 startPos;
    int hops = 0;
};

/// A small hopping creature of an arena with a centre zone. It hops from point to point with a jump of its own
/// gravity, along a queue that its behaviour fills, and tells its host when it enters or leaves a trigger volume and
/// when a seek has ended. Seconds throughout. Made stopped; its host attaches itself, begins it, shows it.
class TToad : public engine::Component {
public:
    static void Describe(engine::Type<TToad>& type);

    /// The host and its centre; until then the toad reports to nobody.
    void Attach(ToadHost& host);
    /// Begins the behaviour that the toad made when it started.
    void BeginBehaviour();
    void Show();
    void Hide();
    void Stop();
    void SetPaused(bool pause) { m_isPaused = pause; }
    /// Replaces the queue; the first hop's wait starts now.
    void SetMovePath(std::vector<TToadMoveItem> items);
    void HopTo(engine::Vec3 target);
    /// A finished seek reports to the host; a finished wander starts a seek to the centre.
    void AlternateBehaviour(float pathDuration, float hopTime);
    /// Two hops around a point near the zone's edge, then on as before.
    virtual void ResetBehaviour(float hopTime);
    virtual void OnPathEnd();
    /// Makes `behaviour` the current one and begins it.
    void Switch(std::unique_ptr<TBehavior> behaviour);
    /// A seek from where the toad is to a point inside the centre zone, on its own side.
    std::unique_ptr<TBehavior> SeekToCentre(float pathDuration, float hopTime);

    const TBehavior* behaviour() const { return currentBehavior.get(); }
    const std::deque<TToadMoveItem>& queue() const { return moveQueue; }
    bool Stopped() const { return stopped; }
    engine::Vec3 Position() const { return transform().position(); }

    float fakeGravity = 0;  ///< Units a second squared.
    float speedY = 0;       ///< Take-off speed of a hop.
    bool isCenter = false;  ///< Takes part in the host's rest cycle.
    float restTimer = -1;
    engine::Vec3 centerPos;
    int m_colorCondition = 0;
    bool m_isPaused = false;
    float m_centerRadius = 0;

protected:
    /// Made when the component starts, and begun by `BeginBehaviour`. A plain toad has none: it stands still.
    virtual std::unique_ptr<TBehavior> FirstBehaviour() { return nullptr; }

    std::unique_ptr<TBehavior> currentBehavior;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Step(float t);
    void ShowModel(bool shown);

    ToadHost* game = nullptr;  ///< The minigame that made it, which outlives its toads' play.
    engine::Ref<engine::Rigidbody> rbody;
    engine::Ref<engine::SceneObject> model;
    std::deque<TToadMoveItem> moveQueue;
    float moveTimer = -1;
    bool stopped = true;
};

/// Seeks the centre, reports, stands until the host's rest runs out, wanders near the edge, and seeks again.
class TSeekerToad final : public TToad {
public:
    static void Describe(engine::Type<TSeekerToad>& type);

    void OnPathEnd() override;

    float pathDuration = 4;
    float hopTime = 1.5f;

private:
    std::unique_ptr<TBehavior> FirstBehaviour() override { return SeekToCentre(pathDuration, hopTime); }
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
    std::unique_ptr<TBehavior> FirstBehaviour() override;
};

/// Seeks the centre, goes back to where it began, and wanders there without end.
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
    std::unique_ptr<TBehavior> FirstBehaviour() override;
};

/// Wanders around its spot without end.
class TWandererToad final : public TToad {
public:
    static void Describe(engine::Type<TWandererToad>& type);

    float hopTime = 1.5f;
    float wanderRadius = 0;

private:
    std::unique_ptr<TBehavior> FirstBehaviour() override;
};

}  // namespace QEL::Toads
