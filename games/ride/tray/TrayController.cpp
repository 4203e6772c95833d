/*
 * Fills a sliding tray with items cloned from a template and turns presses on them into placements
 * or purchases. Expanding clones one item for the start line and one for each object of the
 * current world, and collapsing removes them when the slide has rewound. An unlocked item is held
 * until its ring fills and then raises its selected event, while a locked one opens a purchase
 * panel on a tap or shakes its lock. The items share two flags on the controller, one for the
 * single visible ring and one for the single open panel, and whoever sets a flag has to clear it
 * again.
 */
#include "games/ride/tray/TrayController.h"

#include <utility>

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/play/PlayController.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/scene/RectTransform.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kGrowthLimit = 0.3f;
constexpr float kGrowthStep = 0.03f;
constexpr float kStartLineScale = 0.85f;
constexpr float kDisabledAlpha = 0.5f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kFlashAlphas[] = {0, 1, 0, 1, 0};

// Changes alpha alone and keeps the other channels, so a crosshair tinted red stays red while it
// flashes.
void SetAlpha(Image& image, float alpha) {
    Color color = image.color;
    color.a = alpha;
    image.color = color;
}
}  // namespace

// The strings are the names under which the members are registered. Renaming a C++ member can
// leave its string alone, but changing a string breaks whatever looks the member up by the old
// name.
void TrayItem::Describe(Type<TrayItem>& type) {
    type.Field("trayItemImage", &TrayItem::trayItemImage)
        .Field("priceLabel", &TrayItem::priceLabel)
        .Field("listing", &TrayItem::listing)
        .Field("priceTag", &TrayItem::priceTag)
        .Field("purchasePanel", &TrayItem::purchasePanel)
        .Field("lockShake", &TrayItem::lockShake)
        .Field("purchaseEffect", &TrayItem::purchaseEffect)
        .Field("outlineEffect", &TrayItem::outlineEffect)
        .Field("selectingImage", &TrayItem::selectingImage)
        .Field("lockSpr", &TrayItem::lockSpr)
        .Field("pointerDownSoundName", &TrayItem::pointerDownSoundName)
        .Field("soundPitch", &TrayItem::soundPitch)
        .Field("pitchVariance", &TrayItem::pitchVariance)
        .Field("pointerDownSoundDelay", &TrayItem::pointerDownSoundDelay)
        .Field("trayItemUnlocked", &TrayItem::trayItemUnlocked)
        .Field("isEnabled", &TrayItem::isEnabled)
        .Field("selectSpeed", &TrayItem::selectSpeed)
        .Field("selectCheckTarget", &TrayItem::selectCheckTarget)
        .Field("pointerDownDelay", &TrayItem::pointerDownDelay)
        .Method("Reset", &TrayItem::Reset)
        .Method("Place", &TrayItem::Place)
        .Method("Unlock", &TrayItem::Unlock)
        .Method("DisableTrayItem", &TrayItem::DisableTrayItem)
        .Method("RevertSize", &TrayItem::RevertSize);
}

// The press sound is the item's own: it goes with the item, also under an open purchase panel.
void TrayItem::OnEnable() {
    // Set-up runs on the first enable only. Repeating it would subscribe to the unlock event
    // again, make another press sound and could take an enlarged scale as the starting one.
    if (std::exchange(wasEnabled, true)) return;
    if (trayItemImage) trayItemImage->SetNativeSize();
    trayItemUnlocked.Add(*this, &TrayItem::Unlock);
    // Taken before any press can enlarge the item. Growth is measured from this scale, and
    // releasing the item returns to it.
    startingScale = transform().localScale();
    pointerDownSound =
        AudioManager::Instance().PlayClipInstantiated(pointerDownSoundName, AudioManager::kNoOverride, false, object());
}

// Called by the controller right after cloning. Empty data is accepted: the image and the price
// are then left as the template has them, while the lock state still applies.
void TrayItem::CreateTrayItem(TrayController& tray, Ref<PlaceableObjectData> data, bool isLocked) {
    placeableObjectData = data;
    trayController = tray;
    if (trayItemImage && data) trayItemImage->sprite = data->trayImage;
    locked = isLocked;
    if (listing) listing->SetActive(locked);
    if (locked && data) Common::SetText(priceLabel, std::to_string(data->price));
}

