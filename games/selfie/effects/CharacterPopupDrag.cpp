/*
 * Turns the first finger's touch into movement of a 2D pop-up character. A touch that begins on
 * the character arms the component. While the finger moves, its height sets the scale and its
 * sideways steps move the character; when it lifts, a short touch sends the animation on to its
 * next pose. The pose times come from a data component on the currently active character. The flag
 * m_recievingTouchInput links the phases: while it is unset, moves are ignored and an end is no
 * tap.
 */
#include "games/selfie/effects/CharacterPopupDrag.h"

#include <algorithm>
#include <utility>

#include "frameworks/variables/feedback/Prompts.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Selfie {
namespace {

constexpr const char* kPoseState = "LoadFromState";

}  // namespace

void CharacterPopupDefaults::Describe(engine::Type<CharacterPopupDefaults>& type) {
    type.Field("m_animationTimes", &CharacterPopupDefaults::m_animationTimes)
        .Field("m_totalTime", &CharacterPopupDefaults::m_totalTime);
}

// The list must be in ascending order, since the first match wins and not the nearest. With poses
// 0, 10 and 20, time 12 gives 20, time 10 gives 10, and time 24 wraps round to 0.
float CharacterPopupDefaults::NextPoseTime(const std::vector<float>& poses, float time) {
    const auto next = std::ranges::find_if(poses, [&](float pose) { return pose >= time; });
    if (next != poses.end()) return *next;
    return poses.empty() ? 0 : poses.front();
}

void MoveCharacterPopupOnDrag::Describe(engine::Type<MoveCharacterPopupOnDrag>& type) {
    type.Field("m_touchDuration", &MoveCharacterPopupOnDrag::m_touchDuration)
        .Field("m_camera", &MoveCharacterPopupOnDrag::m_camera)
        .Field("m_hudObjects", &MoveCharacterPopupOnDrag::m_hudObjects)
        .Field("m_MaxSize", &MoveCharacterPopupOnDrag::m_MaxSize)
        .Field("m_MinSize", &MoveCharacterPopupOnDrag::m_MinSize)
        .Field("m_scalePercent", &MoveCharacterPopupOnDrag::m_scalePercent);
}

// The x axis decides which bound applies, and at a bound all three axes take its value. From scale
// 1 with 0.5 per unit, a drag of 0.6 gives 1.3; a drag of 2 would give 2, so a maximum of 1.8 is
// returned instead.
engine::Vec3 MoveCharacterPopupOnDrag::ScaleFor(engine::Vec3 startScale, float dragY, float scalePercent, float minSize,
                                                float maxSize) {
    const float d = dragY * scalePercent;
    const float s = startScale.x + d;
    if (s < minSize) return {minSize, minSize, minSize};
    if (s > maxSize) return {maxSize, maxSize, maxSize};
    return {s, startScale.y + d, startScale.z + d};
}

// The first drag needs a base scale before any release has stored one.
void MoveCharacterPopupOnDrag::OnCreate() { m_startScale = transform().localScale(); }

void MoveCharacterPopupOnDrag::OnStart() {
    m_characterPopup = object().GetComponent<Variables::ChangeActiveCharacterPopup>();
    if (m_camera) m_screenYPos = m_camera->ScreenToWorldPoint({0, 0, HUD_PLANE_DISTANCE}).y;
}

void MoveCharacterPopupOnDrag::OnUpdate() {
    // The helpers below use m_camera unchecked and rely on this return.
    if (engine::Input::TouchCount() < 1 || !m_camera) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    const engine::Vec3 p = m_camera->ScreenToWorldPoint({touch.position.x, touch.position.y, HUD_PLANE_DISTANCE});
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (!IsOnPopup(p)) return;
            // Both start at the finger. m_touchStartPos then stays as the zero of the scale, while
            // Hold moves m_touchPos along to measure each sideways step.
            m_touchStartPos = m_touchPos = p;
            m_recievingTouchInput = true;
            m_touchTime = engine::Time::Now();
            return;
        case engine::TouchPhase::Moved: return Hold(p);
        case engine::TouchPhase::Ended: return Release();
        default: return;
    }
}

bool MoveCharacterPopupOnDrag::IsOnPopup(engine::Vec3 point) const {
    const auto hits = engine::Physics2D::OverlapPoint(point.xy());
    const bool onThis = std::ranges::any_of(
        hits, [&](const engine::Ref<engine::Collider2D>& hit) { return hit && &hit->object() == &object(); });
    return onThis && !IsOnInterface(point);
}

