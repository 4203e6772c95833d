#pragma once

#include <deque>
#include <memory>

#include "games/towerdefence/actors/GorvikMoveManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

class Hotspot;
class TowerPoint;

/// One job of the hero. The move manager starts it once the hero is where it wants him; then the actor updates it
/// each frame until it is finished.
class GorvikAction {
public:
    explicit GorvikAction(GorvikActor& gorvik) : gorvik(gorvik) {}
    virtual ~GorvikAction() = default;

    virtual void Start() { started = true; }
    virtual void Update() = 0;
    virtual void Finish() { finished = true; }
    virtual Destination GetDestination(engine::Ref<TowerPoint>& point, engine::Ref<Hotspot>& hotspot) const = 0;
    virtual bool IsStillValid() const { return true; }
    bool Started() const { return started; }
    bool Finished() const { return finished; }
    virtual TowerPoint* PointOf() const { return nullptr; }
    virtual Hotspot* HotspotOf() const { return nullptr; }

protected:
    GorvikActor& gorvik;
    bool started = false;
    bool finished = false;
    float timer = 0;
};

/// Building a tower: 0.65 s after it starts the energy is paid and the tower made; 0.1 s later the action ends.
class BuildTowerAction final : public GorvikAction {
public:
    static constexpr float TIME_TO_BUILD = 0.65f;
    static constexpr float TIME_AFTER_BUILD = 0.1f;

    BuildTowerAction(GorvikActor& gorvik, TowerPoint& point, int towerId, int energyCost);

    void Update() override;
    Destination GetDestination(engine::Ref<TowerPoint>& point, engine::Ref<Hotspot>& hotspot) const override;
    bool IsStillValid() const override;
    TowerPoint* PointOf() const override;

private:
    void Build();

    engine::Ref<TowerPoint> towerPoint;
    int towerId;
    int energyCost;
    bool built = false;
};

/// Searching a bush: the scan shows from 0.4 s to 1.5 s, and at 2 s the hero takes what the bush hid. A sheep he
/// carries home: 0.8 s later the camera shows the flock and the level stands still while he flies there, sets the
/// sheep down at 1.4 s, flies back at 2.5 s, and at 4 s returns to the zoomed view.
class HotspotAction final : public GorvikAction {
public:
    static constexpr float TIME_BEFORE_SCAN_EFFECT = 0.4f;
    static constexpr float TIME_FOR_SCANNED_OBJECT = 1.0f;
    static constexpr float TIME_TO_STOP_SCAN = 1.5f;
    static constexpr float TIME_FOR_SCAN_SEQUENCE = 2.0f;
    static constexpr float TIME_FOR_RESCUE = 0.8f;
    static constexpr float TIME_FOR_SHEEP = 1.4f;
    static constexpr float TIME_FOR_GORVIK_EXIT = 2.5f;
    static constexpr float TIME_TO_SHOW_TOP = 4.0f;

    HotspotAction(GorvikActor& gorvik, Hotspot& hotspot);

    void Start() override;
    void Update() override;
    Destination GetDestination(engine::Ref<TowerPoint>& point, engine::Ref<Hotspot>& spot) const override;
    Hotspot* HotspotOf() const override;

private:
    void TakeItem();
    void UpdateScan();
    void UpdatePreSheep();
    void UpdateSheep();

    engine::Ref<Hotspot> hotspot;
    int scanSequence = 0;
    bool presheepSequence = false;
    int sheepSequence = 0;
};

/// The hero robot: the child's one worker in a level. It carries out commands one after another from a short queue:
/// at most one running action and two waiting ones.
class GorvikActor final : public engine::Component {
public:
    static constexpr float TIME_TO_HIDE_BOX = 2;
    static constexpr int kMostWaiting = 2;

    static void Describe(engine::Type<GorvikActor>& type);

    void GoBuildTower(TowerPoint& towerPoint, int towerId);
    void GoUpgradeTower(TowerPoint& towerPoint, int index);
    /// Pays for the next level of add-on slot `index` at once, and the tower fits it.
    void GoModTower(TowerPoint& towerPoint, int index);
    void GoSearchHotspot(Hotspot& hotspot);
    // The protocols; each answers whether the hero took the order. `level` is the protocol's, which changes nothing.
    bool GoAttackGround(engine::Vec3 target, int level);
    /// Refused where no walkable ground lies near the target.
    bool GoSetFirewall(engine::Vec3 target, int level);
    bool GoAttackFlier(engine::Vec3 target, int level);
    bool GoActivateSleepMode(engine::Vec3 target, int level);
    /// A protocol's cutscene has ended.
    void EndProtocol();
    void LeaveZoomOut();
    void RestartZoomedCamera();
    void TeleportToWorld(bool left);
    bool CanOpenTowerMenu(const TowerPoint& towerPoint) const;
    bool CanOpenHotspotMenu(const Hotspot& hotspot) const;
    bool CanZoomOut() const { return moveManager && moveManager->CanZoomOut(); }
    /// Lives as long as the hero.
    GorvikMoveManager& MoveManager() const { return *moveManager; }
    bool HasQueuedActions() const;
    GorvikAction* CurrentAction() const { return currentAction.get(); }
    /// The body mesh and the foot trails together.
    void Show(bool active);
    void ShowModel(bool active);
    void SetTrailActive(bool active);
    void StartLevel();
    void OnBoxDisappeared();
    void ShowBox();
    void SetAnimatorTrigger(const std::string& name);
    void SetAnimatorBool(std::string_view name, bool value);
    engine::Ref<engine::Animator> Animator() const { return animator; }

    // A bush's search: the scan beam, the sheep that pops out of the bush, carried home and set down with the flock.
    void TriggerScan();
    void RescueSheep();
    void EnterSheep();
    void DropOffSheep();
    void ExitSheep();

    engine::Ref<engine::SceneObject> sheepModel;  ///< Carried home in a rescue.
    engine::Ref<engine::SceneObject> boxModel;
    engine::Ref<engine::ParticleSystem> footTrailLeft;
    engine::Ref<engine::ParticleSystem> footTrailRight;
    engine::Ref<engine::ParticleSystem> scanEffect;  ///< The scan beam; may carry an animator of its own.
    engine::Ref<engine::Animator> bushSheepModel;    ///< Its first child is the sheep that pops out of a bush.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    /// False when the queue is full and the action is dropped.
    bool AddAction(std::unique_ptr<GorvikAction> action);
    void ShowBushSheep(bool visible) const;

    float boxTimer = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> scanAnimator;
    engine::Ref<engine::Renderer> meshRenderer;
    std::unique_ptr<GorvikAction> currentAction;
    std::deque<std::unique_ptr<GorvikAction>> queuedActions;
    std::unique_ptr<GorvikMoveManager> moveManager;
};

/// On the hero's animator: the end of "BuildTowerStart" hands the box over to the build point.
class GorvikBehavior final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<GorvikBehavior>&) {}

    void OnStateExit(engine::Animator&, const engine::StateInfo& state) override;

    engine::Ref<GorvikActor> gorvik;
};

}  // namespace Kz9Tower
