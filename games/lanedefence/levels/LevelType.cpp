/*
 * Chooses and sets up what gives a level its look and sound. LevelDesignSystem looks up the
 * level's type in the LevelTypeList on its own object, clones the centre and background under
 * itself, and then starts and repeats the music. TileSet settles the tile sprites from a seed, and
 * LaneEffects holds an effect back until its lane reports that it is ready. Initialization has to
 * come before the start, because it sets the clip that the start plays.
 */
#include "games/lanedefence/levels/LevelType.h"

#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/TileActor.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Wobbletons {

void TileSet::Describe(engine::Type<TileSet>& type) {
    type.Field("_tileHorizontalVariations", &TileSet::_tileHorizontalVariations)
        .Field("_tileVerticalVariations", &TileSet::_tileVerticalVariations);
}

void TileSet::Init(int seed) {
    // With no vertical sprites there is nothing to draw from, and both chosen sprites stay as they
    // were.
    if (_tileVerticalVariations.empty()) return;
    // A negative seed wraps to a large unsigned number, which still gives the same draw each time.
    engine::RandomStream random(static_cast<std::uint64_t>(seed));
    // The result is used as an index, so the upper bound must be one that Range leaves out: three
    // sprites give 0, 1 or 2.
    const int pick = random.Range(0, static_cast<int>(_tileVerticalVariations.size()));
    _tileVertical = _tileVerticalVariations[pick];
    // The horizontal list may be shorter. With three vertical and two horizontal sprites, a pick
    // of 2 leaves the horizontal one unchanged.
    if (pick < static_cast<int>(_tileHorizontalVariations.size())) _tileHorizontal = _tileHorizontalVariations[pick];
}

void LevelType::Describe(engine::Type<LevelType>& type) {
    type.Field("_type", &LevelType::_type)
        .Field("_levelTypeName", &LevelType::_levelTypeName)
        .Field("_tileSet", &LevelType::_tileSet)
        .Field("_levelBackground", &LevelType::_levelBackground)
        .Field("_tileCenter", &LevelType::_tileCenter)
        .Field("_tileTemplate", &LevelType::_tileTemplate)
        .Field("_tileLocationMin", &LevelType::_tileLocationMin)
        .Field("_tileLocationMax", &LevelType::_tileLocationMax)
        .Field("_tileEffect", &LevelType::_tileEffect)
        .Field("_bgm", &LevelType::_bgm);
}

std::string LevelType::toString(LevelEnumType type) {
    switch (type) {
        case LevelEnumType::WOBBLETOWN: return "Wobbletown";
        case LevelEnumType::ANCIENT_TEMPLE: return "Ancient Temple";
        case LevelEnumType::OUTER_SPACE: return "Outer Space";
    }
    return "";
}

void LevelTypeList::Describe(engine::Type<LevelTypeList>& type) {
    type.Field("_levelTypeList", &LevelTypeList::_levelTypeList);
}

// The first entry of the type wins and empty entries are skipped. The caller must be ready for
// null when the list has no match.
LevelType* LevelTypeList::GetLevelType(LevelEnumType type) const {
    for (const engine::Ref<LevelType>& levelType : _levelTypeList)
        if (levelType && levelType->_type == type) return levelType.Get();
    return nullptr;
}

void LevelDesignSystem::Describe(engine::Type<LevelDesignSystem>&) {}

void LevelDesignSystem::InitializeSystem(GameSession& session) {
    const engine::Ref<LevelTypeList> list = GetComponent<LevelTypeList>();
    const engine::Ref<LevelData> level = session.GetLevel();
    LevelType* type = list && level ? list->GetLevelType(level->_levelType) : nullptr;
    // Clears the pieces of an earlier initialization first, so that a repeated one does not stack
    // a second centre and background on them.
    if (_centerTile) engine::DestroyNow(_centerTile);
    if (_background) engine::DestroyNow(_background);
    _centerTile = _background = {};
    if (!type) return;
    if (type->_tileCenter) _centerTile = engine::Clone(*type->_tileCenter, transform());
    if (type->_levelBackground) _background = engine::Clone(*type->_levelBackground, transform());
    _audioSource = GetComponent<engine::AudioSource>();
    if (_audioSource) _audioSource->SetClip(type->_bgm);
}

void LevelDesignSystem::StartSystem(GameSession&) {
    if (_audioSource && _audioSource->clip()) _audioSource->Play();
    // Opens the way for OnUpdate, which would otherwise start the music before the session does.
    // ShutdownSystem closes it again, so a track that ends after that is not repeated.
    _isActive = true;
}

// The music starts again from the top each time it ends; a paused one is left alone.
void LevelDesignSystem::OnUpdate() {
    if (!_isActive || !_audioSource || !_audioSource->clip()) return;
    // The position tells an ended track from a paused one: a pause at 12.5 seconds keeps 12.5 and
    // fails the test.
    if (!_audioSource->IsPlaying() && _audioSource->time() == 0) _audioSource->Play();
}

void LaneEffects::Describe(engine::Type<LaneEffects>&) {}

void LaneEffects::InitializeEffect(engine::SceneObject& tileEffect, int tileIndex) {
    _tileEffect = tileEffect;
    _tileindex = tileIndex;
    // A second call before the lane is ready replaces the effect and index above but does not
    // subscribe again, so the effect is laid once.
    if (const engine::Ref<Lane> lane = GetComponent<Lane>(); lane && !waiting) {
        lane->EventLaneReady.Add(this, &LaneEffects::OnLaneReady);
        waiting = true;
    }
}

void LaneEffects::OnLaneReady() {
    const engine::Ref<Lane> lane = GetComponent<Lane>();
    if (!lane) return;
    // Listens for one ready event per request; another effect needs a new InitializeEffect.
    lane->EventLaneReady.Remove(this, &LaneEffects::OnLaneReady);
    waiting = false;
    // The effect object may be gone by now, and the index may have no tile; either way nothing is
    // laid.
    TileActor* tile = _tileEffect ? lane->GetTile(_tileindex) : nullptr;
    if (const engine::Ref<TileEffectHandler> handler =
            tile ? tile->GetComponent<TileEffectHandler>() : engine::Ref<TileEffectHandler>())
        handler->AddEffect(*_tileEffect);
}

}  // namespace Wobbletons
