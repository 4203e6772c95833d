#pragma once

#include <string>
#include <string_view>

#include "platform/core/math/Vec.h"

namespace QEL {

/// What a minigame asks of its HUD. The HUD of each minigame answers some requests in its own way; those that return
/// a bool say whether it did, so that the minigame does the rest.
class MinigameHud {
public:
    virtual ~MinigameHud() = default;

    virtual void Show(bool visible) = 0;
    virtual void Update(float dt) = 0;
    virtual bool EnableScores(bool value) = 0;
    virtual bool SetScore(int playerId, int value) = 0;
    /// The plain score text of a slot, for a minigame whose HUD has no form of its own for it.
    virtual void ShowScoreText(int playerId, int value) = 0;
    virtual void EnablePlayerButton(int playerId, bool enable) = 0;
    virtual void ShowMinigameStartMessage(int minigameId) = 0;
    virtual void StartMsgFinishGame(bool timeOut) = 0;
    /// The banners between rounds, over the game screen; each one's end calls the minigame's `OnBannerEnd`. The round
    /// banner gives round `rounds`; the bakery's is the same banner for its own rounds; the find banner has no text.
    virtual void ShowRoundsBanner(int rounds) = 0;
    virtual void ShowBakeryDashRoundsBanner(int rounds) = 0;
    virtual void ShowFindBanner() = 0;
    /// Count-and-react's round: the number to count and the colour swatch's frame stay on the HUD, and a banner
    /// shows them with the round's number.
    virtual void SetTargetCountReact(int toadsToWin, int colorIdx, int round) = 0;
    /// The toad-counting game's objective: how many toads of which colour, as the HUD's popup, until it is hidden.
    virtual void ShowCountReactObjective(int toadsToWin, int colorIdx) = 0;
    virtual void HideCountReactObjective() = 0;
    /// Fishing's floating label over `position`: the gems that player `index` won (`win`) or lost.
    virtual void ShowFishingScore(engine::Vec3 position, int index, int score, bool win) = 0;
    /// The same label over a balloon machine or a baker: a little higher, and a little to the right.
    virtual void ShowBalloonScore(engine::Vec3 position, int index, int score, bool win) = 0;
    /// That label follows the machine's station as it turns.
    virtual void UpdateBalloonScore(engine::Vec3 position, int index) = 0;
    /// The balloons' icons of a player: icon `index` (from 1) shows that balloon let go, or burst.
    virtual void SetBalloonValue(int playerId, int index, bool exploded) = 0;
    /// The dive's label over swimmer `index` at `position` (humans only), their removal, and the goal's clip.
    virtual void SetDivePlayersLabels(int index, engine::Vec3 position) = 0;
    virtual void HideDivePlayersLabels() = 0;
    virtual void SetDiveGoalTimer(float ratio) = 0;
    /// The kayak race's tap icon over a human's kayak (`phase` a countdown number, "Star", or empty to hide), its place
    /// over the kayak, and each kayak's way to the goal.
    virtual void ShowKayakPlayerTapIcon(int index, const std::string& phase, bool show) = 0;
    virtual void UpdateTapAlertPosition(int index, engine::Vec3 position) = 0;
    virtual void SetPlayerGoalDistance(int playerId, float ratio) = 0;
    /// A team's progress control, the `team`-th "mcGuiTeam<digit>", stops at `ratio` (0 to 1) of its frames.
    virtual void SetTeamProgress(int team, float ratio) = 0;
    /// The obstacle course's minimap: each runner's way along the course, and the course itself.
    virtual void ObstacleShowMinimap(bool show) = 0;
    /// The timer clip stops at `elapsed` (0 to 1) of its frames.
    virtual void SetTimer(float elapsed) = 0;
    /// The timer and each team's progress stand still on their first frames, until a game moves them.
    virtual void HoldGauges() = 0;
    /// The effect `fx` plays under the control `control`, as a warning to that player.
    virtual void CreateFx(std::string_view control, const std::string& fx) = 0;
    virtual void OnShowAlertGlow(bool validate) = 0;
    /// Player `number` (slot + 1) bounces: a winner.
    virtual void OnApplyBounce(int number) = 0;
    virtual void ShowMsgWinner() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void ShowControl(std::string_view name, bool visible) = 0;
    /// The label `name` reads the text "STR_REP_NUMBER" with its "N" replaced by `value`.
    virtual void SetNumberText(std::string_view name, const std::string& value) = 0;

    // The countdown clip; a HUD without one (the board's) starts play at once.
    virtual bool HasCountdown() const = 0;
    /// Plays it from its first frame; its end calls the minigame's `OnCountDownFinished`.
    virtual void PlayCountdown() = 0;
    /// Stands it on its first frame, with no end call.
    virtual void StopCountdown() = 0;
    virtual int CountdownFrame() const = 0;
    /// The ready message that opens the countdown, over the buttons of the `humans` humans; its `hold` form tells the
    /// players of the games played by holding the button.
    virtual void ShowReadyMessage(bool hold, int humans) = 0;
    virtual bool HasTimer() const = 0;
};

}  // namespace QEL
