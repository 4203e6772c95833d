#pragma once

#include <array>
#include <vector>

#include "frameworks/vyk/core/StateMachine.h"
#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/level/RoomObject.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Asset.h"

namespace Kestro {

class GameCutscene;

/// The boss's tuning: where it hovers, what it throws and how, what a hit takes, and the final blow's meter.
class ZaptorData final : public engine::DataAsset {
public:
    struct Attack {
        static void Describe(engine::Type<Attack>& type);
        bool useRandomLane = false;
        int lane = 0;  ///< -1 left, 0 centre, 1 right.
        float delay = 0;
    };
    /// Its actions are played together, each after its own delay.
    struct AttackPattern {
        static void Describe(engine::Type<AttackPattern>& type);
        std::vector<Attack> actions;
    };

    static void Describe(engine::Type<ZaptorData>& type);

    float distanceToTarget = 15;
    float heightFromGround = 2;
    std::vector<AttackPattern> attackPatterns;
    engine::Ref<engine::SceneObject> zaptorProjectilePrefab;
    float projectileSpeed = 0;
    int projectileDamage = 5;
    engine::Ref<engine::SceneObject> zaptorProjectilePrefabDestroyed;
    float damageReceivePerAttack = 10;
    engine::Ref<engine::SceneObject> canisterPrefab;
    float canisterOffset = 25;
    float moveSpeed = 1;  ///< Meter widths a second, of the final blow's cursor.
    float stopShowTime = 1;
    float finalBlowMaxTime = 5;
};

/// The boss of the boss levels. It hovers ahead of the running hero, throws electric balls down the lanes in patterns
/// of its data, and after each attack drops a web canister ahead, whose web ball hurts it; passing the canister starts
/// the next attack. At no health comes the final blow, which the HUD's meter decides; then one of two win cutscenes,
/// or the fail cutscene if the hero died first.
class Zaptor final : public RoomObject, public ITargetable {
public:
    enum State { intro = 0, idle = 1, attack = 2, hurt = 3, finalBlow = 4, outro = 5, lose = 6 };

    static void Describe(engine::Type<Zaptor>& type);

    static constexpr const char *ATTACK_TRIGGER = "Attack", *HURT_TRIGGER = "Hurt", *LOSE_TRIGGER = "Lose",
                                *FX_INTRO_TRIGGER = "FX_Intro", *FX_IDLE_TRIGGER = "FX_Idle",
                                *FX_HURT_BY_KESTRO_TRIGGER = "FX_Hurt_Kestro",
                                *FX_HURT_BY_TORVEL_TRIGGER = "FX_Hurt_Torvel",
                                *FX_HURT_BY_NIMBRA_TRIGGER = "FX_Hurt_Nimbra";
    static constexpr const char *FX_WRAP_1_TRIGGER = "Wrap1", *FX_WRAP_2_TRIGGER = "Wrap2",
                                *FX_WRAP_3_TRIGGER = "Wrap3", *FX_WRAP_4_TRIGGER = "Wrap4";
    /// By the count of hurts before.
    static constexpr std::array<const char*, 4> FX_WRAP_TRIGGERS = {FX_WRAP_1_TRIGGER, FX_WRAP_2_TRIGGER,
                                                                    FX_WRAP_3_TRIGGER, FX_WRAP_4_TRIGGER};
    static constexpr float WEBCANISTER_HEIGHT = 0, ZAPTORPROJECTILE_HEIGHT = 0.75f;
    static constexpr float SMOOTH_POS = 0.25f, SMOOTH_LOOKAT = 0.25f;

    engine::Ref<ZaptorData> Data() const { return data; }
    engine::Ref<GameCutscene> IntroCutscene() const { return introCutscene; }
    engine::Vec3 KestroPosition() const;
    bool IsDead() const { return health <= 0; }
    bool FinalBlowSucceed() const { return finalBlowSucceed; }
    int CurrentState() const { return sm.CurrentState(); }
    float Health() const { return health; }
    /// The hits that take a whole boss to its final blow; 0 when a hit takes nothing.
    float HitsToBeat() const;

    void Spawn();
    /// Ends the fight at once; nothing at no health.
    void ForceDeath();
    void CompleteFinalBlow(bool success);
    void Hit(const std::string& tag, bool fromTop) override;

    engine::Event<float> OnHurt;  ///< The new health.
    engine::Event<> FinalBlowStarted;
    engine::Ref<ZaptorData> data;
    engine::Ref<engine::Animator> animator;  ///< May be absent.
    engine::Ref<GameCutscene> introCutscene;
    float firstAttacksDelay = 2;
    engine::Ref<GameCutscene> failCutscene, winCutscene, superWinCutscene;
    std::vector<engine::Ref<engine::SceneObject>> centerCharacters, leftCharacters, rightCharacters;
    engine::Ref<engine::Transform> projectileSpawnPosition;
    engine::Ref<engine::SceneObject> webWrapMaterialSwapper;
    int WEBWRAP_COUNT = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void SetTrigger(const char* trigger);
    void Follow();
    void EnterIntro();
    void ExitIntro();
    void EnterIdle();
    void UpdateIdle();
    void EnterAttack();
    void UpdateAttack();
    void ExitAttack();
    void EnterHurt();
    void OnHurtAnimEnd();
    void EnterFinalBlow();
    void EnterOutro();
    void OnIntroCutsceneCompleted();
    void OnOutroCutsceneCompleted();
    void OnKestroDeath();
    void SpawnZaptorProjectile(int lane);
    static int RandomLane();
    engine::Routine PlayIntroWhenLoaded();
    engine::Routine FirstAttack();
    engine::Routine AttackDelayed(int lane, float delay);
    engine::Routine CheckKestroMiss();
    engine::Routine DropCanister();

    engine::Ref<Player::Kestro> kestro;
    engine::Vec3 wantedPos, smoothPos, wantedLookAt, smoothLookAt;
    bool introCutsceneEnded = false;
    bool hasKestroLost = false;
    float timer = 0;
    float laneWidth = 4;
    float health = 100;
    bool isSpawned = false;
    int lastKestroHealth = 0;
    bool finalBlowSucceed = false;
    float restartAttackingAt = -1;
    VYK::StateMachine sm;
    float attackEndTime = 0;
    std::array<int, 3> randomLane{-1, 0, 1};
    std::vector<engine::RoutineHandle> pendingThrows;
};

}  // namespace Kestro
