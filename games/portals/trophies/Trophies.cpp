/*
 * Sets up the Trophy Room from the save record, and the page dots of the help pages. Each Trophy
 * makes its locked and unlocked looks in OnCreate; TrophyController then matches the saved unlocks
 * to them by name in OnStart, so it needs the trophies created first. It swaps the looks, passes
 * the found ones to the viewer and shows a banner for new ones. The portrait frames compare a
 * world's progress with the progress last shown, and write the latter back so that a sparkle is
 * not repeated.
 */
#include "games/portals/trophies/Trophies.h"

#include <algorithm>

#include "games/portals/audio/AudioManager.h"
#include "games/portals/content/ObjectReference.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/help/Help.h"
#include "games/portals/viewing/ItemToView.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Portals {

using namespace engine;

namespace {
// The banner waits 1.25 seconds and scales for 0.4, so its second tween is made at 1.65; that one
// waits 3 more and runs from 4.65 to 5.2.
constexpr float kBannerDelay = 1.25f;
constexpr float kBannerSeconds = 0.4f;
constexpr float kBannerStay = 3;
constexpr float kBannerAwayScale = 2;
constexpr float kBannerAwaySeconds = 0.55f;

// A missing image is passed over, but a null sprite is still assigned.
void ShowSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (image) image->sprite = sprite;
}
}  // namespace

void Trophy::Describe(Type<Trophy>& type) {
    type.Field("trophyData", &Trophy::trophyData).Field("itemViewGO", &Trophy::itemViewGO);
}

// Each piece of the data is optional by itself: a missing prefab leaves its look empty, and a
// missing collectible leaves the name unset, so that no saved unlock finds this trophy by it.
void Trophy::OnCreate() {
    if (!trophyData) return;
    if (trophyData->collectibleData) trophyName = trophyData->collectibleData->name;
    if (trophyData->lockedPrefab) offRef = Clone(*trophyData->lockedPrefab, transform());
    if (trophyData->unlockedPrefab) onRef = Clone(*trophyData->unlockedPrefab, transform());
    // Every trophy starts in its locked look; TrophyController turns the found ones round later.
    SetActive(onRef, false);
    SetActive(offRef, true);
}

void TrophyController::Describe(Type<TrophyController>& type) {
    type.Field("trophies", &TrophyController::trophies)
        .Method("PlayStartBannerSound", &TrophyController::PlayStartBannerSound)
        .Method("HideNewItemMsgBanner", &TrophyController::HideNewItemMsgBanner);
}

// Each newly shown trophy is saved at once, so that it is announced on exactly one visit.
void TrophyController::OnStart() {
    const Ref<SceneObject> viewerObject = SceneObject::Find("ItemToViewController");
    // Without a viewer the shelves and the banner still work; only the handing over below is left
    // out.
    const Ref<ItemToViewController> viewer =
        viewerObject ? viewerObject->GetComponent<ItemToViewController>() : nullptr;
    // Taken by reference, because wasShown is written back into the save record through it.
    for (UnlockItemData& unlocked : Progress().unlockedItems) {
        // Empty slots in the list are skipped and the first trophy of that name wins. An unlocked
        // item with no place on these shelves is passed over.
        const auto found = std::ranges::find_if(
            trophies, [&](const Ref<Trophy>& trophy) { return trophy && trophy->trophyName == unlocked.itemName; });
        if (found == trophies.end()) continue;
        Trophy& trophy = **found;
        SetActive(trophy.offRef, false);
        SetActive(trophy.onRef, true);
        const Ref<ObjectReference> marker = trophy.onRef ? trophy.onRef->GetComponent<ObjectReference>() : nullptr;
        // Only a trophy whose unlocked look carries an ObjectReference can count as new; without
        // one it is neither announced nor noted as shown.
        if (!unlocked.wasShown && marker) {
            SetActive(marker->target, true);
            unlocked.wasShown = true;
            SaveProgress();
            ++newUnlocks;
        }
        // Every found trophy can be viewed, new or not. The viewer is given the unlocked look as
        // the one on the shelf, which it hides while a copy is seen up close.
        ItemToView& view = trophy.object().AddComponent<ItemToView>();
        view.itemTemplateGO = trophy.itemViewGO;
        view.itemOnShelf = trophy.onRef;
        itemsToViewLst.emplace_back(view);
    }
    // Comes after the loop, when the list holds every found trophy; it may be empty.
    if (viewer) viewer->InitItemToViewController(itemsToViewLst);
    bannerGO = SceneObject::Find("BannerHolder");
    if (newUnlocks > 0) ShowBanner();
}

