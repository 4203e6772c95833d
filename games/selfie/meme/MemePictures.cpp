/*
 * Puts the child's face photos into a meme picture and lets fingers move them, and does the same
 * for a draggable background. Taps and drags reach a FaceSpot through its zone's event trigger; a
 * tap also selects the spot in its MemeScene, which polls the touches on each update and scales
 * and turns the selected photo. Dragging and pinching share one per-launch flag, so that a pinch
 * blocks the drag until the fingers are up. A spot needs its scene reference before a tap can
 * select it or its idle hint can return, and a background ignores drags until
 * EnableExtraneousObjects(true) has run.
 */
#include "games/selfie/meme/MemePictures.h"

#include <cmath>

#include "container/Debug.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ScreenSpace.h"

namespace Selfie {
namespace {

constexpr engine::Vec2 kCentredPivot{0.5f, 0.5f};

struct MemeGesture {
    bool inProgress = false;
};
/// Outlives each picture, for one launch.
engine::PerLaunch<MemeGesture> memeGesture;

// Touches that are reported but already lifted are left out, so a finger just raised does not
// count as the second one of a pinch.
std::vector<engine::Vec2> FingersDown() {
    std::vector<engine::Vec2> fingers;
    for (const engine::Touch& touch : engine::Input::Touches())
        if (!touch.IsLifted()) fingers.push_back(touch.position);
    return fingers;
}

engine::Vec3 Flat(engine::Vec2 point) { return {point.x, point.y, 0}; }

void StopHint(engine::ParticleSystem& hint) {
    hint.Stop();
    hint.Clear();
}

}  // namespace

namespace MemeRules {

// With three photos the index runs -1, 0, 1, 2, -1. With none, 0 >= 0 gives -1 at once, and an
// index left beyond a list that has shrunk also falls back to -1.
int NextFacePhoto(int index, int photoCount) { return index + 1 >= photoCount ? -1 : index + 1; }

// A picture of 400 by 200 in a rectangle of 100 by 100 gives 100 * 400 / (200 * 100) = 2. Any side
// of zero or less gives 1, which also keeps the divisions from a zero divisor.
float FillScale(engine::Vec2 picture, engine::Vec2 rectangle) {
    if (picture.x <= 0 || picture.y <= 0 || rectangle.x <= 0 || rectangle.y <= 0) return 1;
    return picture.x > picture.y ? rectangle.y * picture.x / (picture.y * rectangle.x)
                                 : rectangle.x * picture.y / (picture.x * rectangle.y);
}

// An offset of (30, 40) has length 50; with a limit of 20 it is multiplied by 0.4 and becomes (12,
// 16). The test for zero length keeps the division defined even when the limit is below zero.
engine::Vec2 LimitedOffset(engine::Vec2 offset, float limit) {
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (length <= limit || length == 0) return offset;
    return offset * (limit / length);
}

// Each axis is cut on its own, so the allowed area is a rectangle, not the circle of
// LimitedOffset: (620, -130) within (500, 100) becomes (500, -100).
engine::Vec2 ClampedToLimits(engine::Vec2 position, engine::Vec2 limits) {
    return {std::clamp(position.x, -limits.x, limits.x), std::clamp(position.y, -limits.y, limits.y)};
}

}  // namespace MemeRules

// The meme picture.

void MemeScene::Describe(engine::Type<MemeScene>& type) {
    type.Field("m_objsToHideOnSelectScreen", &MemeScene::m_objsToHideOnSelectScreen)
        .Field("m_faceSpots", &MemeScene::m_faceSpots)
        .Field("m_idleTimeout", &MemeScene::m_idleTimeout)
        .Field("m_scalarMin", &MemeScene::m_scalarMin)
        .Field("m_scalarMax", &MemeScene::m_scalarMax)
        .Method("EnableExtraneousObjects", &MemeScene::EnableExtraneousObjects)
        .Method("TriggerVFXAndAssignReference", &MemeScene::TriggerVFXAndAssignReference)
        .Method("ForceStopAllVFX", &MemeScene::ForceStopAllVFX);
}

bool MemeScene::ScaleGestureInProgress() { return memeGesture->inProgress; }
void MemeScene::SetScaleGestureInProgress(bool inProgress) { memeGesture->inProgress = inProgress; }

void MemeScene::EnableExtraneousObjects(bool isActive) {
    SetObjectsShown(m_objsToHideOnSelectScreen, isActive, object());
}

// Hands this scene to the spots, which starts their sparkle and their idle clocks. Empty entries
// in the list are skipped.
void MemeScene::TriggerVFXAndAssignReference() {
    for (const engine::Ref<FaceSpot>& spot : m_faceSpots)
        if (spot) spot->SetMemeSceneRef(*this);
}

// Stops the sparkle but leaves the idle clocks running, so a spot may sparkle again once its
// timeout has passed.
void MemeScene::ForceStopAllVFX() {
    for (const engine::Ref<FaceSpot>& spot : m_faceSpots)
        if (spot) spot->TryStopParticles();
}

// An empty spot clears the selection, and OnUpdate then has nothing to act on.
void MemeScene::SetSelectedFace(engine::Ref<FaceSpot> spot) {
    m_selectedFaceSpot = spot;
    if (!spot || !spot->PlayerFaceImage()) return;
    const engine::Transform& photo = spot->PlayerFaceImage()->transform();
    m_scaleAtTouchStart = photo.localScale();
    m_rotationAtTouchStart = photo.localRotation();
}

void MemeScene::OnUpdate() {
    if (!m_selectedFaceSpot || !m_selectedFaceSpot->PlayerFaceImage()) return;
    const std::vector<engine::Vec2> fingers = FingersDown();
    if (fingers.size() >= 2) return Gesture(m_selectedFaceSpot->PlayerFaceImage()->transform(), fingers[0], fingers[1]);
    // With one finger left the pinch ends but the flag stays set, so the remaining finger does not
    // start dragging the photo. Only when no finger is down does the flag clear.
    m_fingers.End();
    if (fingers.empty()) SetScaleGestureInProgress(false);
}

void MemeScene::Gesture(engine::Transform& target, engine::Vec2 first, engine::Vec2 second) {
    // The start values are taken once for each pinch, from the photo as it stands, so a second
    // pinch goes on from the first one's result without a jump.
    if (!m_fingers.IsUnderWay()) {
        m_scaleAtTouchStart = target.localScale();
        m_rotationAtTouchStart = target.localRotation();
        m_fingers.Begin(first, second);
    }
    // Scale and turn are worked out from the start values on every update, not from the previous
    // update's result, so small errors do not add up.
    target.SetLocalScale(
        Variables::PinchedScale(m_scaleAtTouchStart, m_fingers.PinchRatio(first, second), m_scalarMin, m_scalarMax));
    target.SetLocalRotation(m_rotationAtTouchStart * engine::Quat::Euler(0, 0, m_fingers.TwistDegrees(first, second)));
    SetScaleGestureInProgress(true);
}

// A face spot.

void FaceSpot::Describe(engine::Type<FaceSpot>& type) {
    type.Field("m_defaultFaceImage", &FaceSpot::m_defaultFaceImage)
        .Field("m_playerFaceImage", &FaceSpot::m_playerFaceImage)
        .Field("m_dragLimitRadius", &FaceSpot::m_dragLimitRadius)
        .Field("m_interactionZone", &FaceSpot::m_interactionZone)
        .Field("m_interactionZonePad", &FaceSpot::m_interactionZonePad)
        .Field("m_sparkleHintVFX", &FaceSpot::m_sparkleHintVFX)
        .Method("OnDrag", &FaceSpot::OnDrag)
        .Method("OnDragStart", &FaceSpot::OnDragStart)
        .Method("CycleFaces", &FaceSpot::CycleFaces)
        .Method("TryStopParticles", &FaceSpot::TryStopParticles);
}

// The idle wait counts from this moment. Without a scene the hint does not start, here or in
// OnUpdate.
void FaceSpot::SetMemeSceneRef(engine::Ref<MemeScene> scene) {
    m_memeSceneRef = scene;
    m_lastActivityTime = engine::Time::Now();
    if (m_memeSceneRef && m_sparkleHintVFX) m_sparkleHintVFX->Play();
}

void FaceSpot::OnStart() {
    // The placeholder shows first, in agreement with the starting photo index of -1.
    if (m_defaultFaceImage) m_defaultFaceImage->object().SetActive(true);
    if (m_playerFaceImage) m_playerFaceImage->object().SetActive(false);
    if (m_interactionZone) {
        // An event trigger already on the zone is reused, and one is added only where there is
        // none.
        engine::EventTrigger& trigger = m_interactionZone->GetComponent<engine::EventTrigger>()
                                            ? *m_interactionZone->GetComponent<engine::EventTrigger>()
                                            : m_interactionZone->AddComponent<engine::EventTrigger>();
        trigger.onDrag.Add(this, &FaceSpot::OnDrag);
        trigger.onBeginDrag.Add(this, &FaceSpot::OnDragStart);
        trigger.onPointerClick.Add(this, &FaceSpot::CycleFaces);
    }
    if (m_playerFaceImage) {
        // The photo's home position, read before any drag. OnDrag measures its limit from here and
        // not from where a drag began, so repeated short drags cannot carry the photo further and
        // further away.
        m_dragOriginalPos = Flat(m_playerFaceImage->object().rect().anchoredPosition());
        // This is the photo's own rectangle, so FingerInRectangle answers in the photo's local
        // units.
        m_playerFaceParentRectTransform = m_playerFaceImage->object().rect();
    }
    if (m_interactionZone && m_defaultFaceImage) {
        const engine::RectTransform& placeholder = m_defaultFaceImage->object().rect();
        engine::RectTransform& zone = m_interactionZone->rect();
        zone.SetAnchoredPosition(placeholder.anchoredPosition());
        // The pad is added once to the width and once to the height: a placeholder size of 200 by
        // 150 with a pad of 100 gives 300 by 250.
        zone.SetSizeDelta(placeholder.sizeDelta() + engine::Vec2{m_interactionZonePad, m_interactionZonePad});
    }
}

void FaceSpot::OnUpdate() {
    if (!m_memeSceneRef || !m_sparkleHintVFX || m_sparkleHintVFX->IsPlaying()) return;
    if (engine::Time::Now() - m_lastActivityTime >= m_memeSceneRef->idleTimeout()) m_sparkleHintVFX->Play();
}

// Unlike TryStopParticles, this also restarts the idle clock, so the hint stays away for a full
// timeout.
void FaceSpot::NoteActivity() {
    m_lastActivityTime = engine::Time::Now();
    if (m_sparkleHintVFX) StopHint(*m_sparkleHintVFX);
}

void FaceSpot::TryStopParticles() {
    if (m_sparkleHintVFX && m_sparkleHintVFX->IsPlaying()) StopHint(*m_sparkleHintVFX);
}

void FaceSpot::CycleFaces(const engine::PointerEvent& event) {
    // Selection comes before the drag test, so a click that ends a drag still selects the spot,
    // though it does not change the photo.
    if (m_memeSceneRef) m_memeSceneRef->SetSelectedFace(*this);
    if (event.dragging) return;
    NoteActivity();
    // The list is read again at each tap, so photos saved or removed since the last tap are taken
    // into account.
    const std::vector<std::string> photos = Quillstep::ARSaveUtility::GetFacePhotoFiles();
    m_facePhotoIndex = MemeRules::NextFacePhoto(m_facePhotoIndex, static_cast<int>(photos.size()));
    if (m_facePhotoIndex < 0) return ShowPhoto(-1);
    const engine::Ref<engine::Texture> texture =
        Quillstep::ARSaveUtility::LoadTextureFromFile(photos.at(static_cast<std::size_t>(m_facePhotoIndex)));
    // If the photo cannot be loaded the placeholder shows, but the index has already moved on, so
    // the next tap tries the following photo.
    if (!texture || !m_playerFaceImage) return ShowPhoto(-1);
    m_playerFaceImage->sprite =
        engine::Sprite::Create(*texture, {0, 0, texture->size().x, texture->size().y}, kCentredPivot);
    // The new photo's fill scale replaces any pinched scale; position and rotation stay as the
    // child left them.
    m_faceScale = MemeRules::FillScale(texture->size(), m_playerFaceImage->object().rect().rect().size());
    m_playerFaceImage->transform().SetLocalScale({m_faceScale, m_faceScale, m_faceScale});
    ShowPhoto(m_facePhotoIndex);
}

// A negative index means the placeholder. The two images are switched in opposite ways, so they do
// not show together.
void FaceSpot::ShowPhoto(int index) {
    if (m_defaultFaceImage) m_defaultFaceImage->object().SetActive(index < 0);
    if (m_playerFaceImage) m_playerFaceImage->object().SetActive(index >= 0);
}

engine::Vec2 FaceSpot::FingerInRectangle(const engine::PointerEvent& event) const {
    if (!m_playerFaceParentRectTransform) return {};
    return engine::ScreenSpace::ToLocal(m_playerFaceParentRectTransform->transform(), event.position,
                                        event.pressHit.camera)
        .value_or(engine::Vec2{});
}

void FaceSpot::OnDragStart(const engine::PointerEvent& event) {
    if (!m_playerFaceImage) return;
    // Photo position and finger position are recorded together, since OnDrag adds the finger's
    // travel between the two moments to the photo's start.
    m_dragStartPos = Flat(m_playerFaceImage->object().rect().anchoredPosition());
    m_dragParentLocalStartPos = FingerInRectangle(event);
}

void FaceSpot::OnDrag(const engine::PointerEvent& event) {
    // Activity is noted before the early return, so drag events during a pinch keep the hint away
    // too.
    NoteActivity();
    if (FingersDown().size() >= 2 || MemeScene::ScaleGestureInProgress() || !m_playerFaceImage) return;
    const engine::Vec2 wanted = m_dragStartPos.xy() + (FingerInRectangle(event) - m_dragParentLocalStartPos);
    // The radius is divided by the fill scale from CycleFaces: a radius of 20 at scale 2 allows
    // 10, so an offset of (30, 40) is cut to (6, 8).
    const engine::Vec2 offset =
        MemeRules::LimitedOffset(wanted - m_dragOriginalPos.xy(), m_dragLimitRadius / m_faceScale);
    m_playerFaceImage->object().rect().SetAnchoredPosition(m_dragOriginalPos.xy() + offset);
}

// The scene mode's background.

void BackgroundScene::Describe(engine::Type<BackgroundScene>& type) {
    type.Field("m_objsToHideOnSelectScreen", &BackgroundScene::m_objsToHideOnSelectScreen)
        .Field("m_background", &BackgroundScene::m_background)
        .Field("m_dragLimitX", &BackgroundScene::m_dragLimitX)
        .Field("m_dragLimitY", &BackgroundScene::m_dragLimitY)
        .Method("EnableExtraneousObjects", &BackgroundScene::EnableExtraneousObjects)
        .Method("OnDrag", &BackgroundScene::OnDrag)
        .Method("OnDragStart", &BackgroundScene::OnDragStart);
}

void BackgroundScene::OnCreate() {
    engine::EventTrigger& trigger = GetComponent<engine::EventTrigger>()
                                        ? *GetComponent<engine::EventTrigger>()
                                        : object().AddComponent<engine::EventTrigger>();
    trigger.onDrag.Add(this, &BackgroundScene::OnDrag);
    trigger.onBeginDrag.Add(this, &BackgroundScene::OnDragStart);
    if (!m_background)
        Debug::LogErrorFormat("{} is null in {}!", "m_background", engine::Strings::Excerpt(object().name()));
    m_dragOriginalPos = Flat(object().rect().anchoredPosition());
}

// Drag permission goes with the extra objects: an option on the selection screen gets false and
// stays still, the chosen copy gets true and is fitted to the canvas.
void BackgroundScene::EnableExtraneousObjects(bool isActive) {
    SetObjectsShown(m_objsToHideOnSelectScreen, isActive, object());
    m_canDrag = isActive;
    if (isActive) Fit();
}

void BackgroundScene::Fit() {
    if (!m_background || !m_background->sprite || !m_background->sprite->texture) return;
    const engine::Ref<engine::Canvas> canvas =
        engine::Canvas::Of(object().transform().parent() ? object().transform().parent()->object() : object());
    if (!canvas) return;
    const engine::Vec2 area = canvas->object().rect().rect().size();
    const engine::Vec2 picture = m_background->sprite->texture->size();
    if (picture.y <= 0) return;
    // A picture of 2400 by 1600 on a canvas of 1000 by 800 gets scale 0.5 and is 1200 wide, so the
    // limit below becomes 600 - 500 = 100, where a centred picture's edge meets the canvas's edge.
    // This replaces the limit set in the scene data; the vertical limit is kept.
    const float scale = area.y / picture.y;
    m_background->transform().SetLocalScale({scale, scale, scale});
    m_dragLimitX = scale * (picture.x * 0.5f) - area.x * 0.5f;
}

// Measured in this component's own rectangle, while the drag moves m_background's. Empty when the
// point cannot be converted.
std::optional<engine::Vec2> BackgroundScene::PointerInRectangle(const engine::PointerEvent& event) const {
    return engine::ScreenSpace::ToLocal(transform(), event.position, event.pressHit.camera);
}

void BackgroundScene::OnDragStart(const engine::PointerEvent& event) {
    if (!m_canDrag || !m_background) return;
    m_dragStartPos = Flat(m_background->object().rect().anchoredPosition());
    m_pointerStart = PointerInRectangle(event).value_or(engine::Vec2{});
}

void BackgroundScene::OnDrag(const engine::PointerEvent& event) {
    if (!m_canDrag || !m_background) return;
    const std::optional<engine::Vec2> pointer = PointerInRectangle(event);
    // A point that cannot be converted leaves the picture where it is; taking it as (0, 0) would
    // make the picture jump.
    if (!pointer) return;
    const engine::Vec2 position =
        MemeRules::ClampedToLimits(m_dragStartPos.xy() + (*pointer - m_pointerStart), {m_dragLimitX, m_dragLimitY});
    m_background->object().rect().SetAnchoredPosition(position);
    clampedPosition = Flat(position);
}

}  // namespace Selfie
