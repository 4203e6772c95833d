#pragma once

#include <vector>

#include "platform/core/math/Vec.h"

namespace QEL::Toads {

class TToad;

/// One queued hop: where it lands, and the wait before it starts.
struct TToadMoveItem {
    engine::Vec3 target;
    float waitTime = 0;
};

/// What steers a toad: it hands the toad its hops when it begins, and on each end of them either more hops or
/// `Finished`. Owned by its toad.
class TBehavior {
public:
    explicit TBehavior(TToad& toad) : toad(toad) {}
    virtual ~TBehavior() = default;
    TBehavior(const TBehavior&) = delete;
    TBehavior& operator=(const TBehavior&) = delete;

    bool Finished() const { return m_finished; }
    virtual void Begin() {}
    virtual void OnPathEnd() {}

    TToad& toad;  ///< Owns this.

protected:
    bool m_finished = false;
};

/// A zig-zag from `startPos` to `endPos`: a hop every `hopTime` over `pathDuration`, never landing in the ring between
/// the centre zone's two circles.
class TSeekBehavior final : public TBehavior {
public:
    TSeekBehavior(TToad& toad, float pathDuration, float hopTime, engine::Vec3 startPos, engine::Vec3 endPos)
        : TBehavior(toad), pathDuration(pathDuration), hopTime(hopTime), startPos(startPos), endPos(endPos) {}

    void Begin() override;
    void OnPathEnd() override { m_finished = true; }

    float pathDuration = 4;
    float hopTime = 1.5f;
    engine::Vec3 startPos, endPos;
};

/// Random hops within `wanderRadius` of a home point, `numberOfHops` of them or without end.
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
    engine::Vec3 startPos;  ///< The home point.
    int hops = 0;
};

/// The hops of a seek, with the side sign `sigma` (+1 or -1) and zig-zag width `width` drawn by the caller.
std::vector<TToadMoveItem> SeekPath(float pathDuration, float hopTime, engine::Vec3 startPos, engine::Vec3 endPos,
                                    float sigma, float width);

/// A random point in the unit disc, from the game's generator.
engine::Vec2 InsideUnitDisc();

}  // namespace QEL::Toads
