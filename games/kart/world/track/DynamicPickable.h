#pragma once

#include <optional>
#include <string>

#include "games/kart/world/track/Pickable.h"
#include "games/kart/world/utils/DynamicPoints.h"

namespace engine {
class Animator;
}

namespace Zipwick {

class Track;

/// A pickable that moves on a timetable: coins that sweep across the road or run along it. It can be taken only
/// while its path says so; one that does not loop goes when its path ends. It keeps the height it was built with.
///
///     DynamicPickable coins(track, object, 0.5f, 0.5f, 0.5f, at, 0, 0, 2.5f, Pickable::Type::Coin, false, path, true,
///                           0, nullptr, "");
///     coins.Update(deltaTime);  // seconds
///
/// The track outlives it; the animator belongs to its scene object and may be absent.
class DynamicPickable final : public Pickable {
public:
    /// How the path moves it: only sideways, only along the road, or both.
    enum class DynamicType { Horizontal = 0, Vertical = 1, Other = 2 };

    DynamicPickable(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                    float backLength, float distance, float horizontal, float vertical, float refreshTime, Type type,
                    bool aiVisible, DynamicPoints points, bool loop, float timeOffset,
                    engine::Ref<engine::Animator> horizontalBySpeed, std::string sfxLoop);

    void Update(float deltaTime) override;
    bool StartCollision(RailAgent& agent) override;
    const Rectangle* RectToAvoid(float distanceFront, float distanceBack, float speed, float timeDelay) override;
    /// Where the path puts it `timeAhead` seconds from now, as offsets from its base; none past the end of a path
    /// that does not loop.
    std::optional<DynamicPoints::Place> Predict(float timeAhead) const;

    const DynamicPoints& Points() const { return points; }
    DynamicType PathType() const { return dType; }
    bool ActiveHitbox() const { return activeHitbox; }

    std::string sfxLoop;
    float Timer;
    float BaseDistance;
    engine::Ref<engine::Animator> HorizontalBySpeed;
    const bool loop;

private:
    static DynamicType TypeOf(const DynamicPoints& points);

    DynamicPoints points;
    DynamicType dType = DynamicType::Other;
    bool activeHitbox = false;
    int currIndex = 0;
};

}  // namespace Zipwick
