#pragma once

#include <array>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/fishing/FishingParams.h"
#include "games/party/minigames/fishing/FishingTaps.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"

namespace QEL::Fishing {

class FishingMinigame;

/// A player's rod, "Rod0<n>": its boat follows the avatar, and its animators show the bite, the catch and the loss.
class FishingPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<FishingPlayer>& type);

    void Setup(FishingMinigame& game, int slot, engine::Ref<engine::Animator> avatar,
               engine::Ref<engine::Animator> rod);
    void BiteReels(CatchType catchType);
    /// The bite is over: a player who spoiled the round and took nothing shows the loss.
    void ReleaseReels(bool spoiled, bool caught);
    void Celebrate();
    void WrongTap();
    void StartedCooldown() { m_isInCooldown = true; }
    void FinishedCooldown() { m_isInCooldown = false; }
    void Fire(std::string_view trigger);
    void Flag(std::string_view flag, bool value);

    bool Biting() const { return m_isBiting; }
    int playerId = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<FishingMinigame> m_game;
    engine::Ref<engine::ParticleSystem> m_winFx, m_wrongTapFx;
    engine::Ref<engine::Transform> m_boat;
    bool m_isBiting = false;
    bool m_isInCooldown = false;
    engine::Ref<engine::Animator> m_animator, m_rodAnimator;
};

/// The fish shown when a round ends, from the assets "NormalFish", "BigFish" and "FakeFish".
class FishingFish final : public engine::Component {
public:
    static constexpr float kOnScreen = 0.9f;  ///< Seconds.

    static void Describe(engine::Type<FishingFish>& type);

    void CatchFish();
    void HideFish();
    void SetTrigger(std::string name) { m_triggerName = std::move(name); }
    /// A frame of `dt` milliseconds: a fish on show goes once its time is up.
    void FishUpdate(float dt);
    bool Hidden() const { return m_isHidden; }

private:
    void OnCreate() override;

    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::MeshRenderer> m_meshRenderer;
    engine::Ref<engine::ParticleSystem> m_fxDouble, m_fxFishOut, m_fxFakeOut;
    engine::Ref<engine::SceneObject> m_trail;
    std::string m_triggerName;
    bool m_isHidden = true;
    float m_timer = 0;
};

/// A fish's shadow that swims in during the hint, from one of two starts to the target.
class FishingSilhouette final : public engine::Component {
public:
    static void Describe(engine::Type<FishingSilhouette>& type);

    void Activate(bool active);
    void CheckTarget();
    void Move(float dt);
    bool Active() const { return m_active; }

    float biteTime = 1;  ///< Seconds that the rods bite for this kind of fish.

private:
    void OnCreate() override;

    engine::Ref<engine::SceneObject> m_body;
    engine::Ref<engine::Transform> m_posA, m_posB;
    float m_targetX = 0, m_targetZ = 0;
    bool m_returning = false;
    float m_startX = 0, m_startZ = 0;
    float m_pointX = 0, m_pointZ = 0;
    bool m_active = false, m_moving = false;
};

/// What a fish's animation calls when it has dived: the fish's mesh goes.
class FishingFishAnimHandler final : public engine::Component {
public:
    static void Describe(engine::Type<FishingFishAnimHandler>& type);

    void HideFish();
};

/// Four players fish from boats. In each round a fish's shadow swims in, then every rod bites, and the first to tap
/// in the bite takes the fish; a fake costs its first taker a point, and a tap out of time a short lock-out. When the
/// time is up and the round is over, the highest scores win.
class FishingMinigame final : public BaseMinigame {
public:
    FishingMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStart() override;
    void OnStop() override;

    const FishingParams& params() const { return *m_paramObj; }
    FishingPhase phase() const { return m_phase; }
    CatchType catchType() const { return m_taps.catchType(); }
    bool Biting(int playerId) const;
    bool IsFake() const { return m_taps.catchType() == CatchType::FakeOut; }
    bool FishTaken() const { return m_taps.FishTaken(); }
    int Score(int slot) const { return m_taps.scores().at(static_cast<std::size_t>(slot)); }
    bool Spoiled(int slot) const { return m_taps.Spoiled(slot); }
    bool LockedOut(int slot) const { return m_taps.LockedOut(slot); }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;

private:
    void InitPlayers();
    void InitFish();
    void CheckFishingPhase(float dt);
    void ShowHint();
    void BiteReels();
    void ReleaseReels();
    void StopFishing();
    float NextWait() const;
    engine::Ref<FishingPlayer> Player(int slot) const { return m_players.at(static_cast<std::size_t>(slot)); }

    engine::Ref<FishingParams> m_paramObj;
    FishingTuning m_tuning;
    FishingTaps m_taps{m_tuning};
    engine::Ref<engine::ParticleSystem> m_fishFx, m_fakeFx;
    float m_timer = 0;
    std::array<engine::Ref<FishingPlayer>, kPlayers> m_players;
    std::array<engine::Ref<FishingFish>, 3> m_fishes;
    std::array<engine::Ref<FishingSilhouette>, 3> m_silhouette;
    FishingPhase m_phase = FishingPhase::None;
    CatchType m_shown = CatchType::None;  ///< The kind of this round's fish.
    bool m_gameStopped = false;
};

}  // namespace QEL::Fishing
