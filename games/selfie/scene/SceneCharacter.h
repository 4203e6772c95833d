#pragma once

#include <functional>
#include <vector>

#include "frameworks/variables/input/FingerGestures.h"
#include "platform/core/Routine.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace engine {
class ParticleSystem;
class PointerEvent;
class Sprite;
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

namespace Selfie {

class SpawnStickerPrefab;

/// What a scene character's face spot follows, apart from its component.
namespace CharacterRules {
/// The photo shown after a tap: the next of `readable` photos from `index`, newest first, or the drawn face (-1)
/// past the last. `readable(i)` says whether photo i can be shown; one that cannot is passed over.
int NextReadablePhoto(int index, int photoCount, const std::function<bool(int)>& readable);
/// A dragged photo's place: `centre` plus the finger's offset from it, cut to `limit` in length.
engine::Vec3 LimitedDragTarget(engine::Vec3 centre, engine::Vec3 target, float limit);
}  // namespace CharacterRules

/// The face spot of a character that the child placed on a scene: each tap shows the next saved face photo in its
/// mask, a one-finger drag moves the photo a little inside it, two fingers scale and turn it, and an idle spot
/// sparkles. It sits on the spot's object, which takes touches through its round collider; the mask is the photo's
/// parent.
class SceneCharacter final : public engine::Component {
public:
    static void Describe(engine::Type<SceneCharacter>& type);

    /// The circle collider's radius is the mask's width in pixels over this.
    static constexpr float COLLISION_UNIT_SIZE = 230;

    /// The spawner places the character, and is asked to point at its face spot.
    void SetStickerSpawner(SpawnStickerPrefab& spawner);
    void CycleFaces(const engine::PointerEvent& event);
    void OnDragStart(const engine::PointerEvent& event);
    void StopDrag(const engine::PointerEvent& event);
    void UpdateLastActivityTime();
    void TryStopParticles();

    /// A pinch has run and not every finger has lifted since.
    bool ScaleGestureInProgress() const { return scaleGestureInProgress; }
    void SetScaleGestureInProgress(bool inProgress) { scaleGestureInProgress = inProgress; }
    int facePhotoIndex() const { return m_facePhotoIndex; }
    float faceScale() const { return m_faceScale; }

    bool m_canDragAndScale = true;
    bool m_hasFaceToSwap = true;
    engine::Ref<engine::SpriteRenderer> m_defaultFaceRenderer;
    engine::Ref<engine::SpriteRenderer> m_playerFaceRenderer;  ///< Its parent carries the mask.
    float m_dragLimitRadius = 0.5f;                            ///< World units, before the face's scale.
    engine::Ref<engine::ParticleSystem> m_sparkleHintVFX;
    float m_idleTimeout = 15;  ///< Seconds.
    engine::Vec3 m_scalarMin{0.25f, 0.25f, 0.25f};
    engine::Vec3 m_scalarMax{4, 4, 4};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ReportMissingParts() const;
    void ListenToTouches();
    void SetUpFaceSpot();
    void ShowDrawnFace(bool drawn);
    void OnDrag(const engine::PointerEvent& event);
    bool DoScaleAndRotate(const std::vector<engine::Vec2>& touches);
    static std::vector<engine::Vec2> GatherTouches();
    engine::Routine RemoveColliderLate();

    engine::Vec3 m_dragStartWorldPos;
    engine::Vec3 m_dragOriginalWorldPos;
    float m_lastActivityTime = 0;
    engine::Ref<engine::SpriteMask> m_parentRender;
    engine::Ref<engine::Sprite> m_parentDefaultSprite;
    int m_maskSizeW = 1;
    int m_facePhotoIndex = -1;
    float m_faceScale = 1;
    engine::Vec2 m_dragParentWorldStartPos;
    engine::Ref<SpawnStickerPrefab> m_stickerSpawner;
    Variables::FingerGesture m_fingers;
    engine::Vec3 m_scaleAtTouchStart;
    engine::Quat m_rotationAtTouchStart;
    bool scaleGestureInProgress = false;
};

}  // namespace Selfie
