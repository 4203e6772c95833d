#pragma once

#include "games/flyingrunner/collidables/Collidable.h"

namespace Jetvane {

enum class OBSTACLE_TYPE {
    TALL,  ///< A column through all three rows.
    WIDE,  ///< A bar along one row.
    SINGLE,
    PIE,  ///< Tumbles towards the flyer, faster in later levels.
};

/// Something to avoid. It hides once the camera has passed it.
class Obstacle : public Collidable {
public:
    static void Describe(engine::Type<Obstacle>& type);

    void Initialize(float zPos, LANE lane) override;
    /// The flyer has run into it.
    void Collide();

    OBSTACLE_TYPE type = OBSTACLE_TYPE::TALL;

protected:
    /// Nothing happens without an animator.
    void Play(std::string_view state) const;

private:
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> camera;
    float velocityZ = 0;
    float rotationSpeed = 0;
};

/// Snow that waits overhead until it is told to fall.
class ObstacleSnowfall final : public Obstacle {
public:
    void Wait() const { Play("snow_fall_idle"); }
    void StartFall();
    bool IsFalling() const { return isFalling; }

private:
    bool isFalling = false;
};

}  // namespace Jetvane