void TrayItem::OnPointerDown(const PointerEvent& event) {
    // Stored before the early return below. The ring later appears at this x position.
    pressPosition = event.position;
    if (!isEnabled || locked) return;
    Debug::Log("you own this, continue pressing to place it!");
    // Started under a name so that Reset can stop it. A press shorter than the delay therefore
    // never begins to select, although the item starts growing at once.
    StartRoutine(DelayedSelect(), "DelayedSelect");
    isPointerDown = true;
    if (pointerDownSound) {
        // The variance is the full width of the spread around the base pitch: a pitch of 1 with a
        // variance of 0.2 gives values from 0.9 to 1.1.
        pointerDownSound->pitch = soundPitch * (1 + Random::Range(-pitchVariance / 2, pitchVariance / 2));
        pointerDownSound->PlayDelayed(pointerDownSoundDelay);
    }
}

// Waits out the delay and then merely sets a flag. The ring and its filling are left to the frame
// update.
Routine TrayItem::DelayedSelect() {
    co_await Seconds(pointerDownDelay);
    isSelecting = true;
}

void TrayItem::UpdateSize() {
    const Vec3 scale = transform().localScale();
    // The x scale alone decides when growth stops. Both x and y grow, and z stays as it is.
    if (scale.x < startingScale.x + kGrowthLimit) {
        transform().SetLocalScale({scale.x + kGrowthStep, scale.y + kGrowthStep, scale.z});
    }
}

// Clones the ring under the sliding bar, at the x of the press and the height of the bar, and
// claims the tray's selecting flag. If a reference is missing nothing is claimed, and the next
// frame tries again.
void TrayItem::ShowRing() {
    if (!selectingImage || !trayController || !trayController->tray) return;
    Transform& trayTransform = trayController->tray->transform();
    ring = Clone(*selectingImage, trayTransform);
    ring->transform().SetPosition({pressPosition.x, trayTransform.position().y, 0});
    trayController->selectingTrayItem = true;
}

// Only one item at a time shows a ring; the fill closes a share of the gap each frame.
void TrayItem::OnUpdate() {
    if (isPointerDown) UpdateSize();
    if (isSelecting && trayController) {
        // An item whose delay has passed while another one holds the flag waits here without a
        // ring and gets one when the flag is free.
        if (!ring && !trayController->selectingTrayItem) ShowRing();
        if (ring && trayController->selectingTrayItem) {
            // Clamped so that a long frame cannot overshoot a full ring. At 60 frames a second and
            // a speed of 1 the share is 1/30, and a target of 0.9 is reached after 68 frames. The
            // fill only creeps towards 1, so the target has to lie below 1.
            const float share = Math::Clamp01(2 * Time::Delta() * selectSpeed);
            selectCheck += (1 - selectCheck) * share;
            ring->fillAmount = selectCheck;
        }
    }
    if (selectCheck >= selectCheckTarget) {
        Debug::Log("Place the object!");
        // Reset comes before the event, so listeners find the ring gone and the tray's flag free.
        // It also zeroes the fill, which stops the event from being raised again in the next
        // frame. Holding on does not select a second time, because that takes a new press.
        Reset();
        OnTrayItemSelected.Raise(*this);
    }
}

void TrayItem::Reset() {
    // Stopped before the check below, since a press still waiting out its delay is not selecting
    // yet and would otherwise begin to select after the release.
    StopRoutines("DelayedSelect");
    if (!isSelecting) return;
    selectCheck = 0;
    isSelecting = false;
    if (selectingImage) selectingImage->fillAmount = 0;
    if (ring) {
        Destroy(ring->object());
        ring = nullptr;
        // Cleared only by an item that has a ring of its own. One that was waiting for its turn
        // must not release another item's claim.
        if (trayController) trayController->selectingTrayItem = false;
    }
}

