#pragma once

#include "games/lanedefence/levels/LevelData.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// Whatever stands for one level, such as a marker that a press offers as the level to play.
class ILevelGetter {
public:
    virtual ~ILevelGetter() = default;
    /// May be absent.
    virtual engine::Ref<LevelData> GetLevel() const = 0;
};

/// Whatever can be told which level it stands for.
class ILevelSetter {
public:
    virtual ~ILevelSetter() = default;
    virtual void SetLevel(engine::Ref<LevelData> level) = 0;
};

/// A plain holder of a level, for a scene object that stands for one without being a marker.
class LevelContainer final : public engine::Component, public ILevelGetter, public ILevelSetter {
public:
    static void Describe(engine::Type<LevelContainer>& type);

    engine::Ref<LevelData> GetLevel() const override { return _level; }
    void SetLevel(engine::Ref<LevelData> level) override { _level = level; }

    engine::Ref<LevelData> _level;
};

}  // namespace Wobbletons
