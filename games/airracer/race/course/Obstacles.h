#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace TQVarlowRacer {

class LevelGenerator;

/// Of its children, shows those that are listed for the race's place in its cup.
class ObstacleLevelManager final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleLevelManager>& type);

    std::vector<engine::Ref<engine::SceneObject>> Level0, Level1, Level2, Level3, Level4;

private:
    void OnEnable() override;
};

/// Keeps a random number of its children, in [min, max). With none, it hides itself.
class ObstacleRandomNumber final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleRandomNumber>& type);

    int min = 1, max = 1000;

private:
    void OnCreate() override;
};

/// Stands a random way aside from where it was put.
class ObstacleOffset final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleOffset>& type);

    /// The share of their offsets that all obstacles show.
    static float& Percentage();

    engine::Vec2 maximumOffset{10, 10};
    float positionOverride = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Vec3 originalPosition;
    engine::Vec2 offset;
};

/// Sets the share of their offsets that the obstacles show.
class LevelManager final : public engine::Component {
public:
    static void Describe(engine::Type<LevelManager>& type);

    int RaceNum() const { return raceNum; }
    void SetRaceNum(int value) { raceNum = value; }
    void GoToLevelSelectScene();

    int raceNum = 0;
    engine::Ref<LevelGenerator> levelGenerator;
    float obstacleOffsetPositionOverride = 1;

private:
    void OnUpdate() override { ObstacleOffset::Percentage() = obstacleOffsetPositionOverride; }
};

class RotatingObsticle final : public engine::Component {
public:
    static void Describe(engine::Type<RotatingObsticle>& type);

    engine::Vec3 rotationDirection;
    float RotationSpeed = 1;  ///< Degrees a second.

private:
    void OnUpdate() override;
};

/// Tosses a coin for the sense in which the obstacle beside it turns about each flagged axis.
class RotatingObsticleDirectionFlip final : public engine::Component {
public:
    static void Describe(engine::Type<RotatingObsticleDirectionFlip>& type);

    bool flipX = false, flipY = false, flipZ = false;

private:
    void OnStart() override;
};

}  // namespace TQVarlowRacer
