#pragma once

#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

class BaseTower;

/// Something the hero flies into while the camera is zoomed in: a build point or a bush. It names the stretch of the
/// camera's rail that sees it, where the hero hovers inside it, and the hero's way out.
class CameraAccessible : public engine::Component {
public:
    static void Describe(engine::Type<CameraAccessible>& type);

    virtual int MinFrame() const { return minFrame; }
    virtual int MaxFrame() const { return maxFrame; }
    virtual engine::Ref<QuadraticBezierCurve> OutCurve() const { return outCurve; }
    /// From `minFrame` to one frame past `maxFrame`.
    virtual bool Clickable(float frame) const;
    virtual engine::Ref<engine::Transform> RefPoint() const { return refPoint; }

    int minFrame = 0;
    int maxFrame = 0;

protected:
    void OnStart() override;

    engine::Ref<engine::Transform> refPoint;
    engine::Ref<QuadraticBezierCurve> outCurve;
};

/// A place where a tower stands, in the slot "Tower". It shows a highlight while the camera can reach it, and plays
/// the build box while the hero builds.
class TowerPoint : public CameraAccessible {
public:
    static void Describe(engine::Type<TowerPoint>& type);

    virtual engine::Ref<engine::Transform> TowerSlot() const { return towerSlot; }
    /// The tower on the slot, or none.
    virtual engine::Ref<BaseTower> CurrentTower() const;
    /// The world calls it for every point of the level.
    virtual void Initialize();
    virtual void UpdateVisibility();
    virtual void BoxAppear();
    virtual void BoxDisappear();

    engine::Ref<engine::Animator> activeEffectEmpty;
    engine::Ref<engine::Animator> activeEffectTuto;
    engine::Ref<engine::Animator> activeEffectTower;
    engine::Ref<engine::Animator> box;
    bool markedForTutorial = false;

protected:
    void OnEnable() override;
    static void SetActive(const engine::Ref<engine::Animator>& highlight, bool active);

    engine::Ref<engine::Transform> towerSlot;
    engine::Ref<engine::SkinnedMeshRenderer> boxRenderer;
};

/// A build point on a platform that moves between two spots, "Down" and "Up", each with its stretch of the rail, its
/// box, its way in and out, and a marker shown while the platform stands at the other. The tower on it stops firing
/// while it moves, for a second.
class MobileTowerPoint final : public TowerPoint {
public:
    enum class State { UP = 0, DOWN = 1, MOVING_UP = 2, MOVING_DOWN = 3 };
    static constexpr float TIME_TO_MOVE = 1;

    static void Describe(engine::Type<MobileTowerPoint>& type);

    void Initialize() override;
    int MinFrame() const override;
    int MaxFrame() const override;
    engine::Ref<engine::Transform> RefPoint() const override;
    engine::Ref<QuadraticBezierCurve> OutCurve() const override;
    /// Within either spot's stretch of the rail, ends included.
    bool Clickable(float frame) const override;
    /// Within the stretch of the spot where the platform stands; never while it moves.
    bool ClickableThisFrame(float frame) const;
    void UpdateVisibility() override;
    void BoxAppear() override;
    void BoxDisappear() override;
    State MobileState() const { return state; }
    bool Moving() const { return state == State::MOVING_UP || state == State::MOVING_DOWN; }
    /// Where the platform is not; the origin while it moves.
    engine::Vec3 EmptySpot() const;
    void MovePlatform();

    engine::Ref<engine::Animator> box2;
    int minFrame2 = 0;
    int maxFrame2 = 0;

private:
    void OnStart() override {}  // Its curves are the spots', which `Initialize` takes.
    void OnEnable() override;
    void OnUpdate() override;
    void Arrive();

    engine::Ref<engine::Transform> pointTransform;
    engine::Ref<engine::Transform> downTransform, upTransform;
    engine::Ref<engine::Transform> refPoint2;
    engine::Ref<QuadraticBezierCurve> outCurve2;
    engine::Ref<engine::SkinnedMeshRenderer> boxRenderer2;
    engine::Ref<engine::SceneObject> fxSpot1, fxSpot2;
    State state = State::DOWN;
    float timer = 0;
};

/// On each spot's tap target: its platform, and which spot it is.
class MobileTowerPointSpot final : public engine::Component {
public:
    static void Describe(engine::Type<MobileTowerPointSpot>& type);

    /// The platform stands here.
    bool IsActive() const;

    engine::Ref<MobileTowerPoint> towerPoint;
    bool down = false;
};

/// A build point on a platform with a tower slot on each face: turned over, it brings the other face's tower up, and
/// the tower that went down stops firing. It takes no taps while it turns.
class RotatingTowerPoint final : public TowerPoint {
public:
    enum class State { TOP = 0, BOTTOM = 1, TO_TOP = 2, TO_BOTTOM = 3 };
    static constexpr float TIME_TO_ROTATE = 1;

    static void Describe(engine::Type<RotatingTowerPoint>& type);

    void Initialize() override;
    /// The slot of the face that is up; none while turning.
    engine::Ref<engine::Transform> TowerSlot() const override;
    engine::Ref<BaseTower> CurrentTower() const override;
    void UpdateVisibility() override;
    /// The tower of the top face, or of the bottom one, whichever is up.
    engine::Ref<BaseTower> GetTower(bool sideUp) const;
    bool IsSideUp() const { return state == State::TOP || state == State::TO_TOP; }
    bool Turning() const { return state == State::TO_TOP || state == State::TO_BOTTOM; }
    State PlatformState() const { return state; }
    void RotatePlatform();

    engine::Ref<engine::Animator> activeEffectEmpty2;
    engine::Ref<engine::Animator> activeEffectTower2;

private:
    void OnUpdate() override;
    static engine::Ref<BaseTower> TowerIn(const engine::Ref<engine::Transform>& slot);

    engine::Ref<engine::Transform> towerSlot2;
    engine::Ref<engine::Transform> platform;
    float yRotation = 0;
    State state = State::TOP;
    float timer = 0;
};

/// On a state of the build box's animator: the end of "BuildEnd" takes the box away.
class TowerBoxBehavior final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<TowerBoxBehavior>&) {}

    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

    engine::Ref<TowerPoint> towerPoint;
};

}  // namespace Kz9Tower