// For an unlocked item the release just cancels an unfinished selection. For a locked one it is
// the tap that asks to buy.
void TrayItem::OnPointerUp(const PointerEvent& event) {
    transform().SetLocalScale(startingScale);
    isPointerDown = false;
    if (pointerDownSound) pointerDownSound->Stop();
    if (!locked) {
        Reset();
        return;
    }
    // A release that ends a drag is not a tap, so scrolling across locked items neither opens a
    // panel nor shakes a lock.
    if (event.dragging || !trayController || !placeableObjectData) return;
    // Having exactly the price is enough: 5 points buy an object that costs 5.
    const bool canAfford = Progress().points >= placeableObjectData->price;
    if (isEnabled && !purchasePanelExists() && !trayController->viewingPurchase && canAfford && purchasePanel) {
        PurchasePanel& panel = Clone(*purchasePanel, trayController->transform());
        panel.transform().SetLocalPosition(purchasePanel->transform().localPosition());
        panel.transform().SetLocalRotation(Quat::Identity);
        panel.CreatePurchasePanel(placeableObjectData->trayImage, placeableObjectData->price);
        // Purchase clears the lock and PurchasePanelClosed then reads it, so the confirmation has
        // to be raised before the panel reports that it is closed.
        panel.wasConfirmed.Add(*this, &TrayItem::Purchase);
        panel.wasKilled.Add(*this, &TrayItem::PurchasePanelClosed);
        openPanel = panel;
        // Keeps the other items from opening a second panel, and from shaking their locks, until
        // this one closes.
        trayController->viewingPurchase = true;
    } else if (!trayController->viewingPurchase) {
        if (lockShake) lockShake->Restart();
        Debug::Log("shake lock.");
    }
}

// Reached through a panel that OnPointerUp opens only when data is present and the points suffice,
// so neither is checked again here.
void TrayItem::Purchase() {
    locked = false;
    GameManager::Instance()->playerProgress->Purchase(placeableObjectData->name, placeableObjectData->price);
}

void TrayItem::PurchasePanelClosed() {
    openPanel = nullptr;
    // Runs after a cancel as well as after a purchase, so the flag is released before the lock is
    // looked at. An item that is still locked was not bought and gets no unlock effects.
    if (trayController) trayController->viewingPurchase = false;
    if (locked) return;
    if (lockSpr) lockSpr->SetBool("Unlock", true);
    if (priceTag) priceTag->SetActive(false);
    if (purchaseEffect) purchaseEffect->Restart();
    if (outlineEffect) outlineEffect->Restart();
    AudioManager::Instance().PlaySFX("Item Unlocked");
}

// Fades the image to half and makes later presses return early. The item stays visible in its
// slot.
void TrayItem::DisableTrayItem() {
    if (trayItemImage) SetAlpha(*trayItemImage, kDisabledAlpha);
    isEnabled = false;
}

void TrayItem::RevertSize() { transform().SetLocalScale(startingScale); }

void TrayController::Describe(Type<TrayController>& type) {
    type.Field("selectSpeed", &TrayController::selectSpeed)
        .Field("pointerDownDelay", &TrayController::pointerDownDelay)
        .Field("selectCheckTarget", &TrayController::selectCheckTarget)
        .Field("placementCrosshair", &TrayController::placementCrosshair)
        .Field("resetWorldTween", &TrayController::resetWorldTween)
        .Field("trashTween", &TrayController::trashTween)
        .Field("trayTween", &TrayController::trayTween)
        .Field("tray", &TrayController::tray)
        .Field("trayItem", &TrayController::trayItem)
        .Field("startTrayItemSlot", &TrayController::startTrayItemSlot)
        .Field("startLinePOD", &TrayController::startLinePOD)
        .Field("trayItemParent", &TrayController::trayItemParent)
        .Field("maxBtn", &TrayController::maxBtn)
        .Field("minBtn", &TrayController::minBtn)
        .Field("trayWindow", &TrayController::trayWindow)
        .Field("panelSpacing", &TrayController::panelSpacing)
        .Field("trayExpanded", &TrayController::trayExpanded)
        .Field("trayCollapseStarted", &TrayController::trayCollapseStarted)
        .Field("trayCollapsed", &TrayController::trayCollapsed)
        .Field("trayItemSelected", &TrayController::trayItemSelected)
        .Method("Expand", &TrayController::Expand)
        .Method("Collapse", &TrayController::Collapse)
        .Method("Show", &TrayController::Show)
        .Method("Hide", &TrayController::Hide)
        .Method("Expanded", &TrayController::Expanded)
        .Method("Collapsed", &TrayController::Collapsed)
        .Method("AlertInvalidPosition", &TrayController::AlertInvalidPosition)
        .Method("ResetStartLineTrayItem", &TrayController::ResetStartLineTrayItem)
        .Method("TrashAllButtonPress", &TrayController::TrashAllButtonPress)
        .Method("ResetAllButtonPress", &TrayController::ResetAllButtonPress);
}

