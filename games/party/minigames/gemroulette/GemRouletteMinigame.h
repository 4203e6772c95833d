#pragma once

#include <array>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/gemroulette/CannonRing.h"
#include "games/party/minigames/gemroulette/GemRouletteParams.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace QEL::GemRoulette {

class BouncyObject;
class GemRouletteMinigame;

/// A cannon on the ring, inside the template "Cannon": it turns its parent, swings while a player sits in it, and
/// fires that player's ball across the ring. Its collider is solid while loaded and a trigger while empty.
class Cannon final : public engine::Component {
public:
    static void Describe(engine::Type<Cannon>& type);

    void SetGame(GemRouletteMinigame& game);
    /// A frame of `dt` milliseconds of play.
    void GameUpdate(float dt);
    void LoadCannon(int playerId);
    void UnLoadCannon();
    /// Fires the ball of the player in it at the cannon that the swing points to; none when it points at none.
    engine::Ref<BouncyObject> GemShoot(engine::Vec3 scale);
    /// Fires a ball straight ahead.
    engine::Ref<BouncyObject> StraightShoot(engine::Vec3 scale);
    void Celebrate();
    void FindArrows();
    void SetTrigger(bool isTrigger);

    int GetInitAngle() const { return m_initAngle; }
    void SetInitAngle(int angle) { m_initAngle = angle; }
    int GetPlayerId() const { return m_playerId; }
    float CurrentEulerRotation() const { return m_curEulerRotation; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<BouncyObject> MakeBall(engine::Vec3 scale);
    /// The ball is taken in: its player sits here now.
    void TakeIn(BouncyObject& ball);
    void ShowArrow(int playerId, bool visible);

    engine::Ref<GemRouletteMinigame> m_game;
    int m_playerId = -1;
    engine::Ref<engine::MeshRenderer> m_renderer;
    std::array<engine::Ref<engine::SceneObject>, 4> m_arrows;
    int m_initAngle = 0;           ///< Resting direction, whole degrees in [0, 360).
    float m_curAngle = 0;          ///< Swing phase, radians.
    float m_curEulerRotation = 0;  ///< Degrees.
    int m_oldCannon = -1;          ///< Its target, worked out for the debug flag.
};

/// A player's ball, from the template "BouncyObject": it homes in on its target cannon, picks up gems on the way,
/// and turns back when it meets another ball.
class BouncyObject final : public engine::Component {
public:
    static constexpr float kHitSoundGap = 100;  ///< Milliseconds between two collision sounds of a ball.

    static void Describe(engine::Type<BouncyObject>& type);

    void Setup(GemRouletteMinigame& game);
    void SetPlayer(int playerId);
    void SetTargetCannon(Cannon& cannon);
    void GoToClosestCannon();
    void CollectCoin(int score, std::string_view effectName);
    void Pause(bool pause);
    /// Put at `position` and sent at `target`; or straight along `direction`.
    void Shoot(engine::Vec3 position, Cannon& target);
    void Shoot(engine::Vec3 position, engine::Vec3 direction);

    engine::Ref<Cannon> GetTargetCannon() const { return m_targetCannon; }
    int playerId() const { return m_playerId; }
    bool AwaitingDestroy() const { return m_AwaitingDestroy; }
    void MarkAwaitingDestroy() { m_AwaitingDestroy = true; }
    /// One more physics step in contact with a cannon: how many so far.
    int Stay() { return ++m_stayCounter; }
    engine::Ref<engine::Rigidbody> body() const { return m_rb; }

private:
    void OnFixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void TakeBody();

    engine::Ref<engine::Rigidbody> m_rb;
    engine::Ref<engine::MeshRenderer> m_renderer;
    bool m_AwaitingDestroy = false;
    int m_playerId = -1;
    engine::Ref<GemRouletteMinigame> m_game;
    engine::Vec3 m_dir;  ///< Last heading.
    engine::Ref<Cannon> m_targetCannon;
    engine::Vec3 m_pausedVel;
    bool m_paused = false;
    float m_timerNextHit = 0;  ///< Milliseconds.
    int m_stayCounter = 0;     ///< Physics steps in contact with cannons.
};

/// A gem of the field, in the templates "Coins" and "SpecialCoins": a ball that passes through it takes it.
class Coin final : public engine::Component {
public:
    static void Describe(engine::Type<Coin>& type);

    void PlaySpawnFx();

    int m_score = 1;
    engine::Ref<engine::ParticleSystem> m_spawnFx;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    bool m_AwaitingDestroy = false;
};

/// Twelve cannons stand round a field of gems. A loaded cannon swings, and a tap fires its player's ball at the
/// cannon across the ring that it points to; the ball takes every gem that it passes, and its player sits in the
/// cannon that it enters. New waves and special gems come as the field empties or in time; at the end of the time the
/// highest scores win.
class GemRouletteMinigame final : public BaseMinigame {
public:
    static constexpr int CannonQty = 12;
    static constexpr int CoinRows = 3;

    GemRouletteMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                        int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStart() override;
    void OnStop() override;
    void AddScore(int playerId, int score) override;

    const GemRouletteParams& params() const { return *m_paramObj; }
    engine::Ref<Cannon> GetCannonAtAngle(float rotation, float eulerRotation) const;
    engine::Ref<Cannon> GetClosestEmptyCannon(engine::Vec3 position, engine::Vec3 direction, bool check) const;
    bool PlayerIsInCannon(int playerIndex) const;
    int Score(int slot) const { return scores.at(static_cast<std::size_t>(slot)); }
    int TargetsAlive() const { return m_targetsAlive; }
    const std::vector<engine::Ref<Cannon>>& cannons() const { return m_cannonScripts; }
    engine::Ref<BouncyObject> Ball(int slot) const { return m_balls.at(static_cast<std::size_t>(slot)); }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnPlayerTap(int playerId) override;

private:
    void InitCannons();
    void InitPlayers();
    void InitCoins();
    void SpawnSpecialGems();
    void PauseElements();
    /// Winners, points and stats from the scores as they stand; again for every gem taken after the time-out.
    void ResolveWinners();
    void Celebrate();
    void Fire(int slot, std::string_view trigger);
    void SpawnGem(std::string_view name, engine::Vec3 at, bool underCoins);

    engine::Ref<GemRouletteParams> m_paramObj;
    std::vector<engine::Ref<engine::SceneObject>> m_cannons;
    std::vector<engine::Ref<Cannon>> m_cannonScripts;
    std::array<engine::Ref<BouncyObject>, kPlayers> m_balls;
    std::array<int, kPlayers> scores{};
    int m_targetsAlive = 0;
    int m_initialCoins = 0;
    float m_secondWaveTime = 0;  ///< Seconds until a new wave; 0 when none is due.
    float m_specialGemsTime = 0;
    engine::Ref<engine::Transform> coinParent;
    bool m_paused = false;
    bool minigameEnded = false;
    bool m_resultsTaken = false;  ///< Set at the time-out.
    float winTimer = 0;           ///< Seconds from the stop to the end's celebration.
};

}  // namespace QEL::GemRoulette
