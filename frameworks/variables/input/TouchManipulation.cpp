/*
 * Moves, scales and deletes the sticker held by a variable, reading the touches anew in each
 * frame. Manipulate runs once a frame, in the update or the late update as dropsOnDeleteButton
 * says, and picks a two-finger, one-finger or release step from the number of fingers still down.
 * A drag lives across frames in m_dragging and m_oneFingerTouchOffset, which the one-finger step
 * sets and ReleaseStep clears. OnEnable has to come first, since it works out the rectangle that
 * the drop test uses. A deletion empties the variable, and the steps then rest until it holds
 * another sticker.
 */
#include "frameworks/variables/input/TouchManipulation.h"

#include "frameworks/variables/values/Listening.h"
#include "platform/core/PerLaunch.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScreenSpace.h"

namespace Variables {
namespace {

/// Below this squared length the offset counts as not taken yet.
constexpr float kNoOffset = 9.9999994e-11f;
// StartDragging and StopDragging list the trays in the same order, because
// m_traysEnabledOnDragStart matches them by index alone.
constexpr std::size_t kTrays = 4;

struct StickerHandling {
    int stickersMoved = 0;
    bool movingFaceInCharacter = false;
};

/// Shared by every controller and by the app's own sticker and character components, for one launch.
engine::PerLaunch<StickerHandling> stickerHandling;

// A finger is left out in the very frame it lifts, so when the last one goes the list is empty and
// Manipulate turns to ReleaseStep.
std::vector<engine::Touch> ActiveTouches() {
    std::vector<engine::Touch> active;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (!touch.IsLifted()) active.push_back(touch);
    }
    return active;
}

engine::Vec3 OnScreen(engine::Vec2 position) { return {position.x, position.y, 0}; }

}  // namespace

void TouchManipulationController::Describe(engine::Type<TouchManipulationController>& type) {
    using T = TouchManipulationController;
    type.Field("m_selectedStickerPrefabVariable", &T::m_selectedStickerPrefabVariable)
        .Field("m_camera", &T::m_camera)
        .Field("m_decorationTray", &T::m_decorationTray)
        .Field("m_scalarMin", &T::m_scalarMin)
        .Field("m_scalarMax", &T::m_scalarMax)
        .Field("m_deleteButton", &T::m_deleteButton)
        .Field("m_trayStickers", &T::m_trayStickers)
        .Field("m_trayFeatures", &T::m_trayFeatures)
        .Field("m_trayPhrases", &T::m_trayPhrases)
        .Field("m_trayCharacters", &T::m_trayCharacters)
        .Field("m_deleteButtonPadding", &T::m_deleteButtonPadding)
        .Field("m_hudCamera", &T::m_hudCamera)
        .Field("m_trayButtons", &T::m_trayButtons)
        .Field("m_screenDestroyZonePercentage", &T::m_screenDestroyZonePercentage)
        .Field("m_destroyZoneBottomMultiplier", &T::m_destroyZoneBottomMultiplier)
        .Field("m_stickerTutorial", &T::m_stickerTutorial)
        .Field("dropsOnDeleteButton", &T::dropsOnDeleteButton);
}

int& TouchManipulationController::stickersMoved() { return stickerHandling->stickersMoved; }
bool& TouchManipulationController::MovingFaceInCharacter() { return stickerHandling->movingFaceInCharacter; }