void TrayController::Show() {
    if (tray) tray->SetActive(true);
}

void TrayController::Hide() {
    if (tray) tray->SetActive(false);
}

// Plays the shared tweens in one direction, passing over those that are not set. The crosshair's
// tween is looked up on its own object instead of being held in a field.
void TrayController::PlayTweens(bool forward) {
    for (const Ref<TweenAnimation>& tween : {resetWorldTween, trashTween, trayTween}) {
        if (!tween) continue;
        forward ? tween->Restart() : tween->PlayBackwards();
    }
    const Ref<TweenAnimation> crosshair =
        placementCrosshair ? placementCrosshair->GetComponent<TweenAnimation>() : nullptr;
    if (crosshair) forward ? crosshair->Restart() : crosshair->PlayBackwards();
}

// An expand while the collapse still slides keeps the items that are there, and cancels their removal: the tray
// always holds one set.
void TrayController::Expand() {
    // The maximized and minimized flags swap together, so a repeated call in either state does
    // nothing, not even play the sound.
    if (!minimized) return;
    AudioManager::Instance().PlaySFX("Tray Open");
    maximized = true;
    minimized = false;
    if (minBtn) minBtn->SetActive(true);
    if (maxBtn) maxBtn->SetActive(false);
    PlayTweens(true);
    // Raised before the tray is filled, so a listener cannot count on new items being there yet.
    trayExpanded.Raise();
    if (std::exchange(clearPending, false)) return;
    Populate();
}

void TrayController::Collapse() {
    if (!maximized) return;
    AudioManager::Instance().PlaySFX("Tray Close");
    // Raised while the tray still counts as maximized and before any tween turns back.
    trayCollapseStarted.Raise();
    maximized = false;
    minimized = true;
    if (minBtn) minBtn->SetActive(false);
    if (maxBtn) maxBtn->SetActive(true);
    // The items stay in place during the slide, and this flag says that they are due for removal
    // when it ends.
    clearPending = true;
    PlayTweens(false);
    // With no slide there is no rewind to wait for, so the items go at once.
    if (!trayTween) {
        OnCollapseRewound();
        return;
    }
    // Removing first keeps a single subscription however often the tray collapses, as the listener
    // is not taken off after a rewind.
    trayTween->onRewind.Remove(*this, &TrayController::OnCollapseRewound);
    trayTween->onRewind.Add(*this, &TrayController::OnCollapseRewound);
}

void TrayController::OnCollapseRewound() {
    // The listener outlives the collapse that added it, so the flag decides whether a rewind
    // removes anything. An expand in between has already cleared it.
    if (std::exchange(clearPending, false)) Clear();
}

void TrayController::Clear() {
    // Listeners run while the items still exist.
    trayCollapsed.Raise();
    for (const Ref<TrayItem>& item : trayItems) {
        if (item) Destroy(item->object());
    }
    if (startTrayItem) Destroy(startTrayItem->object());
    startTrayItem = nullptr;
    trayItems.clear();
}

// Sizes the row to one item width plus spacing per entry and keeps its height. Both parts lose
// their fractions first: three entries with a spacing of 10.7 and a width of 120 give 3 * (10 +
// 120) = 390.
void TrayController::SizePanel(int count) {
    if (!trayItemParent || !trayItem) return;
    const Ref<RectTransform> panel = trayItemParent->object().GetComponent<RectTransform>();
    const Ref<RectTransform> item = trayItem->object().GetComponent<RectTransform>();
    if (!panel || !item) return;
    const float width = static_cast<float>(count) * (static_cast<float>(static_cast<int>(panelSpacing)) +
                                                     static_cast<float>(static_cast<int>(item->size().x)));
    panel->SetSize({width, panel->size().y});
}