// The label is looked for on the first child of the holder's first child. If it is not there the
// banner keeps its text and is still shown.
void TrophyController::ShowBanner() {
    if (!bannerGO) return;
    const Edition& edition = CurrentEdition();
    Transform& holder = bannerGO->transform();
    if (holder.ChildCount() > 0 && holder.Child(0).ChildCount() > 0) {
        if (const Ref<Text> label = holder.Child(0).Child(0).object().GetComponent<Text>()) {
            // One new trophy takes the singular wording, two or more the plural.
            label->text = std::string(newUnlocks == 1 ? edition.newTrophyBanner : edition.newTrophiesBanner);
        }
    }
    Tween::Scale(holder, 1.f, kBannerSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(kBannerDelay)
        .OnStart({this, &TrophyController::PlayStartBannerSound})
        .OnComplete({this, &TrophyController::HideNewItemMsgBanner});
}

void TrophyController::PlayStartBannerSound() { AudioManager::Instance().PlaySFX("sfx-reticle-filling"); }

void TrophyController::HideNewItemMsgBanner() {
    // Checked again because this runs well after ShowBanner, and the banner may have gone in the
    // meantime.
    if (!bannerGO) return;
    Tween::Scale(bannerGO->transform(), kBannerAwayScale, kBannerAwaySeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kBannerStay);
}

void PortraitController::Describe(Type<PortraitController>& type) {
    type.Field("targetWorld", &PortraitController::targetWorld)
        .Field("portraitSprites", &PortraitController::portraitSprites)
        .Field("targetPictureFrameSpriteRenderer", &PortraitController::targetPictureFrameSpriteRenderer)
        .Field("sparkleGO", &PortraitController::sparkleGO);
}

// Shows the sprite of the current stage, then sparkles only if the stage is above the one last
// shown. With 1 last shown and 3 reached it sparkles and saves 3, so the next visit stops at the
// comparison.
void PortraitController::OnStart() {
    // Points into the save record, so the change below is what SaveProgress stores.
    WorldProgressData* const world = Progress().World(targetWorld);
    if (!world) return;
    const auto stage = static_cast<std::size_t>(world->portraitProgress);
    // With four sprites stage 3 shows the last one, and stage 4 leaves the frame as it is. A
    // negative stage becomes a huge unsigned number and is turned away here too.
    if (targetPictureFrameSpriteRenderer && stage < portraitSprites.size()) {
        targetPictureFrameSpriteRenderer->sprite = portraitSprites.at(stage);
    }
    if (world->lastPortraitProgress >= world->portraitProgress) return;
    SetActive(sparkleGO, true);
    world->lastPortraitProgress = world->portraitProgress;
    SaveProgress();
}

void PortraitControllerSimple::Describe(Type<PortraitControllerSimple>& type) {
    type.Field("targetWorld", &PortraitControllerSimple::targetWorld)
        .Field("targetRound", &PortraitControllerSimple::targetRound)
        .Field("unlockedSprite", &PortraitControllerSimple::unlockedSprite)
        .Field("targetPictureFrameSpriteRenderer", &PortraitControllerSimple::targetPictureFrameSpriteRenderer)
        .Field("sparkleGO", &PortraitControllerSimple::sparkleGO);
}

// For a target of 2 the frame shows its unlocked sprite from stage 2 on, but sparkles only when
// the stage is exactly 2 and the last one shown was 1. It then saves 2, so a second visit does not
// sparkle.
void PortraitControllerSimple::OnStart() {
    WorldProgressData* const world = Progress().World(targetWorld);
    if (!world) return;
    if (world->portraitProgress >= targetRound && targetPictureFrameSpriteRenderer) {
        targetPictureFrameSpriteRenderer->sprite = unlockedSprite;
    }
    if (world->portraitProgress != targetRound || world->lastPortraitProgress + 1 != targetRound) return;
    SetActive(sparkleGO, true);
    ++world->lastPortraitProgress;
    SaveProgress();
}

void PaginationController::Describe(Type<PaginationController>& type) {
    type.Field("activePaginationSpr", &PaginationController::activePaginationSpr)
        .Field("nonActivePaginationSpr", &PaginationController::nonActivePaginationSpr)
        .Field("paginationTemplateGO", &PaginationController::paginationTemplateGO)
        .Field("helpNavigation", &PaginationController::helpNavigation)
        .Method("UpdatePagination", &PaginationController::UpdatePagination);
}

// Makes one dot for each help page in page order, so a dot's place in the list is its page index.
// The help pages must already be listed when this runs, since the dots are not added to later.
void PaginationController::OnCreate() {
    if (!helpNavigation || !paginationTemplateGO) return;
    for (std::size_t page = 0; page < helpNavigation->helpImageGOLst.size(); ++page) {
        SceneObject& dot = Clone(*paginationTemplateGO, transform());
        paginations.emplace_back(dot);
        ShowSprite(dot.GetComponent<Image>(), nonActivePaginationSpr);
    }
    // The first page is taken to be the open one until UpdatePagination is called.
    if (!paginations.empty()) ShowSprite(paginations.front()->GetComponent<Image>(), activePaginationSpr);
}

// Resets every dot before lighting one, so the previous page need not be known. The index counts
// from 0; one out of range leaves no dot lit.
void PaginationController::UpdatePagination(int index) {
    for (const Ref<SceneObject>& dot : paginations) {
        if (dot) ShowSprite(dot->GetComponent<Image>(), nonActivePaginationSpr);
    }
    if (index >= 0 && index < static_cast<int>(paginations.size()) && paginations.at(static_cast<std::size_t>(index))) {
        ShowSprite(paginations.at(static_cast<std::size_t>(index))->GetComponent<Image>(), activePaginationSpr);
    }
}

}  // namespace Portals