void TouchManipulationController::OnEnable() {
    if (m_selectedStickerPrefabVariable) {
        m_selectedStickerPrefabVariable->OnValueChanged().Add(this,
                                                              &TouchManipulationController::OnSelectedObjectChanged);
    }
    if (!dropsOnDeleteButton) {
        const float width = static_cast<float>(engine::Screen::Width());
        const float margin = m_screenDestroyZonePercentage * width;
        const float bottom = margin * m_destroyZoneBottomMultiplier;
        // On a screen of 1000 by 2000 pixels with 0.05 and 5, margin is 50 and bottom 250, so the
        // rectangle starts at (50, 250) and measures 900 by 1700. Here it is the area where a
        // sticker is kept: IsDroppedToDelete negates the test.
        m_stickerDestroyRect = {margin, bottom, width - 2 * margin,
                                static_cast<float>(engine::Screen::Height()) - (margin + bottom)};
        return;
    }
    // The flag is shared and outlives this component, so a value left set earlier would keep
    // pinches switched off.
    MovingFaceInCharacter() = false;
    if (!m_deleteButton) return;
    const engine::Rect button = m_deleteButton->rect().rect();
    const engine::Vec2 padding{m_deleteButtonPadding, m_deleteButtonPadding};
    // The padding goes on both sides: with 100, a button of 200 by 80 gives a zone of 400 by 280.
    m_stickerDestroyRect = engine::Rect::MinMax(button.min() - padding, button.max() + padding);
    m_deleteButton->SetActive(false);
}

void TouchManipulationController::OnDisable() {
    if (m_selectedStickerPrefabVariable) {
        m_selectedStickerPrefabVariable->OnValueChanged().Remove(this,
                                                                 &TouchManipulationController::OnSelectedObjectChanged);
    }
}

void TouchManipulationController::OnSelectedObjectChanged() {
    // The variable may be empty here, since Delete writes null to it.
    const engine::Ref<engine::SceneObject> sticker = m_selectedStickerPrefabVariable->Value();
    m_scaleAtTouchStart = sticker ? sticker->transform().localScale() : engine::Vec3{1, 1, 1};
    if (sticker && dropsOnDeleteButton) {
        m_rotationAtTouchStart = sticker->transform().localRotation();
        DrawOnTop(*sticker);
    }
    // The offset belongs to one sticker and one drag; if kept, it would place the new sticker by
    // the old one's distance from the finger.
    m_oneFingerTouchOffset = {};
}

void TouchManipulationController::DrawOnTop(engine::SceneObject& sticker) {
    // Counting up before reading puts this sticker one above the count that stood before.
    const int order = ++stickersMoved();
    // Inactive children are included, so a part that is shown later already has the sticker's
    // order.
    for (const auto& sprite : sticker.GetComponentsInChildren<engine::SpriteRenderer>(engine::Inactive::Include)) {
        sprite->sortingOrder = order;
    }
    for (const auto& group : sticker.GetComponentsInChildren<engine::SortingGroup>(engine::Inactive::Include)) {
        group->sortingOrder = order;
    }
}

bool TouchManipulationController::CheckTouchingTray(engine::Vec3 touchPosition) const {
    // Corner 0 gives the lower bounds and corner 2 the upper ones, in world units, so the point
    // passed in must be a world point despite its name. The tray must be set under either set of
    // rules.
    const std::array<engine::Vec3, 4> corners = m_decorationTray->rect().WorldCorners();
    if (dropsOnDeleteButton) return touchPosition.y <= corners[2].y;
    return touchPosition.x >= corners[0].x && touchPosition.x <= corners[2].x && touchPosition.y >= corners[0].y &&
           touchPosition.y <= corners[2].y;
}

void TouchManipulationController::OnUpdate() {
    if (!dropsOnDeleteButton) Manipulate();
}

void TouchManipulationController::OnLateUpdate() {
    if (dropsOnDeleteButton) Manipulate();
}

void TouchManipulationController::Manipulate() {
    const engine::Ref<engine::SceneObject> sticker =
        m_selectedStickerPrefabVariable ? m_selectedStickerPrefabVariable->Value() : nullptr;
    if (!sticker) return;
    const std::vector<engine::Touch> touches = ActiveTouches();
    const bool fingersCount = !(dropsOnDeleteButton && MovingFaceInCharacter());
    if (touches.size() >= 2 && fingersCount) {
        TwoFingerStep(*sticker, touches[0], touches[1]);
        // A second finger ends a drag just as lifting does, drop test included. The finger that
        // stays down cannot resume it, because MayStartDragging wants one that has just landed.
        ReleaseStep(*sticker);
        return;
    }
    // Without this, the next pinch would be measured from the fingers' places in the previous one.
    m_fingers.End();
    if (touches.size() == 1) {
        OneFingerStep(*sticker, touches[0]);
    } else {
        ReleaseStep(*sticker);
    }
}

