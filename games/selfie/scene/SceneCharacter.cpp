/*
 * Runs a character's face spot, which shows either the drawn face or a saved photo behind a sprite
 * mask. OnStart hooks up the touch listeners, sizes the collider from the mask and starts a
 * routine that drops the outline collider a frame later. Taps go to CycleFaces, which picks the
 * next photo and sets the face scale; OnDragStart records the positions from which OnDrag measures
 * each move. OnDrag offers the touches to DoScaleAndRotate first and moves the photo only when no
 * pinch is running. OnUpdate plays the idle sparkle.
 */
#include "games/selfie/scene/SceneCharacter.h"

#include <cmath>

#include "container/Debug.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/bindings/ArrayBindings.h"
#include "frameworks/variables/input/TouchManipulation.h"
#include "frameworks/variables/rendering/RenderBindings.h"
#include "games/selfie/scene/Trays.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PointerEvent.h"

namespace Selfie {
namespace {

constexpr engine::Vec2 kCentredPivot{0.5f, 0.5f};
constexpr float kPixelsPerUnit = 100;
/// A dragged photo's offset at or below this length has no direction.
constexpr float kNoDirection = 0.00001f;

/// Where the event's screen point lies in the world, as its press camera sees it, at depth 0.
engine::Vec3 WorldPointOf(const engine::PointerEvent& event) {
    // Without a press camera the screen coordinates stand in for world ones. Drags use only the
    // difference between two such points, so the start and each move must go through this same
    // conversion.
    const engine::Ref<engine::Camera> camera = event.pressHit.camera;
    if (!camera) return {event.position.x, event.position.y, 0};
    return camera->ScreenToWorldPoint({event.position.x, event.position.y, 0});
}

std::string NameAndType(const engine::Component& component) { return component.object().name() + " (SceneCharacter)"; }

}  // namespace

namespace CharacterRules {

// Tests photos in rising order and stops at the first success, so the last one tested is the one
// returned; CycleFaces relies on this. With three photos and index 0, an unreadable photo 1 gives
// 2, and the next call from 2 gives -1.
int NextReadablePhoto(int index, int photoCount, const std::function<bool(int)>& readable) {
    for (int next = index + 1; next < photoCount; ++next)
        if (readable(next)) return next;
    return -1;
}

// With the centre at the origin, a target of (3, 4, 0) and a limit of 1, the length is 5, the
// direction (0.6, 0.8, 0) and the result (0.6, 0.8, 0). A target within the limit is in effect
// returned as it is.
engine::Vec3 LimitedDragTarget(engine::Vec3 centre, engine::Vec3 target, float limit) {
    const engine::Vec3 offset = target - centre;
    const float length = offset.Length();
    // Dividing by a near-zero length would give a meaningless direction; the zero vector makes the
    // result the centre itself.
    const engine::Vec3 direction = length > kNoDirection ? offset / length : engine::Vec3{};
    return centre + direction * std::min(length, limit);
}

}  // namespace CharacterRules

void SceneCharacter::Describe(engine::Type<SceneCharacter>& type) {
    type.Field("m_canDragAndScale", &SceneCharacter::m_canDragAndScale)
        .Field("m_hasFaceToSwap", &SceneCharacter::m_hasFaceToSwap)
        .Field("m_defaultFaceRenderer", &SceneCharacter::m_defaultFaceRenderer)
        .Field("m_playerFaceRenderer", &SceneCharacter::m_playerFaceRenderer)
        .Field("m_dragLimitRadius", &SceneCharacter::m_dragLimitRadius)
        .Field("m_sparkleHintVFX", &SceneCharacter::m_sparkleHintVFX)
        .Field("m_idleTimeout", &SceneCharacter::m_idleTimeout)
        .Field("m_scalarMin", &SceneCharacter::m_scalarMin)
        .Field("m_scalarMax", &SceneCharacter::m_scalarMax)
        .Method("CycleFaces", &SceneCharacter::CycleFaces)
        .Method("OnDragStart", &SceneCharacter::OnDragStart)
        .Method("StopDrag", &SceneCharacter::StopDrag)
        .Method("UpdateLastActivityTime", &SceneCharacter::UpdateLastActivityTime)
        .Method("TryStopParticles", &SceneCharacter::TryStopParticles);
}

// Must be called before OnStart for the tutorial to play, as SetUpFaceSpot reads the spawner once
// there.
void SceneCharacter::SetStickerSpawner(SpawnStickerPrefab& spawner) { m_stickerSpawner = spawner; }

void SceneCharacter::OnCreate() {
    // Drawn at the level of the stickers moved last.
    const int order = Variables::TouchManipulationController::stickersMoved();
    engine::SceneObject& whole = transform().parent() ? transform().parent()->object() : object();
    for (const auto& renderer : whole.GetComponentsInChildren<engine::SpriteRenderer>(engine::Inactive::Include))
        renderer->sortingOrder = order;
    for (const auto& group : object().GetComponentsInChildren<engine::SortingGroup>(engine::Inactive::Include))
        group->sortingOrder = order;
}

void SceneCharacter::ReportMissingParts() const {
    for (const auto& [missing, name] :
         {std::pair{!m_playerFaceRenderer, "m_playerFaceRenderer"},
          std::pair{!m_defaultFaceRenderer, "m_defaultFaceRenderer"}, std::pair{!m_sparkleHintVFX, "m_sparkleHintVFX"}})
        if (missing)
            Debug::LogError(std::string(name) + " Missing " + engine::Strings::Excerpt(object().name()) + " ) ");
}

void SceneCharacter::OnStart() {
    if (m_hasFaceToSwap) {
        ReportMissingParts();
        ShowDrawnFace(true);
    }
    // The character's own picture stands in the tray; on the scene its parts draw it.
    if (const auto own = object().GetComponentInParent<engine::SpriteRenderer>(engine::Inactive::Include))
        own->SetEnabled(false);
    ListenToTouches();
    if (m_hasFaceToSwap) SetUpFaceSpot();
    // Counts the start as activity, so the first sparkle waits a full idle timeout.
    UpdateLastActivityTime();
    StartRoutine(RemoveColliderLate());
}

void SceneCharacter::ListenToTouches() {
    engine::EventTrigger& trigger = object().GetOrAddComponent<engine::EventTrigger>();
    if (m_canDragAndScale) {
        trigger.onDrag.Add(this, &SceneCharacter::OnDrag);
        trigger.onBeginDrag.Add(this, &SceneCharacter::OnDragStart);
        trigger.onEndDrag.Add(this, &SceneCharacter::StopDrag);
    } else if (const auto setter = object().GetComponentInParent<Variables::SetGameObjectOnPointerDown>()) {
        // A press on the face spot sets what a press on the character would.
        const Variables::GameObjectField target = setter->m_target;
        const Variables::GameObjectReference value = setter->m_value;
        object().AddComponent<Variables::SetGameObjectOnPointerDown>([&](auto& copy) {
            copy.m_target = target;
            copy.m_value = value;
        });
    }
    trigger.onPointerClick.Add(this, &SceneCharacter::CycleFaces);
}

void SceneCharacter::SetUpFaceSpot() {
    // Stands as the centre of the drag limit until OnDragStart replaces it with the mask's
    // position, and stays so when there is no mask.
    if (m_playerFaceRenderer) m_dragOriginalWorldPos = m_playerFaceRenderer->transform().position();
    const engine::Ref<engine::Transform> maskObject =
        m_playerFaceRenderer ? m_playerFaceRenderer->transform().parent() : engine::Ref<engine::Transform>();
    m_parentRender = maskObject ? maskObject->object().GetComponent<engine::SpriteMask>() : nullptr;
    if (!m_parentRender)
        return Debug::LogError("Error the parent of the m_playerFaceRenderer does not have a Sprite Mask component");
    m_parentDefaultSprite = m_parentRender->sprite;
    if (!m_parentDefaultSprite) {
        Debug::LogError("Sprite is missing for the sprite mask in parent");
    } else if (!m_defaultFaceRenderer || m_parentDefaultSprite != m_defaultFaceRenderer->sprite) {
        Debug::LogWarning("Sprite mask Sprite does not match the Default Face Sprite. May cause visual issues");
    }
    // This is the whole texture's width in pixels. It stays at 1 when the mask has no sprite or no
    // texture.
    if (m_parentDefaultSprite && m_parentDefaultSprite->texture)
        m_maskSizeW = static_cast<int>(m_parentDefaultSprite->texture->size().x);

    const engine::Transform& mask = m_parentRender->transform();
    const engine::Ref<engine::Collider2D> collider = object().GetComponent<engine::Collider2D>();
    if (!collider) {
        Debug::LogErrorFormat("Circle Collider not found on {0} for swapping faces!", NameAndType(*this));
    } else if (const auto circle = collider.As<engine::CircleCollider2D>()) {
        // The offset is in this object's local space, so the circle lies over the mask when the
        // mask is its direct child. A mask 460 pixels wide gives a radius of 460 / 230 = 2.
        circle->offset = mask.localPosition().xy();
        circle->radius = static_cast<float>(m_maskSizeW) / COLLISION_UNIT_SIZE;
    } else {
        Debug::LogWarning(
            fmt::format("Collider on {0} character for swapping face is not a circle collider", NameAndType(*this)),
            object());
    }
    if (m_stickerSpawner) m_stickerSpawner->PlayFaceSpotTutorial(mask.position());
}

engine::Routine SceneCharacter::RemoveColliderLate() {
    co_await engine::NextFrame();
    // From now on only the round collider over the face spot takes the character's touches.
    const engine::Ref<engine::Transform> parent = transform().parent();
    if (const auto outline =
            parent ? parent->object().GetComponentInParent<engine::PolygonCollider2D>(engine::Inactive::Include)
                   : nullptr)
        engine::Destroy(*outline);
    if (const auto setter =
            object().GetComponentInParent<Variables::SetSpriteRendererFromVariable>(engine::Inactive::Include))
        setter->SetMakeNewCollider(false);
}

void SceneCharacter::OnUpdate() {
    if (engine::Input::TouchCount() > 0) UpdateLastActivityTime();
    // With a timeout of 15 and the last activity at 10 seconds, the hint plays in the first frame
    // at or after 25. Playing resets the clock, so the next one can come no sooner than 15 seconds
    // later.
    if (m_sparkleHintVFX && !m_sparkleHintVFX->IsPlaying() &&
        engine::Time::Now() - m_lastActivityTime >= m_idleTimeout) {
        m_sparkleHintVFX->Play();
        m_lastActivityTime = engine::Time::Now();
    }
    // Checked each frame because DoScaleAndRotate, which also clears the flag, runs only on drag
    // events.
    if (GatherTouches().empty()) scaleGestureInProgress = false;
}

void SceneCharacter::UpdateLastActivityTime() {
    m_lastActivityTime = engine::Time::Now();
    TryStopParticles();
}

void SceneCharacter::TryStopParticles() {
    if (!m_sparkleHintVFX || !m_sparkleHintVFX->IsPlaying()) return;
    m_sparkleHintVFX->Stop();
    m_sparkleHintVFX->Clear();
}

void SceneCharacter::ShowDrawnFace(bool drawn) {
    if (m_defaultFaceRenderer) m_defaultFaceRenderer->object().SetActive(drawn);
    if (m_playerFaceRenderer) m_playerFaceRenderer->object().SetActive(!drawn);
}

void SceneCharacter::CycleFaces(const engine::PointerEvent& event) {
    if (!m_hasFaceToSwap) return;
    if (m_playerFaceRenderer) {
        m_rotationAtTouchStart = m_playerFaceRenderer->transform().localRotation();
        m_scaleAtTouchStart = m_playerFaceRenderer->transform().localScale();
    }
    // A click that ends a drag must not change the photo.
    if (event.dragging) return;
    UpdateLastActivityTime();
    // Read again at every tap: a photo may have been taken or deleted since.
    const std::vector<std::string> photos = Quillstep::ARSaveUtility::GetFacePhotoFiles();
    // The search leaves the shown photo's texture here: an index of 0 or more means that the last
    // load succeeded, so the texture is present below.
    engine::Ref<engine::Texture> texture;
    // A photo that cannot be read is passed over, to the next one or the drawn face.
    m_facePhotoIndex =
        CharacterRules::NextReadablePhoto(m_facePhotoIndex, static_cast<int>(photos.size()), [&](int index) {
            texture = Quillstep::ARSaveUtility::LoadTextureFromFile(photos.at(static_cast<std::size_t>(index)));
            return static_cast<bool>(texture);
        });
    if (m_facePhotoIndex < 0 || !m_playerFaceRenderer) return ShowDrawnFace(true);
    ShowDrawnFace(false);
    const engine::Vec2 size = texture->size();
    m_playerFaceRenderer->sprite =
        engine::Sprite::Create(*texture, {0, 0, size.x, size.y}, kCentredPivot, kPixelsPerUnit);
    // Fits the photo's width to the mask's: a mask of 200 pixels and a photo of 400 give 0.5. The
    // same factor on each axis keeps the photo's proportions, and any pinch scale is replaced.
    m_faceScale = static_cast<float>(m_maskSizeW) / size.x;
    m_playerFaceRenderer->transform().SetLocalScale({m_faceScale, m_faceScale, m_faceScale});
}

// Moves are measured from these fixed points, not from the last event, so cutting the photo at the
// limit leaves no drift when the finger comes back.
void SceneCharacter::OnDragStart(const engine::PointerEvent& event) {
    if (m_playerFaceRenderer) m_dragStartWorldPos = m_playerFaceRenderer->transform().position();
    if (m_parentRender) m_dragOriginalWorldPos = m_parentRender->transform().position();
    m_dragParentWorldStartPos = WorldPointOf(event).xy();
}

void SceneCharacter::StopDrag(const engine::PointerEvent&) {
    Variables::TouchManipulationController::MovingFaceInCharacter() = false;
}

void SceneCharacter::OnDrag(const engine::PointerEvent& event) {
    Variables::TouchManipulationController::MovingFaceInCharacter() = true;
    UpdateLastActivityTime();
    // DoScaleAndRotate must be tested first below: it starts and ends the finger gesture and may
    // clear the flag tested next.
    const std::vector<engine::Vec2> touches = GatherTouches();
    // A pinch under way holds the photo still until every finger has lifted.
    if (DoScaleAndRotate(touches) || scaleGestureInProgress || touches.size() != 1 || !m_playerFaceRenderer) return;
    const engine::Vec3 world = WorldPointOf(event);
    // A finger that went from (2, 1) to (2.3, 1.4) aims a photo that began at (5, 5) at (5.3,
    // 5.4), before the limit; the depth stays that of the start.
    const engine::Vec3 target{world.x - m_dragParentWorldStartPos.x + m_dragStartWorldPos.x,
                              world.y - m_dragParentWorldStartPos.y + m_dragStartWorldPos.y, m_dragStartWorldPos.z};
    // Dividing by the face scale widens the reach of a shrunken photo: 0.5 / 0.5 allows 1 world
    // unit. The scale is the one set by CycleFaces, not the pinch's.
    m_playerFaceRenderer->transform().SetPosition(
        CharacterRules::LimitedDragTarget(m_dragOriginalWorldPos, target, m_dragLimitRadius / m_faceScale));
}

// True means that a pinch took these touches. One remaining finger ends the gesture but leaves the
// flag set, which is what keeps OnDrag from moving the photo.
bool SceneCharacter::DoScaleAndRotate(const std::vector<engine::Vec2>& touches) {
    if (touches.size() < 2) {
        m_fingers.End();
        if (touches.empty()) scaleGestureInProgress = false;
        return false;
    }
    if (!m_playerFaceRenderer) return false;
    engine::Transform& photo = m_playerFaceRenderer->transform();
    const engine::Vec2 first = touches[0], second = touches[1];
    // Scale and turn are worked out from the values at the start of the gesture, so repeated
    // events do not compound.
    if (!m_fingers.IsUnderWay()) {
        m_scaleAtTouchStart = photo.localScale();
        m_rotationAtTouchStart = photo.localRotation();
        m_fingers.Begin(first, second);
    }
    photo.SetLocalScale(
        Variables::PinchedScale(m_scaleAtTouchStart, m_fingers.PinchRatio(first, second), m_scalarMin, m_scalarMax));
    photo.SetLocalRotation(m_rotationAtTouchStart * engine::Quat::Euler(0, 0, m_fingers.TwistDegrees(first, second)));
    scaleGestureInProgress = true;
    return true;
}

// Lifted touches can still be listed, and counting them would keep a finished pinch alive.
std::vector<engine::Vec2> SceneCharacter::GatherTouches() {
    std::vector<engine::Vec2> touches;
    for (const engine::Touch& touch : engine::Input::Touches())
        if (!touch.IsLifted()) touches.push_back(touch.position);
    return touches;
}

}  // namespace Selfie
