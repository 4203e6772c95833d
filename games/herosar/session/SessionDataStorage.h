#pragma once

#include "games/herosar/session/Picks.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace com::lantermoss::kestroar {

/// What the scenes hand on to each other: the picks, the photo and the high score. Nothing is written to disk.
class SessionDataStorage final : public engine::Component, public engine::Single<SessionDataStorage> {
public:
    static void Describe(engine::Type<SessionDataStorage>& type);

    /// The store that exists, or else a copy of the template. Absent if there is neither.
    static engine::Ref<SessionDataStorage> GetSessionStorage(engine::Ref<engine::SceneObject> storagePrefab = nullptr);
    // Neither gives `NONE`.
    static SkeelPick GetCurrentSkeelWithFallback(engine::Ref<SessionDataStorage> storageObj = nullptr);
    static VillainPick GetCurrentVillainWithFallback(engine::Ref<SessionDataStorage> storageObj = nullptr);

    SkeelPick GetCurSkeel() const { return curSkeel; }
    void SetCurSkeel(SkeelPick newSkeel) { curSkeel = newSkeel; }
    VillainPick GetCurVillain() const { return curVillain; }
    void SetCurVillain(VillainPick newVillain) { curVillain = newVillain; }

    /// Takes the texture over, and destroys the one before it.
    void UpdateStoredPhoto(engine::Texture& newTex);
    engine::Ref<engine::Texture> GetStoredPhoto() const;
    engine::Ref<engine::Sprite> GetStoredSprite() const { return storedSprite; }

    int highScore = 0;
    bool targetRangePlayedIntroVO = false;
    SkeelPick lastRandSkeel = SkeelPick::NONE;

private:
    void OnStart() override;
    void OnDestroy() override;

    SkeelPick curSkeel = SkeelPick::NONE;
    VillainPick curVillain = VillainPick::NONE;
    engine::Ref<engine::Texture> storedPhoto;
    engine::Ref<engine::Sprite> storedSprite;
};

}  // namespace com::lantermoss::kestroar
