#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/app/SGame.h"
#include "games/party/ai/BaseAI.h"
#include "games/party/core/CountdownSounds.h"
#include "games/party/core/MinigameHud.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Color.h"

namespace QEL {

class MinigameCamera;

/// The base of every minigame and of the board. Four slots, the first `humans` human and the others computer players;
/// the sequence countdown, play, stop, winner zoom, gem wait and finish; practice runs; pause; taps from the HUD's
/// buttons and from the computer players through one gate. The game screen owns it and steps it in milliseconds.
///
///     class TimeJumpMinigame final : public BaseMinigame {
///         void OnPlayerTap(int playerId) override { m_players[playerId].TryJump(); }
///     };
///
/// A minigame fills `winners` (and as it needs `stats`, `points`, `eliminated`), then calls `OnStop()` and
/// `StartGemTimer(startGemTimer)`.
class BaseMinigame : public Pavo::SGame {
public:
    static constexpr int AI_EASY = 0, AI_MEDIUM = 1, AI_HARD = 2;
    static constexpr int kPlayers = 4;

    BaseMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);
    ~BaseMinigame() override;

    /// The minigame that runs; may be absent.
    static BaseMinigame* instance();

    virtual void Init();
    void Update(float dt) override;
    void Free() override;
    virtual void SetupHud();
    virtual void OnStart();
    virtual void OnStop();
    virtual void AddScore(int /*playerId*/, int /*score*/) {}
    virtual void OnFinish();
    virtual void OnSinglePlayerTap() {}
    virtual void OnInitialPlayerTap(int playerId);
    virtual void OnInitialPlayerRelease(int playerId);
    virtual void EnablePlayerTap(int playerId, bool enable);
    virtual void EnablePlayersTap(bool enable);
    virtual void SetPaused(bool pause);
    virtual void SetScore(int playerId, int value);
    virtual void OnActorsOutOfZoom() {}
    /// A banner that the minigame asked its HUD for has ended.
    virtual void OnBannerEnd() {}
    /// Whether a character's throw counts, in a minigame where characters throw; none elsewhere.
    virtual std::optional<bool> ResolvePlayerThrow(int /*playerId*/) { return std::nullopt; }

    /// The HUD's countdown clip has ended.
    void FinishCountdown() { OnCountDownFinished(); }
    /// The board, which has no introduction of its own.
    virtual bool IsBoard() const { return false; }

    bool Started() const { return started; }
    bool IsPaused() const { return isPaused; }
    bool IsAnyoneEnabled() const;
    bool IsTapEnabled(int playerId) const;
    bool HasWinner() const { return !winners.empty(); }
    int GetCharacter(int player) const;
    engine::Color GetColor(int player) const;
    /// Ends play after `waitTime` seconds: the winner zoom and the finish message now, the result later.
    void StartGemTimer(float waitTime);
    /// The winners taken again after the zoom on them was asked: the camera follows them.
    void FollowWinners();
    void GiveGem();
    /// The HUD clip of a minigame; "mcGuiHud01" for an id outside 1 to 17.
    static std::string_view GetHudClipString(int minigameId);
    /// The slot that the camera zooms on for these winners: 3 stands for the group.
    static int ZoomTarget(std::span<const int> winners, int humans);

    /// Puts slot `index`'s character model under `transform`, with `scale`, and sets up its animation for the
    /// minigame. Absent when the character's bundle is not loaded.
    engine::Ref<engine::SceneObject> SetupAvatar(int index, engine::Transform& transform, engine::Vec3 scale);
    /// Once a minigame: the player markers "Arrow_P1" to "Arrow_P4" go.
    void HideArrows();
    /// The remote "Remote<slot + 1>" goes into the slot's character's hand.
    void SetRemoteController(int playerId);
    /// The child "Paddle" of `parent` goes into the slot's character's hand.
    void SetKayakPaddle(int playerId, engine::Transform& parent);
    /// The cup and arrow of a slot's marker `transform` go onto its character `parent`.
    void SetCup(int playerId, engine::Transform& transform, engine::Transform& parent);
    /// An effect that the minigame spawned: destroyed once it has played, or when play stops.
    void RegisterSceneObject(engine::SceneObject& spawned);

