#pragma once

#include <string>
#include <vector>

#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Wobbletons {

/// The tile looks of a level type, of which a level's seed picks one pair.
class TileSet final : public engine::DataAsset {
public:
    static void Describe(engine::Type<TileSet>& type);

    /// The same seed gives the same pair on every run; the vertical and horizontal lists are indexed alike.
    void Init(int seed);

    std::vector<engine::Ref<engine::Sprite>> _tileHorizontalVariations;
    std::vector<engine::Ref<engine::Sprite>> _tileVerticalVariations;
    engine::Ref<engine::Sprite> _tileHorizontal;
    engine::Ref<engine::Sprite> _tileVertical;
};

/// The look of a kind of level: tiles, centre, background, music and the special tile laid on every lane.
class LevelType final : public engine::DataAsset {
public:
    static void Describe(engine::Type<LevelType>& type);

    static std::string toString(LevelEnumType type);

    LevelEnumType _type = LevelEnumType::WOBBLETOWN;
    std::string _levelTypeName;
    engine::Ref<TileSet> _tileSet;
    engine::Ref<engine::SceneObject> _levelBackground;
    engine::Ref<engine::SceneObject> _tileCenter;
    engine::Ref<engine::SceneObject> _tileTemplate;
    int _tileLocationMin = 1;
    int _tileLocationMax = 1;                      ///< Excluded.
    engine::Ref<engine::SceneObject> _tileEffect;  ///< May be absent.
    engine::Ref<engine::AudioClip> _bgm;
};

/// The level types that a scene offers.
class LevelTypeList final : public engine::Component {
public:
    static void Describe(engine::Type<LevelTypeList>& type);

    LevelType* GetLevelType(LevelEnumType type) const;

    std::vector<engine::Ref<LevelType>> _levelTypeList;
};

/// Lays out the level type's centre tile and background, and keeps its music going until the level ends.
class LevelDesignSystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<LevelDesignSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession&) override { _isActive = false; }

private:
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> _centerTile;
    engine::Ref<engine::SceneObject> _background;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isActive = false;
};

/// On a lane template: lays the level type's tile effect on one tile of the lane once its tiles are built.
class LaneEffects final : public engine::Component {
public:
    static void Describe(engine::Type<LaneEffects>& type);

    void InitializeEffect(engine::SceneObject& tileEffect, int tileIndex);
    void OnLaneReady();

private:
    engine::Ref<engine::SceneObject> _tileEffect;
    int _tileindex = 0;
    bool waiting = false;
};

}  // namespace Wobbletons