void TouchManipulationController::TwoFingerStep(engine::SceneObject& sticker, const engine::Touch& first,
                                                const engine::Touch& second) {
    engine::Transform& place = sticker.transform();
    // The start values are taken once, and each frame's ratio and twist apply to them. Applied to
    // the last frame's result they would compound: fingers resting at a ratio of 1.5 would give
    // 1.5, then 2.25.
    if (!m_fingers.IsUnderWay()) {
        m_scaleAtTouchStart = place.localScale();
        m_rotationAtTouchStart = place.localRotation();
        m_fingers.Begin(first.position, second.position);
    }
    const float ratio = m_fingers.PinchRatio(first.position, second.position);
    place.SetLocalScale(PinchedScale(m_scaleAtTouchStart, ratio, m_scalarMin, m_scalarMax));
    if (!dropsOnDeleteButton) return;
    const float twist = m_fingers.TwistDegrees(first.position, second.position);
    place.SetLocalRotation(m_rotationAtTouchStart * engine::Quat::Euler(0, 0, twist));
}

void TouchManipulationController::OneFingerStep(engine::SceneObject& sticker, const engine::Touch& touch) {
    const engine::Vec3 world = m_camera->ScreenToWorldPoint(OnScreen(touch.position));
    // Stored whether or not a drag is under way, because the drop test needs the finger's place
    // after it has gone.
    m_previousTouchPosition = OnScreen(touch.position);
    if (!m_dragging && MayStartDragging(sticker, touch, world)) StartDragging();
    if (!m_dragging) return;
    // With the sticker at (2, 1) and the finger at (2.5, 1.5), the offset is (-0.5, -0.5); a
    // finger moved to (4, 3) then asks for (3.5, 2.5). The sticker so keeps its place under the
    // finger instead of jumping to centre on it.
    if (m_oneFingerTouchOffset.SqrLength() < kNoOffset) m_oneFingerTouchOffset = sticker.transform().position() - world;
    Follow(sticker, world);
}

bool TouchManipulationController::MayStartDragging(engine::SceneObject& sticker, const engine::Touch& touch,
                                                   engine::Vec3 world) const {
    // Only the frame of landing counts: a finger that slides onto the sticker from elsewhere does
    // not pick it up.
    return touch.phase == engine::TouchPhase::Began && !CheckTouchingTray(world) && Grabs(sticker, world);
}

bool TouchManipulationController::Grabs(engine::SceneObject& sticker, engine::Vec3 world) const {
    if (dropsOnDeleteButton) {
        const auto collider = sticker.GetComponentInChildren<engine::PolygonCollider2D>();
        return collider && collider->OverlapPoint({world.x, world.y});
    }
    const auto collider = sticker.GetComponentInChildren<engine::BoxCollider2D>();
    if (!collider) return false;
    const engine::Bounds bounds = collider->bounds();
    // A centre of (1, 1) and a size of (2, 4) accept x from 0 to 2 and y from -1 to 3, edges
    // included.
    const engine::Vec3 low = bounds.center - bounds.size / 2;
    const engine::Vec3 high = bounds.center + bounds.size / 2;
    return world.x >= low.x && world.x <= high.x && world.y >= low.y && world.y <= high.y;
}

