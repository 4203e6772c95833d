#pragma once

#include <vector>

#include "games/ride/content/ContentData.h"
#include "games/ride/ui/PurchasePanel.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"

namespace QBTrundleLine {

class TrayController;
class TrayItem;

/// Tells of a tray item whose ring has filled.
using TrayItemSelectedEvent = engine::Event<TrayItem&>;

/// One object of the tray: held until its ring fills it is placed; a locked one is bought by a tap.
class TrayItem final : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<TrayItem>& type);

    void CreateTrayItem(TrayController& tray, engine::Ref<PlaceableObjectData> data, bool isLocked);
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    /// Ends a hold: the ring goes and nothing is placed.
    void Reset();
    void Place() { Reset(); }
    void Unlock() { locked = false; }
    void Purchase();
    void PurchasePanelClosed();
    void DisableTrayItem();
    void RevertSize();
    void UpdateSize();
    engine::Ref<engine::Image> GetSelectImage() const { return selectingImage; }
    /// The panel goes by itself when it has rewound, so this holds exactly while it is there.
    bool purchasePanelExists() const { return static_cast<bool>(openPanel); }

    engine::Ref<engine::Image> trayItemImage;
    engine::Ref<engine::Text> priceLabel;
    engine::Ref<engine::SceneObject> listing, priceTag;
    engine::Ref<PurchasePanel> purchasePanel;  ///< The template.
    engine::Ref<engine::TweenAnimation> lockShake, purchaseEffect, outlineEffect;
    engine::Ref<engine::Image> selectingImage;  ///< The hold ring.
    engine::Ref<engine::Animator> lockSpr;
    std::string pointerDownSoundName;
    float soundPitch = 1.4f;
    float pitchVariance = 0.65f;
    float pointerDownSoundDelay = 0.1f;  ///< Seconds.

    engine::Ref<PlaceableObjectData> placeableObjectData;
    bool locked = false;
    engine::Event<> trayItemUnlocked;
    TrayItemSelectedEvent OnTrayItemSelected;
    bool isEnabled = true;
    float selectSpeed = 1;
    float selectCheckTarget = 3;
    float pointerDownDelay = 0.15f;  ///< Seconds.
    bool isSelecting = false;
    float selectCheck = 0;  ///< The ring's fill.

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowRing();
    engine::Routine DelayedSelect();

    engine::Ref<TrayController> trayController;
    engine::Ref<engine::AudioSource> pointerDownSound;
    engine::Ref<engine::Image> ring;  ///< The copy of the ring on the tray, while held.
    engine::Ref<PurchasePanel> openPanel;
    engine::Vec3 startingScale{1, 1, 1};
    engine::Vec2 pressPosition;
    bool isPointerDown = false, wasEnabled = false;
};

/// The edit-mode tray: the world's placeable objects and a starting line, the placement crosshair, and the trash and
/// reset buttons.
class TrayController final : public engine::Component {
public:
    static void Describe(engine::Type<TrayController>& type);

    void Expand();
    void Collapse();
    void Show();
    void Hide();
    void Expanded() { trayExpanded.Raise(); }
    void Collapsed() { trayCollapsed.Raise(); }
    void Populate();
    void Clear();
    void PlaceStartLineInTray();
    void OnTrayItemPlacement(TrayItem& trayItem) { trayItemSelected.Raise(trayItem); }
    void AlertInvalidPosition();
    void ResetStartLineTrayItem() { startWasPlaced = false; }
    void TrashAllButtonPress();
    void ResetAllButtonPress();
    engine::Ref<engine::SceneObject> GetTrayWindow() const { return trayWindow; }
    engine::Routine FlashCrossHair();

    float selectSpeed = 1.5f;
    float pointerDownDelay = 0.15f;
    float selectCheckTarget = 1;

    engine::Ref<engine::Image> placementCrosshair;
    engine::Ref<engine::TweenAnimation> resetWorldTween, trashTween, trayTween;
    engine::Ref<engine::SceneObject> tray;
    engine::Ref<TrayItem> trayItem;  ///< The template of an item.
    engine::Ref<engine::Transform> startTrayItemSlot, trayItemParent;
    engine::Ref<PlaceableObjectData> startLinePOD;
    engine::Ref<engine::SceneObject> maxBtn, minBtn, trayWindow;
    float panelSpacing = 0;

    engine::Event<> trayExpanded, trayCollapseStarted, trayCollapsed;
    TrayItemSelectedEvent trayItemSelected;

    bool viewingPurchase = false;
    bool selectingTrayItem = false;
    bool maximized = false;
    bool minimized = true;
    bool startWasPlaced = false;
    bool allowPlacement = false;
    bool crossHairFlashing = false;

    std::vector<engine::Ref<TrayItem>> trayItems;
    engine::Ref<TrayItem> startTrayItem;

private:
    void OnUpdate() override;
    void OnCollapseRewound();
    void PlayTweens(bool forward);
    void SizePanel(int count);

    bool clearPending = false;
};

}  // namespace QBTrundleLine