// The start line has a slot of its own, is never locked and shows no listing. It is kept apart
// from the other items, which is why Clear destroys it separately.
void TrayController::PlaceStartLineInTray() {
    if (!trayItem || !startTrayItemSlot) return;
    TrayItem& item = Clone(*trayItem, *startTrayItemSlot);
    item.transform().SetLocalPosition({});
    if (item.trayItemImage)
        item.trayItemImage->transform().SetLocalScale({kStartLineScale, kStartLineScale, kStartLineScale});
    item.pointerDownDelay = pointerDownDelay;
    item.selectCheckTarget = selectCheckTarget;
    item.selectSpeed = selectSpeed;
    item.CreateTrayItem(*this, startLinePOD, false);
    if (item.listing) item.listing->SetActive(false);
    // A start line that already stands in the world is shown faded and gets no placement listener,
    // so it cannot be placed a second time from here.
    if (!startWasPlaced) {
        item.OnTrayItemSelected.Add(*this, &TrayController::OnTrayItemPlacement);
    } else {
        item.DisableTrayItem();
    }
    startTrayItem = item;
}

void TrayController::Populate() {
    // Comes before the checks below, so the start line item appears even without a current world.
    PlaceStartLineInTray();
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->currentWorld || !trayItem || !trayItemParent) return;
    const SaveData& progress = Progress();
    const auto& objects = manager->currentWorld->placeableObjects;
    SizePanel(static_cast<int>(objects.size()));
    for (const Ref<PlaceableObjectData>& data : objects) {
        if (!data) continue;
        TrayItem& item = Clone(*trayItem, Placement{*trayItemParent, trayItemParent->position(), Quat::Identity});
        item.pointerDownDelay = pointerDownDelay;
        item.selectCheckTarget = selectCheckTarget;
        item.selectSpeed = selectSpeed;
        // A price of 0 means always open. With nothing bought, a bench at 0 is unlocked and a tree
        // at 5 is locked.
        const bool isLocked = !progress.IsUnlocked(data->name) && data->price != 0;
        item.CreateTrayItem(*this, data, isLocked);
        trayItems.emplace_back(item);
        item.OnTrayItemSelected.Add(*this, &TrayController::OnTrayItemPlacement);
    }
}

void TrayController::AlertInvalidPosition() { StartRoutine(FlashCrossHair(), "FlashCrossHair"); }

Routine TrayController::FlashCrossHair() {
    // Holds off the colour update in OnUpdate, whose targets have full alpha and would undo each
    // dark phase of the flash.
    crossHairFlashing = true;
    for (const float alpha : kFlashAlphas) {
        if (placementCrosshair) SetAlpha(*placementCrosshair, alpha);
        co_await Seconds(kFlashSeconds);
    }
    // The flash ends on an alpha of 0 after five phases of 0.1 seconds, so the crosshair has to be
    // made visible again.
    if (placementCrosshair) SetAlpha(*placementCrosshair, 1);
    crossHairFlashing = false;
}

void TrayController::OnUpdate() {
    if (!placementCrosshair || crossHairFlashing) return;
    // White where placing is allowed and red where it is not.
    const Color target = allowPlacement ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
    const Color now = placementCrosshair->color;
    const float difference = (now.r - target.r) * (now.r - target.r) + (now.g - target.g) * (now.g - target.g) +
                             (now.b - target.b) * (now.b - target.b) + (now.a - target.a) * (now.a - target.a);
    // The difference is a squared distance, so the limit equals about 0.00001 in a single channel.
    // A colour that already matches is not written again.
    if (difference >= 1e-10f) placementCrosshair->color = target;
}

void TrayController::TrashAllButtonPress() {
    AudioManager::Instance().PlaySFX("Button Next");
    // Without a play controller the press makes its sound and nothing else. Clearing itself is
    // left to the confirmation panel.
    if (const Ref<PlayController> play = PlayController::Instance()) play->ShowClearConfirmModal();
}

void TrayController::ResetAllButtonPress() {
    AudioManager::Instance().PlaySFX("Button Next");
    if (const Ref<PlayController> play = PlayController::Instance()) play->ShowResetWorldConfirmModal();
}

}  // namespace QBTrundleLine