void TouchManipulationController::Follow(engine::SceneObject& sticker, engine::Vec3 world) {
    engine::Transform& place = sticker.transform();
    if (dropsOnDeleteButton) {
        engine::Vec3 target{world.x + m_oneFingerTouchOffset.x, world.y + m_oneFingerTouchOffset.y, 0};
        // The finger may go on into the tray; the sticker's x follows it, and its y stays.
        if (CheckTouchingTray(target)) target.y = place.position().y;
        place.SetPosition(target);
        return;
    }
    // Grabs tests the sticker where it stood before this move, so a finger that has left its box
    // moves nothing until it is over it again.
    if (CheckTouchingTray(world) || !Grabs(sticker, world)) return;
    // The offset includes z, so the sticker keeps its depth here, while the other branch puts it
    // at z 0.
    place.SetPosition(world + m_oneFingerTouchOffset);
}

// Runs in every frame without a one-finger step, so it must be harmless when nothing was dragged.
// One branch asks for m_dragging, the other for an offset that was really taken.
void TouchManipulationController::ReleaseStep(engine::SceneObject& sticker) {
    if (dropsOnDeleteButton && m_dragging) {
        StopDragging();
        if (IsDroppedToDelete(sticker)) {
            Delete(sticker);
        } else if (m_stickerTutorial) {
            m_stickerTutorial->object().Send("StopPlayback", {}, engine::Receiver::Optional);
        }
    } else if (!dropsOnDeleteButton) {
        if (m_oneFingerTouchOffset.SqrLength() >= kNoOffset && IsDroppedToDelete(sticker)) Delete(sticker);
        m_dragging = false;
    }
    // Cleared last, because the test above reads it as the sign that a drag took place.
    m_oneFingerTouchOffset = {};
}

bool TouchManipulationController::IsDroppedToDelete(const engine::SceneObject& sticker) const {
    if (!dropsOnDeleteButton) {
        // Here the sticker's own position decides, while with the delete button it is the finger's
        // last one.
        const engine::Vec3 screen = m_camera->WorldToScreenPoint(sticker.transform().position());
        return !m_stickerDestroyRect.Contains({screen.x, screen.y});
    }
    if (!m_deleteButton) return false;
    const auto local = engine::ScreenSpace::ToLocal(
        m_deleteButton->transform(), {m_previousTouchPosition.x, m_previousTouchPosition.y}, m_hudCamera);
    // An empty result from ToLocal counts as a drop elsewhere, so the sticker stays.
    return local && m_stickerDestroyRect.Contains(*local);
}

void TouchManipulationController::Delete(engine::SceneObject& sticker) {
    engine::Destroy(sticker);
    m_selectedStickerPrefabVariable->SetValue(nullptr);
}

void TouchManipulationController::StartDragging() {
    m_dragging = true;
    if (!dropsOnDeleteButton) return;
    if (m_deleteButton) m_deleteButton->SetActive(true);
    const engine::Ref<engine::SceneObject> trays[kTrays] = {m_trayStickers, m_trayFeatures, m_trayPhrases,
                                                            m_trayCharacters};
    m_traysEnabledOnDragStart.assign(kTrays, false);
    for (std::size_t i = 0; i < kTrays; ++i) {
        if (!trays[i]) continue;
        // The state has to be read before the tray is hidden; an unset tray keeps its false.
        m_traysEnabledOnDragStart[i] = trays[i]->IsActive();
        trays[i]->SetActive(false);
    }
    if (m_trayButtons) m_trayButtons->SetActive(false);
}

void TouchManipulationController::StopDragging() {
    m_dragging = false;
    if (m_deleteButton) m_deleteButton->SetActive(false);
    const engine::Ref<engine::SceneObject> trays[kTrays] = {m_trayStickers, m_trayFeatures, m_trayPhrases,
                                                            m_trayCharacters};
    for (std::size_t i = 0; i < kTrays && i < m_traysEnabledOnDragStart.size(); ++i) {
        if (trays[i]) trays[i]->SetActive(m_traysEnabledOnDragStart[i]);
    }
    // Shown after every drag, since their earlier state is not recorded as the trays' is.
    if (m_trayButtons) m_trayButtons->SetActive(true);
}

}  // namespace Variables
