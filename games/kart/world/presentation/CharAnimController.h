#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "games/kart/world/powerups/Powerup.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace Zipwick {

class Vehicle;

/// Drives the driver figure's animator and the car body's: steering, floor and air each frame; hits, throws, dashes,
/// landings, idle fidgets and looks at nearby rivals as they happen. It also keeps the held power-up's object in the
/// driver's hand, and shows it only while the arm holds it or a throw plays.
///
///     CharAnimController anim(kart);    // by the kart's constructor
///     anim.RefreshPowerup("MissileHotDog", "", 0);
///     anim.ThrowPowerup(1);             // the kart uses the power-up 7/60 s later
///     anim.Update(deltaTime);           // each frame while the kart moves
///
/// The kart owns it. The figure ("charModel", following the seat bone "Char") and the two animators come from the
/// racer's model; a model without them still races, with nothing to animate.
class CharAnimController {
public:
    static constexpr int SIDE_NONE = -1, SIDE_FRONT = 0, SIDE_BACK = 1, SIDE_LEFT = 2, SIDE_RIGHT = 3;
    static constexpr float TIME_FOR_IDLE = 3;
    static constexpr float TIME_TO_LOOK_VEHICLES = 6;
    static constexpr float MAX_DIST_TO_LOOK = 5;
    static constexpr float MAX_HOR_TO_LOOK = 8;

    explicit CharAnimController(Vehicle& vehicle);

    /// The arm pose that the animator's "Powerup" gets while the power-up is held, and the throw code of its throw.
    static int ArmPose(Powerup powerup);
    static int ThrowCode(Powerup powerup);
    /// Rounds half to even, as the animators' "Direction" wants it.
    static int Direction(float horizontalInput);

    void Update(float deltaTime);
    void AlignWithBone();
    void UpdateZessaFire();
    void Start(bool value);
    void DashStart();
    void DashEnd();
    void Land();
    void DoAirTrick();
    void Idle();
    void Tumble(int side);
    void Crash(int side);
    void ThrowPowerup(int code);
    void Paused(bool paused);
    /// Puts `powerupAsset` (of the common assets; empty for none) in the hand in place of what it holds.
    /// `spellbookCharges` are the spellbook's charges when it is the power-up, else 0.
    void RefreshPowerup(std::string_view powerupAsset, std::string_view disappearFx, int spellbookCharges);
    /// Forgets the held object, which the kart has turned into a missile or a hazard.
    void NullPowerup();
    /// The next spell object of the spellbook ring, or absent.
    engine::Ref<engine::SceneObject> GetNextSpell() const;

    engine::Ref<engine::SceneObject> PowerupObj;
    engine::Ref<engine::SceneObject> HookshotEnd;

private:
    using Value = std::variant<int, bool>;
    void UpdateCharVariable(const std::string& key, Value value);
    void UpdateCarVariable(const std::string& key, Value value);
    static void UpdateVariable(engine::Animator* animator, std::map<std::string, Value>& cache, const std::string& key,
                               Value value);
    void UpdateBaseLayer(float deltaTime, std::string_view baseState, float baseTime);
    void LookAtRivals(float deltaTime, bool busy);
    void UpdateArm(std::string_view baseState);
    void UpdatePowerup(std::string_view baseState, std::string_view armState);
    void FireRule(std::string_view baseState, float baseTime);

    Vehicle& vehicle;
    engine::Ref<engine::Animator> charAnimator, carAnimator;
    engine::Ref<engine::Transform> charModel, charBone, powerupHand, zessaHandR;
    std::map<std::string, Value> charVariables, carVariables;
    engine::Ref<engine::SceneObject> spellbookPrefab;
    float idleTimer = TIME_FOR_IDLE;
    float lookTimer = TIME_TO_LOOK_VEHICLES;
    std::string nextDisappearFx;
    bool zessaIdleFxHappened = false;
};

}  // namespace Zipwick
