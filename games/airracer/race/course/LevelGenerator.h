#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace TQVarlowRacer {

/// A path's shape: straight lines through points in ascending z.
class PathGenerator final : public engine::Component {
public:
    static void Describe(engine::Type<PathGenerator>& type);

    /// Before the first point and after the last, the path runs along z.
    engine::Vec3 PointAt(float z) const;

    std::vector<engine::Vec3> points;
};

/// Holds the path that the `LevelSegment`s below it move onto.
class LevelGenerator final : public engine::Component {
public:
    static void Describe(engine::Type<LevelGenerator>& type);

    engine::Ref<PathGenerator> pathGenerator;  ///< If absent, they stay where they are.
};

/// A piece of a course. As it starts it shifts sideways and up by the path at its z; a disabled one never does.
class LevelSegment final : public engine::Component {
public:
    void OnStart() override;
};

/// Gives the generator one of several paths.
class RandomPathGenerator final : public engine::Component {
public:
    static void Describe(engine::Type<RandomPathGenerator>& type);

    engine::Ref<LevelGenerator> levelGenerator;
    std::vector<engine::Ref<PathGenerator>> paths;

private:
    void OnCreate() override;
};

/// Pins the segments that are already in the scene to where they were put.
class LevelDesignController final : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace TQVarlowRacer