bool MoveCharacterPopupOnDrag::IsOnInterface(engine::Vec3 point) const {
    return std::ranges::any_of(m_hudObjects, [&](const engine::Ref<engine::SceneObject>& area) {
        // A hidden area keeps no touches: it is no interface while it does not show.
        const engine::Ref<engine::RectTransform> rect =
            area && area->IsActive() ? area->transform().FindRect() : nullptr;
        if (!rect) return false;
        const auto corners = rect->WorldCorners();
        // Two opposite corners describe an upright rectangle, and min and max make their order
        // irrelevant. A point exactly on the edge counts as outside.
        const engine::Vec3 a = OnTouchPlane(*rect, corners[0]), b = OnTouchPlane(*rect, corners[2]);
        return point.x > std::min(a.x, b.x) && point.x < std::max(a.x, b.x) && point.y > std::min(a.y, b.y) &&
               point.y < std::max(a.y, b.y);
    });
}

engine::Vec3 MoveCharacterPopupOnDrag::OnTouchPlane(const engine::RectTransform& area, engine::Vec3 corner) const {
    // An overlay's world is the screen's pixels; other canvases already stand in the camera's world.
    const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(area.object());
    if (!canvas || !canvas->IsOverlay()) return corner;
    return m_camera->ScreenToWorldPoint({corner.x, corner.y, HUD_PLANE_DISTANCE});
}

void MoveCharacterPopupOnDrag::Hold(engine::Vec3 p) {
    if (!m_recievingTouchInput) return;
    // Worked out from the start of the drag and not from the last frame, so a finger back at its
    // starting height restores the starting scale.
    const engine::Vec3 scale = ScaleFor(m_startScale, p.y - m_touchStartPos.y, m_scalePercent, m_MinSize, m_MaxSize);
    const float current = transform().localScale().x;
    // The divisor is the scale before this step, so it must be read ahead of SetLocalScale. While
    // the scale rests at a bound the ratio is 1 and the character only slides.
    const float r = current != 0 ? scale.x / current : 1;
    const engine::Vec3 at = transform().localPosition();
    transform().SetLocalScale(scale);
    // The distances to the finger in x and to the bottom edge in y grow by the ratio, and x also
    // gains the finger's step. With the edge at -5, y at -3 and ratio 1.5, the new y is -5 + 2 *
    // 1.5 = -2.
    transform().SetPosition({p.x - m_touchPos.x + p.x + (at.x - p.x) * r, m_screenYPos + (at.y - m_screenYPos) * r, 0});
    m_touchPos = p;
}

void MoveCharacterPopupOnDrag::Release() {
    // Clearing the flag while reading it keeps the end of a touch that began elsewhere from
    // counting as a tap.
    const bool wasTouched = std::exchange(m_recievingTouchInput, false);
    // The next drag grows from the scale reached here; with the old base the character would jump
    // back at its first move.
    m_startScale = transform().localScale();
    if (wasTouched && engine::Time::Now() - m_touchTime < m_touchDuration) JumpToNextPose();
}

void MoveCharacterPopupOnDrag::JumpToNextPose() {
    const engine::Ref<engine::SceneObject> character =
        m_characterPopup ? m_characterPopup->GetCurrentActiveCharacter() : nullptr;
    const engine::Ref<CharacterPopupDefaults> defaults =
        character ? character->GetComponent<CharacterPopupDefaults>() : nullptr;
    if (!defaults) return;
    const engine::Ref<engine::Animator> animator = character->GetComponentInChildren<engine::Animator>();
    // The animator works in shares of the whole, the poses in the unit of totalTime. At 0.4 of 30
    // the time is 12, the next pose is 20, and Play gets 20 / 30, about 0.67.
    const float t = animator ? animator->CurrentState(0).normalizedTime * defaults->totalTime() : 0;
    // m_characterPopup cannot be null here, as defaults was reached through it. The analytic goes
    // out even when there is no animator to play the pose.
    m_characterPopup->SendChangePoseAnalytic();
    const float pose = CharacterPopupDefaults::NextPoseTime(defaults->animationTimes(), t);
    if (animator && defaults->totalTime() != 0) animator->Play(kPoseState, 0, pose / defaults->totalTime());
}

}  // namespace Selfie