    // The HUD's controls that the minigames switch.
    void EnableTimer(bool value);
    /// The HUD timer shows what is gone of `total`, with `remaining` left; all of it when there is no time at all.
    void ShowTimeLeft(float remaining, float total);
    void EnableScores(bool value);
    void EnableLaps(bool /*value*/) {}
    void EnableTeams(bool value);
    void EnableWarnings(bool state);
    void TakeGem(int /*loserIndex*/) {}

    /// Appends `value` unless it is there already (or always, with `allLose`); makes the list on first use.
    static void AddToList(std::optional<std::vector<int>>& list, int value, bool allLose = false);
    void SetStats(std::span<const int> data);

    int humans() const { return m_humans; }
    const std::vector<std::unique_ptr<AI::BaseAI>>& aiInstances() const { return m_aiInstances; }
    MinigameHud* hud() const { return m_hudGame.get(); }
    engine::Ref<MinigameCamera> camera() const { return m_cam; }
    engine::Ref<engine::SceneObject> avatarOf(int slot) const {
        return slot >= 0 && slot < kPlayers ? playerAvatarObjects[static_cast<std::size_t>(slot)] : nullptr;
    }
    engine::Ref<engine::Transform> playerPosition(int slot) const {
        return slot >= 0 && slot < kPlayers ? playerPositions[static_cast<std::size_t>(slot)] : nullptr;
    }
    engine::Ref<engine::Animator> animatorOf(int slot) const {
        return slot >= 0 && slot < kPlayers ? playerAvatarAnimators[static_cast<std::size_t>(slot)] : nullptr;
    }
    /// The animator of the remote in the slot's character's hand; absent in the minigames played without one.
    engine::Ref<engine::Animator> remoteOf(int slot) const {
        return slot >= 0 && slot < kPlayers ? m_remoteControllers[static_cast<std::size_t>(slot)] : nullptr;
    }

    std::vector<int> winners;
    std::vector<int> losers;
    std::optional<std::vector<int>> eliminated;
    std::optional<std::vector<int>> stats;
    std::optional<std::vector<int>> points;
    float timerToStart = 0;   ///< Milliseconds until `OnStart`.
    float startGemTimer = 1;  ///< Seconds, from the camera.
    float m_gameTime = 0;     ///< What a timed minigame has left; 0 or less when its time ran out.

protected:
    /// The HUD clip for `Global.minigameId`.
    virtual std::string GetHudName();
    virtual std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex);
    virtual void OnTapZonesFinished();
    virtual void OnCountDownFinished();
    virtual void OnPlayerTap(int /*playerId*/) {}
    virtual void OnPlayerRelease(int /*playerId*/) {}

    void OnShowGlow(bool validate);

    Pavo::ActionManager actionMan;
    std::unique_ptr<MinigameHud> m_hudGame;
    engine::Ref<MinigameCamera> m_cam;  ///< On the scene's "Main Camera"; absent on the board.
    bool m_lookAtCamera = true;
    bool countEnded = false;
    bool started = false;
    bool isPaused = false;
    bool isReadyToRestart = false;
    std::vector<int> playerChars;  ///< By slot, the colour index.
    std::array<bool, kPlayers> tapEnabled{};
    std::array<engine::Ref<engine::Animator>, kPlayers> playerAvatarAnimators;
    std::array<engine::Ref<engine::SceneObject>, kPlayers> playerAvatarObjects;  ///< The characters' models.
    std::array<engine::Ref<engine::Transform>, kPlayers> playerPositions;        ///< The slots' marks in the scene.
    std::array<engine::Ref<engine::Animator>, kPlayers> m_remoteControllers;
    std::vector<engine::Ref<engine::SceneObject>> sceneObjs;

private:
    void PlayCountdownSounds();

    bool m_glowAlert = false;
    bool m_arrowsHidden = false;
    float m_gemTimer = 0;
    bool m_giveGem = false;
    int m_humans;
    std::vector<std::unique_ptr<AI::BaseAI>> m_aiInstances;
    CountdownSounds m_countdownSounds;
};

}  // namespace QEL
