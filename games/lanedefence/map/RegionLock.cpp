/*
 * Opens the locked parts of the map and writes the session's level number on labels. The locks
 * compare stored progress with their own requirement as they start and destroy their object when
 * it is met, so progress won later counts only when a lock starts anew. The label likewise reads
 * the session set-up once, at its start.
 */
#include "games/lanedefence/map/RegionLock.h"

#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "platform/core/Strings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"

namespace Wobbletons {
namespace {

// Any value but 0 counts as the cheat for the locks.
bool CheatOn() { return engine::StoredSettings::GetInt(StoredProgress::Key("CHEAT")) != 0; }

/// Whether the lock has had its day: the cheat, or enough levels won.
bool Unlocked(int requiredProgress) {
    // The cheat is checked first and so works without GameData; otherwise missing data keeps the
    // lock. A requirement of 10 opens at a progress of 10, not at 9.
    if (CheatOn()) return true;
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    return data && data->progress() >= requiredProgress;
}

}  // namespace

void RegionLockSpriteOverlayEffect::Describe(engine::Type<RegionLockSpriteOverlayEffect>& type) {
    type.Field("_requiredProgress", &RegionLockSpriteOverlayEffect::_requiredProgress)
        .Field("_renderer", &RegionLockSpriteOverlayEffect::_renderer);
}

void RegionLockSpriteOverlayEffect::OnStart() {
    // The cheat removes the overlay even without a renderer, while progress removes it only when
    // one is set.
    if (CheatOn() || (_renderer && Unlocked(_requiredProgress))) engine::Destroy(object());
}

void RegionLockParticleEffect::Describe(engine::Type<RegionLockParticleEffect>& type) {
    type.Field("_requiredProgress", &RegionLockParticleEffect::_requiredProgress);
}

void RegionLockParticleEffect::OnStart() {
    if (Unlocked(_requiredProgress)) engine::Destroy(object());
}

void UILevelLabel::Describe(engine::Type<UILevelLabel>&) {}

// Level 7 reads "Level 07", 12 reads "Level 12" and 100 reads "Level 100".
std::string UILevelLabel::TextOf(int levelNumber) {
    std::string number = engine::Strings::Of(levelNumber);
    if (number.size() == 1) number.insert(0, "0");
    return "Level " + number;
}

void UILevelLabel::OnStart() {
    IGameSessionSetup* setup = FindSessionSetup();
    // Without a set-up or a level, the texts keep what they already show.
    if (!setup || !setup->GetGameSessionData().levelData) return;
    const std::string text = TextOf(setup->GetGameSessionData().levelData->_levelNumber);
    for (const engine::Ref<engine::Text>& label :
         object().GetComponentsInChildren<engine::Text>(engine::Inactive::Include))
        label->text = text;
}

}  // namespace Wobbletons
