/*
 * Holds the picks and the photo for the scenes, and answers with a default when a pick is missing.
 * The store owns its photo and the sprite made from it: UpdateStoredPhoto replaces them, and
 * OnDestroy destroys both. The first store to start is kept.
 */
#include "games/herosar/session/SessionDataStorage.h"

#include "container/Debug.h"
#include "games/herosar/session/OnePerLaunch.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void SessionDataStorage::Describe(Type<SessionDataStorage>& type) {
    type.Field("highScore", &SessionDataStorage::highScore)
        .Field("targetRangePlayedIntroVO", &SessionDataStorage::targetRangePlayedIntroVO)
        .Field("lastRandSkeel", &SessionDataStorage::lastRandSkeel)
        .Field("curSkeel", &SessionDataStorage::curSkeel)
        .Field("curVillain", &SessionDataStorage::curVillain);
}

Ref<SessionDataStorage> SessionDataStorage::GetSessionStorage(Ref<SceneObject> storagePrefab) {
    return OnePerLaunch::FindOrCreate<SessionDataStorage>(storagePrefab);
}

SkeelPick SessionDataStorage::GetCurrentSkeelWithFallback(Ref<SessionDataStorage> storageObj) {
    // Without a template this finds a store but never makes one.
    if (!storageObj) storageObj = GetSessionStorage();
    if (storageObj && storageObj->curSkeel != SkeelPick::NONE) return storageObj->curSkeel;
    Debug::Log(storageObj ? "Session storage has no skeel picked, using fallback skeel pick"
                          : "Session storage does not exist, using fallback skeel pick");
    return SkeelPick::KESTRO;
}

VillainPick SessionDataStorage::GetCurrentVillainWithFallback(Ref<SessionDataStorage> storageObj) {
    if (!storageObj) storageObj = GetSessionStorage();
    if (!storageObj) {
        Debug::Log("Session storage does not exist, using fallback villain pick");
        return VillainPick::PROF_ZAN;
    }
    if (storageObj->curVillain != VillainPick::NONE) return storageObj->curVillain;
    Debug::Log("Session storage has no villain picked, using pre-assigned fallback villain pick");
    // The villain with the hero's number: RUVIK gives TUSKOR. The default covers KESTRO and also a
    // hero not picked yet.
    switch (storageObj->curSkeel) {
        case SkeelPick::WYNDE: return VillainPick::WRAXLE;
        case SkeelPick::RUVIK: return VillainPick::TUSKOR;
        default: return VillainPick::PROF_ZAN;
    }
}

void SessionDataStorage::UpdateStoredPhoto(Texture& newTex) {
    Destroy(storedSprite);
    // The same texture can come again, refilled with a new photo after a failed load. Destroying
    // it would leave the store with a dead one, while the sprite is made anew in either case.
    if (storedPhoto != &newTex) Destroy(storedPhoto);
    storedPhoto = newTex;
    storedSprite = Sprite::Create(newTex);
}

Ref<Texture> SessionDataStorage::GetStoredPhoto() const {
    if (!storedPhoto) Debug::Log("session data has no photo to retrieve");
    return storedPhoto;
}

void SessionDataStorage::OnStart() { KeepIfFirst(engine::Leaving::AtOnce); }

void SessionDataStorage::OnDestroy() {
    // The sprite goes before the texture it was made from.
    Destroy(storedSprite);
    Destroy(storedPhoto);
}

}  // namespace com::lantermoss::kestroar
