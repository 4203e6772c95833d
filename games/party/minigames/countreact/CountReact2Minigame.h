#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/countreact/CountReact2Params.h"
#include "games/party/minigames/countreact/CountReactRules.h"
#include "platform/particles/ParticleSystem.h"

namespace QEL::CountReact {

/// One frog on the ring, inside or outside: its child "Frog" hops by the animator flag "Inside", and its
/// "Frog/Monster" cheers on the trigger "roundEnded". The minigame owns it; its object belongs to the ring.
class CountReact2Frog {
public:
    explicit CountReact2Frog(engine::SceneObject& object);

    bool Inside() const { return m_inside; }
    void GoInside(bool inside);
    void EndRound();
    void MarkStateInside() { m_oldStateInside = m_inside; }
    bool GetOldStateInside() const { return m_oldStateInside; }
    void Destroy();
    engine::Ref<engine::Transform> Transform() const;
    /// Frozen in a pause, and going on after it.
    void SetPaused(bool paused);

private:
    engine::Ref<engine::SceneObject> m_object;
    engine::Ref<engine::Animator> m_animator;     ///< Of "Frog": the flag "Inside".
    engine::Ref<engine::Animator> m_monsterAnim;  ///< Of "Frog/Monster": the trigger "roundEnded".
    bool m_inside = false;
    bool m_oldStateInside = false;
};

/// What a player's holder "PlayerAvatar<n>" shows: a burst for a right tap, another for a wrong one.
class CountReact2Avatar final : public engine::Component {
public:
    static void Describe(engine::Type<CountReact2Avatar>& type);

    void Celebrate() { Play(m_celebrateFx, "FxGood"); }
    void Cry() { Play(m_hitFx, "FxHit"); }

private:
    void Play(engine::Ref<engine::ParticleSystem>& fx, std::string_view child);

    engine::Ref<engine::ParticleSystem> m_celebrateFx, m_hitFx;  ///< Looked up on first use.
};

/// A ring of frogs of up to four colours turns; at each jump some hop in and some hop out. Each round names a colour
/// and a number, and the first player to tap while exactly that many frogs of that colour are inside scores; a wrong
/// tap locks its player out for a moment. Once a player has the points to win, the highest scores win.
class CountReact2Minigame final : public BaseMinigame {
public:
    enum class ColorOptions { BLUE, RED, GREEN, YELLOW };
    static constexpr int kMaxColors = 4;

    CountReact2Minigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                        int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStop() override;
    void SetPaused(bool pause) override;

    /// The frame of the HUD's colour swatch that shows a colour.
    static int SwatchFrame(ColorOptions color);

    const CountReactTuning& tuning() const { return m_tuning; }
    int TargetFrogs() const { return m_targetFrogs; }
    ColorOptions TargetColor() const { return m_targetColor; }
    /// A jump happened in this frame; the bots look at the count then.
    bool CountJustChanged() const { return m_countJustChanged; }
    /// Target-coloured frogs inside now.
    int FrogsInside() const;
    int GetRound() const { return m_roundNumber; }
    bool InTransition() const { return m_isInTransition; }
    bool Holding() const { return m_round.Holding(); }
    int Score(int slot) const { return m_round.scores().at(static_cast<std::size_t>(slot)); }
    std::size_t FrogCount() const { return m_validFrogs.size() + m_otherFrogs.size(); }
    /// The colours of the frogs on the ring, target colour first.
    std::vector<int> FrogColours() const { return m_frogColours; }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;

private:
    void InitPlayers();
    void SetupFrogs();
    void CreateFrogs(int targetFrogs, int total, int target);
    void NextJump();
    void OnPreJumpFrogs();
    void ValidFrogJump(int swap, int diff);
    void OtherFrogJump(int swap, int diff);
    void OnPostJumpFrogs();
    void StopFrogs();
    void EndGame();
    void ClearFrogs();
    /// The first thing that the ring needs and the content lacks ("Frogs" or a frog template), or "".
    std::string MissingFrogContent() const;
    void Fire(int slot, std::string_view trigger);
    /// Sends a random frog of `frogs` that is `inside` (or not) the other way; none if there is no such frog.
    void Flip(std::vector<std::unique_ptr<CountReact2Frog>>& frogs, bool inside);

    CountReactTuning m_tuning;                    ///< Read from "Params" at set-up.
    engine::Ref<engine::Transform> m_frogCenter;  ///< "Frogs": every frog is its child.
    /// "JumpFrog1" to "JumpFrog4" from the minigame's assets, by colour number − 1.
    std::array<engine::Ref<engine::SceneObject>, kMaxColors> m_frogTemplates;
    std::array<engine::Ref<CountReact2Avatar>, kPlayers> m_playerAvatars;
    std::vector<std::unique_ptr<CountReact2Frog>> m_validFrogs, m_otherFrogs;
    std::vector<int> m_frogColours;
    std::vector<int> m_steps;  ///< The planned inside-counts of the coming jumps.
    JumpCycle m_jumpCycle;
    CountReactRound m_round{m_tuning};
    int m_targetFrogs = 1;
    ColorOptions m_targetColor = ColorOptions::BLUE;
    bool m_countJustChanged = false;
    int m_roundNumber = 0;
    float m_timerForNextJump = std::numeric_limits<float>::max();
    float m_carouselRotation = 0;  ///< Degrees.
    bool m_isInTransition = false;
};

}  // namespace QEL::CountReact
