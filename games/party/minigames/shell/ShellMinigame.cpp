/*
 * Runs a shell game in rounds: tokens are shown on the table, covered by shells, shuffled, and
 * then each player points an arrow at a shell. A phase and a countdown drive it: Update counts the
 * wait down, CheckPhase runs the handler of the current phase, and the handler sets the next phase
 * and wait through Next. Shells and picks are stepped apart from that countdown, each frame, while
 * their flag or phase asks for it. Bots play through taps like the humans, from a plan made once
 * the shuffling is over. Shells, tokens and avatars may be null where the scene lacks them, so the
 * loops test for that.
 */
#include "games/party/minigames/shell/ShellMinigame.h"

#include <algorithm>
#include <limits>
#include <string>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/ai/BaseAI.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Shell {
namespace {

constexpr float kShellUp = 10;        // Height of a lifted shell over the table.
constexpr float kRecheck = 0.01f;     // Seconds before a phase looks again at what it waits for.
constexpr float kSwapRecheck = 0.1f;  // ...while shells swap.

// Indices are signed in the game's code and unsigned in the arrays. A negative one would turn into
// a huge index, so callers clamp or test first where -1 can occur.
std::size_t At(int index) { return static_cast<std::size_t>(index); }

void Fire(engine::Ref<engine::Animator> animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

/// A bot steps its arrow a planned number of times, at drawn intervals, and never holds: its pick is where the
/// arrow stands when the time runs out.
class ShellBehavior final : public AI::AIBehavior {
public:
    ShellBehavior(ShellMinigame& minigame, AI::BaseAI& ai) : AIBehavior(minigame, ai), m_game(minigame) {}

    bool ReadyToStart(float) override {
        // Comparing the rounds lets a bot plan once a round: after OnStart the two are equal until
        // the next round begins. The initial -1 matches no round, so the first one counts as new.
        return m_game.phase() == ShellPhases::WaitingPick && !m_game.Confirmed(m_ai.PlayerIndex) &&
               m_plannedRound != m_game.round();
    }
    void OnStart() override {
        m_plannedRound = m_game.round();
        m_tapsLeft = m_game.BotPlan(m_ai.PlayerIndex).taps;
    }
    // Returns true once the taps are used up, the bot's pick is confirmed or the picking is over.
    // `dt` is in milliseconds, m_time in seconds.
    bool Update(float dt) override {
        if (m_game.phase() != ShellPhases::WaitingPick || m_game.Confirmed(m_ai.PlayerIndex)) return true;
        m_time -= dt / 1000;
        if (m_time > 0 || m_tapsLeft <= 0) return m_tapsLeft <= 0;
        // The release follows the tap within the same frame, so the hold has no time to run down
        // in StepPicks and confirm the pick; the arrow moves one place instead.
        m_ai.Tap();
        m_ai.Release();
        if (--m_tapsLeft > 0) m_time = NextShellTapWait(m_tapsLeft, Pavo::Common::Random());
        return m_tapsLeft <= 0;
    }

private:
    ShellMinigame& m_game;
    double m_time = 0;  ///< Seconds to the next tap.
    int m_tapsLeft = 0;
    int m_plannedRound = -1;
};

class ShellAI final : public AI::BaseAI {
public:
    ShellAI(ShellMinigame& minigame, int slot) : BaseAI(minigame, slot), m_game(minigame) {}
    void CreateBehaviors() override { behaviors.push_back(std::make_unique<ShellBehavior>(m_game, *this)); }

private:
    ShellMinigame& m_game;
};

}  // namespace

ShellMinigame::ShellMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                             int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

// The order matters: the shells hang on m_elements, and InitTokens writes each token's owner into
// shells that InitShells must have made. The round is zeroed first because both choose between
// first-time and later-round work by it.
void ShellMinigame::Init() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params"))
        m_paramObj = params->GetComponent<ShellParams>();
    if (!m_paramObj) {
        Pavo::AppLog::Warn("ShellMinigame: the scene has no \"Params\"; the defaults apply");
        m_paramObj = engine::SceneObject::Create("Params").AddComponent<ShellParams>();
    }
    m_currentRound = 0;
    BaseMinigame::Init();
    m_elements = engine::SceneObject::Find("Elements");
    if (!m_elements) m_elements = engine::SceneObject::Create("Elements");
    InitPlayers();
    InitShells();
    InitTokens();
    InitValues();
    for (int slot = 0; slot < kPlayers; ++slot) SetScore(slot, 0);
}

void ShellMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<engine::SceneObject> stand = engine::SceneObject::Find("Player" + std::to_string(slot + 1));
        if (!stand) continue;
        ShellAvatar& avatar = stand->AddComponent<ShellAvatar>();
        avatar.Init(slot, *this);
        m_avatars[At(slot)] = avatar;
    }
}

// Each round gets new shells, lifted above the table; those of the round before are destroyed
// first. Without the prefab the entries stay null and the phases run on without shells.
void ShellMinigame::InitShells() {
    if (m_currentRound > 0) {
        for (const engine::Ref<ShellElement>& shell : m_shells)
            if (shell) engine::Destroy(shell->object());
    }
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_SCENE, "ShellElement");
    if (!prefab) Pavo::AppLog::Warn("ShellMinigame: no \"ShellElement\" to make the shells of");
    for (int index = 0; index < kTablePositions; ++index) {
        m_shells[At(index)] = nullptr;
        if (!prefab) continue;
        engine::SceneObject& made = engine::Clone(*prefab, m_elements->transform());
        made.SetName("ShellElement_" + std::to_string(index));
        // TablePosition includes the x of m_elements, while a child's local position is relative
        // to it, so that x is taken off again.
        made.transform().SetLocalPosition({TablePosition(index).x - m_elements->transform().position().x, kShellUp, 0});
        engine::Ref<ShellElement> shell = made.GetComponent<ShellElement>();
        m_shells[At(index)] = shell ? shell : made.AddComponent<ShellElement>();
    }
}

// Tokens are cloned in the first round only; later rounds hide and reuse them. Each round then
// deals them anew, one to a shell.
void ShellMinigame::InitTokens() {
    const engine::Ref<engine::SceneObject> tokens = engine::SceneObject::Find("Tokens");
    if (m_currentRound == 0) {
        const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_SCENE, "ShellToken");
        if (!prefab || !tokens) Pavo::AppLog::Warn("ShellMinigame: no \"ShellToken\" or \"Tokens\" for the tokens");
        for (int slot = 0; slot < kPlayers && prefab && tokens; ++slot) {
            engine::SceneObject& made = engine::Clone(*prefab, tokens->transform());
            engine::Ref<ShellToken> token = made.GetComponent<ShellToken>();
            if (!token) token = made.AddComponent<ShellToken>();
            token->SetCharacter(slot, Global::Shared().avatar.at(At(slot)));
            m_tokens[At(slot)] = token;
        }
    } else {
        for (const engine::Ref<ShellToken>& token : m_tokens)
            if (token) token->Show(false);
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_SHELL_CHAR_DISAPPEAR);
    }
    // Drawing from a shrinking list gives each token a shell of its own: if slot 0 draws 2, slot 1
    // chooses among 0, 1 and 3. The list has four entries, so kPlayers must not exceed four.
    std::vector<int> free{0, 1, 2, 3};
    for (int slot = 0; slot < kPlayers; ++slot) {
        const auto pick = free.begin() + Pavo::Common::RandomInt(0, static_cast<int>(free.size()) - 1);
        const int shell = *pick;
        free.erase(pick);
        // The link is kept on both sides: the shell knows its owner for scoring, the token knows
        // its shell for the swaps and the bots. Swaps move the shell objects but not their order
        // in m_shells, so the index stays right for the whole round.
        if (const engine::Ref<ShellElement> element = m_shells[At(shell)]) element->tokenId = slot;
        const engine::Ref<ShellToken> token = m_tokens[At(slot)];
        if (!token) continue;
        token->shellIndex = shell;
        const float x = TablePosition(shell).x - m_elements->transform().position().x;
        token->transform().SetLocalPosition({x, token->posOnTable.y, token->posOnTable.z});
    }
    m_showingToken = 0;
}

void ShellMinigame::InitValues() {
    // Drawn once a round, so all swaps of a round turn the same way.
    m_clockwise = Pavo::Common::Random() > 0.5f;
    m_tapTimers.fill(0);
    m_confirmedShell.fill(false);
}

std::unique_ptr<AI::BaseAI> ShellMinigame::CreateAi(int playerIndex) {
    // Without an "AI" object that has a child, m_aiParams stays as it was, and SelectWinnerShell
    // uses default tuning while it is null.
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0)
        m_aiParams = ai->transform().Child(0).object().GetComponent<ShellAIParams>();
    return std::make_unique<ShellAI>(*this, playerIndex);
}

void ShellMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableScores(true);
}

void ShellMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    m_phase = ShellPhases::ShowToken;
    CheckPhase();
}

// `dt` comes in milliseconds; the timers below run in seconds. Shells move before the phase is
// checked, so a handler that waits for them sees this frame's positions.
void ShellMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused || !started) return;
    const float s = dt / 1000;
    if (m_phase == ShellPhases::WaitingPick) StepPicks(s);
    if (m_stepShells) StepShells(s);
    // Zero means that no wait is running, so the phase stands still until something else calls
    // CheckPhase.
    if (m_phaseTimer <= 0) return;
    m_phaseTimer -= s;
    if (m_phaseTimer > 0) return;
    m_phaseTimer = 0;
    CheckPhase();
}

// The wait must be above zero: Update skips a timer at or below zero, and the phase would not be
// entered by itself.
void ShellMinigame::Next(ShellPhases phase, float wait) {
    m_phase = phase;
    m_phaseTimer = wait;
}

// A handler runs once for each wait that ends. To wait longer it must name its own phase again
// through Next, as HideTokens and Shuffle do.
void ShellMinigame::CheckPhase() {
    if (!started) return;
    switch (m_phase) {
        case ShellPhases::ShowToken: ShowNextToken(); break;
        case ShellPhases::SetToken: SetNextToken(); break;
        case ShellPhases::HideToken: HideTokens(); break;
        case ShellPhases::StartShuffling: StartShuffling(); break;
        case ShellPhases::SetPositions:
            // The count is tested only after the swap, in Shuffle, so a round has at least one.
            // From 3 it goes to 2, 1 and 0, which makes three swaps.
            --m_shufflingTimesLeft;
            SetMovePositions();
            Next(ShellPhases::Shuffling, kSwapRecheck);
            break;
        case ShellPhases::Shuffling: Shuffle(); break;
        case ShellPhases::StopShuffling: StopShuffling(); break;
        case ShellPhases::WaitingPick: OpenPicks(); break;
        case ShellPhases::ShowResult: ShowResult(); break;
        case ShellPhases::EvaluatingSelection: EvaluateSelection(); break;
        case ShellPhases::CleanTable: CleanTable(); break;
    }
}

void ShellMinigame::ShowNextToken() {
    // The character leaves its stand only in the first round, as its token is about to appear; it
    // comes back after the last one.
    if (m_currentRound == 0) {
        if (const engine::Ref<ShellAvatar> stand = m_avatars[At(m_showingToken)]) stand->ShowCharacter(false);
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_SHELL_CHAR_DISAPPEAR);
    }
    Next(ShellPhases::SetToken, params().waitTimeTokenOnAir);
    // m_countDownOver is false only until the round's first token is set, so the banner shows once
    // a round. The round counts from 0, so 1 shows as 2.
    if (m_currentRound >= 1 && !m_countDownOver && m_hudGame) m_hudGame->ShowRoundsBanner(m_currentRound + 1);
}

void ShellMinigame::SetNextToken() {
    if (const engine::Ref<ShellToken> token = m_tokens[At(m_showingToken)]) token->Show(true);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_SHELL_CHAR_APPEAR);
    ++m_showingToken;
    // ShowToken and SetToken alternate, one pair for each slot, until the last token is on the
    // table.
    Next(m_showingToken < kPlayers ? ShellPhases::ShowToken : ShellPhases::HideToken, params().waitTimeTokenOnTable);
    m_countDownOver = true;
    m_showToken = false;
}

void ShellMinigame::HideTokens() {
    m_stepShells = true;
    // m_showToken makes the lowering start once, though this handler runs again every kRecheck
    // until the shells are down. It stays true through the shuffling, and ShowResult uses it the
    // same way to raise them once.
    if (!std::exchange(m_showToken, true)) {
        for (const engine::Ref<ShellElement>& shell : m_shells)
            if (shell && !shell->InTransition()) shell->StartLift(0);
    }
    if (!AllShells(&ShellElement::IsDown)) {
        Next(ShellPhases::HideToken, kRecheck);
        return;
    }
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_SHELL_CHAR_COVER);
    // The tokens vanish only when all shells are down, so nobody sees them go. They stay hidden
    // during the swaps and are moved under their shells when the picking ends.
    for (const engine::Ref<ShellToken>& token : m_tokens)
        if (token) token->Show(false);
    m_stepShells = false;
    Next(ShellPhases::StartShuffling, params().waitTimeBeforeShufflingStart);
}

void ShellMinigame::StartShuffling() {
    m_shufflingTimesLeft = ShellParams::ForRound(params().timesShuffling, m_currentRound);
    Next(ShellPhases::SetPositions, kRecheck);
}

// Chooses two shells and sends each to the other's place. The last choices go into the next ones,
// so both are stored before anything can return early.
void ShellMinigame::SetMovePositions() {
    std::array<int, kPlayers> tokenShell{};
    for (int slot = 0; slot < kPlayers; ++slot) tokenShell[At(slot)] = TokenShell(slot);
    const int first =
        FirstShellToSwap(humans(), m_lastSelectedFirst, tokenShell, Pavo::Common::RandomInt(0, kTablePositions - 1));
    m_lastSelectedFirst = first;
    std::array<double, kTablePositions> draws{};
    for (double& draw : draws) draw = Pavo::Common::Random();
    const std::vector<int> candidates = SecondShellCandidates(first, m_lastSelectedSecond, draws);
    const int second = candidates.at(At(Pavo::Common::RandomInt(0, static_cast<int>(candidates.size()) - 1)));
    m_lastSelectedSecond = second;

    std::array<int, 2> pair{first, second};
    if (Pavo::Common::Random() < 0.5f) std::swap(pair[0], pair[1]);
    const engine::Ref<ShellElement> a = m_shells[At(pair[0])];
    const engine::Ref<ShellElement> b = m_shells[At(pair[1])];
    // With a shell missing nothing moves; Shuffle then finds no shell in motion and goes on with
    // the count.
    if (!a || !b) return;
    const float sign = m_clockwise ? -1.f : 1.f;
    const float speed = ShellParams::ForRound(params().shufflingSpeed, m_currentRound);
    // Both places are read before either shell starts, so the second target does not depend on
    // what the first StartMoving does.
    const engine::Vec3 atA = a->transform().localPosition();
    const engine::Vec3 atB = b->transform().localPosition();
    a->StartMoving(atB, sign, speed);
    b->StartMoving(atA, sign, speed);
    Pavo::AppSounds::PlaySound(Pavo::Common::Random() < 0.5f ? SoundDemo::HANDLE_SND_SHELL_SWAP1
                                                             : SoundDemo::HANDLE_SND_SHELL_SWAP2);
}

// Shells are stepped only from the first call on, kSwapRecheck after the swap was set up. Each
// later call looks whether both have arrived.
void ShellMinigame::Shuffle() {
    m_stepShells = true;
    const bool moving = std::ranges::any_of(
        m_shells, [](const engine::Ref<ShellElement>& shell) { return shell && shell->IsMoving(); });
    if (moving) {
        Next(ShellPhases::Shuffling, kSwapRecheck);
        return;
    }
    m_stepShells = false;
    if (m_shufflingTimesLeft > 0) {
        Next(ShellPhases::SetPositions, kRecheck);
        return;
    }
    // No wait runs: the end of the find banner opens the picking.
    m_phase = ShellPhases::StopShuffling;
    if (m_hudGame) {
        m_hudGame->ShowFindBanner();
    } else {
        CheckPhase();
    }
}

// Resets the arrows to the first place and starts two clocks: m_phaseTimer until OpenPicks and
// m_selectTimer for the picking. The second runs from here, so with a selectTime of 6 and a
// waitTimeBeforeRound of 1, about 5 seconds are left once taps count.
void ShellMinigame::StopShuffling() {
    m_phase = ShellPhases::WaitingPick;
    for (const engine::Ref<ShellAvatar>& avatar : m_avatars)
        if (avatar) avatar->PointAt(0, TablePosition(0));
    m_phaseTimer = params().waitTimeBeforeRound;
    m_selectTimer = params().selectTime;
    SelectWinnerShell();
}

void ShellMinigame::SelectWinnerShell() {
    // The bots aim at where their tokens are now, after the swaps, so that their chance of aiming right holds.
    const ShellAITuning tuning = m_aiParams ? m_aiParams->tuning : ShellAITuning{};
    for (int slot = humans(); slot < kPlayers; ++slot) {
        // A slot without a token falls back to its own number, and the clamp keeps the index on
        // the table.
        const engine::Ref<ShellElement> shell = m_shells[At(std::clamp(TokenShell(slot), 0, kTablePositions - 1))];
        const float x = shell ? shell->transform().position().x - m_elements->transform().position().x : 0.f;
        m_botPlans[At(slot)] =
            PlanShellBot(tuning, TablePositionAt(x), Pavo::Common::Random(), Pavo::Common::RandomInt(0, 2),
                         Pavo::Common::RandomInt(tuning.minCycles, tuning.maxCycles));
    }
}

void ShellMinigame::OpenPicks() {
    // The phase stays WaitingPick, so this handler runs again when roundTime ends; the flag turns
    // that call into nothing. StepPicks is what closes the picking.
    if (std::exchange(m_isWaiting, true)) return;
    m_phaseTimer = params().roundTime;
    EnableTimer(true);
    for (const engine::Ref<ShellAvatar>& avatar : m_avatars)
        if (avatar) avatar->ShowArrow(true);
}

// Ends the picking when the time is up or everyone has confirmed. A hold timer above zero means a
// press in progress: reaching zero here confirms the pick, while a release before that clears it
// and steps the arrow. With a tapTime of 0.5, letting go after 0.2 seconds moves the arrow and
// holding for 0.5 confirms.
void ShellMinigame::StepPicks(float s) {
    if (m_selectTimer > 0) {
        m_selectTimer = std::max(0.f, m_selectTimer - s);
        ShowTimeLeft(m_selectTimer, params().selectTime);
    }
    for (int slot = 0; slot < kPlayers; ++slot) {
        float& hold = m_tapTimers[At(slot)];
        if (hold <= 0) continue;
        hold -= s;
        if (hold > 0) continue;
        hold = 0;
        m_confirmedShell[At(slot)] = true;
    }
    const bool allConfirmed = std::ranges::all_of(m_confirmedShell, [](bool confirmed) { return confirmed; });
    if (!allConfirmed && m_selectTimer > 0) return;
    for (const engine::Ref<ShellElement>& shell : m_shells) {
        // A negative tokenId marks a shell with no token under it.
        if (!shell || shell->tokenId < 0) continue;
        const engine::Ref<ShellToken> token = m_tokens[At(std::clamp(shell->tokenId, 0, kPlayers - 1))];
        if (!token) continue;
        // The shells have been swapped since the tokens were hidden, so each token takes the
        // present x of its shell before it is shown again, ready for the shells to rise.
        token->transform().SetLocalPosition(
            {shell->transform().localPosition().x, token->posOnTable.y, token->posOnTable.z});
        token->Show(true);
    }
    // Closes the taps and lets OpenPicks work in the next round. Next also replaces whatever is
    // left of roundTime.
    m_isWaiting = false;
    Next(ShellPhases::ShowResult, params().waitTimeBeforeResults);
}

void ShellMinigame::OnPlayerTap(int playerId) {
    // Ignored while picks are closed, after a confirmation and during a running hold, so a
    // repeated tap cannot restart the hold.
    if (!m_isWaiting || m_confirmedShell.at(At(playerId)) || m_tapTimers.at(At(playerId)) > 0) return;
    // The sound is for human slots only: 0, and 1 when more than one human plays.
    if (playerId == 0 || (humans() > 1 && playerId == 1))
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_SHELL_SELECT);
    m_tapTimers[At(playerId)] = params().tapTime;
}

void ShellMinigame::OnPlayerRelease(int playerId) {
    if (!m_isWaiting || m_confirmedShell.at(At(playerId))) return;
    float& hold = m_tapTimers.at(At(playerId));
    // Zero means that no press is pending, for instance when it began before the picks opened.
    if (hold <= 0) return;
    hold = 0;
    const engine::Ref<ShellAvatar> avatar = m_avatars[At(playerId)];
    if (!avatar) return;
    // Wraps round: from the last place the arrow goes back to the first.
    const int next = (avatar->currentIndex + 1) % kTablePositions;
    avatar->PointAt(next, TablePosition(next));
}

void ShellMinigame::ShowResult() {
    m_stepShells = true;
    if (std::exchange(m_showToken, false)) {
        for (const engine::Ref<ShellElement>& shell : m_shells)
            if (shell && !shell->InTransition()) shell->StartLift(kShellUp);
    }
    // Waits until no shell is down any more, not until all are fully up. m_stepShells stays true,
    // so they can go on rising during the next phase.
    if (std::ranges::any_of(m_shells,
                            [](const engine::Ref<ShellElement>& shell) { return shell && shell->IsDown(); })) {
        Next(ShellPhases::ShowResult, kRecheck);
        return;
    }
    const float drop = m_elements->transform().position().y;
    for (const engine::Ref<ShellElement>& shell : m_shells)
        if (shell) shell->PlayGood(drop);
    Next(ShellPhases::EvaluatingSelection, params().waitTimeBeforeEvaluation);
}

// Gives a point to each player whose arrow is at the shell with their own token, then either
// clears the table for another round or closes the game.
void ShellMinigame::EvaluateSelection() {
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_SHELL_CONFIRM);
    std::array<float, kTablePositions> shellX{};
    for (int index = 0; index < kTablePositions; ++index) {
        const engine::Ref<ShellElement> shell = m_shells[At(index)];
        // A missing shell is put at infinity, out of reach of any arrow. PickedShell must not
        // return such a place, since the picked shell is used below without a null test.
        shellX[At(index)] = shell ? shell->transform().position().x : std::numeric_limits<float>::infinity();
    }
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<ShellAvatar> avatar = m_avatars[At(slot)];
        const int picked = avatar ? PickedShell(shellX, avatar->ArrowX()) : -1;
        if (picked >= 0 && m_shells[At(picked)]->tokenId == slot) {
            avatar->PlayGood();
            if (const engine::Ref<ShellToken> token = m_tokens[At(slot)]) token->PlayWin();
            ++m_scores[At(slot)];
        }
        SetScore(slot, m_scores[At(slot)]);
    }
    EnableTimer(false);
    // Rounds count from 0: with a totalRounds of 3, rounds 0 and 1 lead to CleanTable and round 2
    // ends the game.
    if (m_currentRound < params().totalRounds - 1) {
        Next(ShellPhases::CleanTable, params().waitTimeBeforeCleaningTable);
        return;
    }
    // Everyone who reaches the best score wins: 2, 1, 2, 0 makes slots 0 and 2 winners, and if
    // nobody scored all of them win.
    const int best = *std::ranges::max_element(m_scores);
    for (int slot = 0; slot < kPlayers; ++slot) {
        if (const engine::Ref<ShellToken> token = m_tokens[At(slot)]) token->Show(false);
        if (const engine::Ref<ShellAvatar> avatar = m_avatars[At(slot)]) {
            avatar->ShowArrow(false);
            avatar->ShowCharacter(true);
        }
        const int score = m_scores[At(slot)];
        Fire(animatorOf(slot), score == best ? "win" : "lose");
        AddToList(points, score);
        if (score == best) winners.push_back(slot);
    }
    SetStats(m_scores);
    OnStop();
    StartGemTimer(startGemTimer);
}

void ShellMinigame::CleanTable() {
    // Must come before the Init calls, which take a round above 0 as the sign to destroy the old
    // shells and to reuse the tokens.
    ++m_currentRound;
    for (const engine::Ref<ShellAvatar>& avatar : m_avatars)
        if (avatar) avatar->ShowArrow(false);
    m_countDownOver = false;
    InitShells();
    InitTokens();
    InitValues();
    Next(ShellPhases::ShowToken, params().waitTimeBeforeNewRound);
}

void ShellMinigame::StepShells(float s) {
    for (const engine::Ref<ShellElement>& shell : m_shells)
        if (shell) shell->Step(s);
}

// A missing shell passes the test; otherwise a phase that waits for all shells would never go on.
bool ShellMinigame::AllShells(bool (ShellElement::*test)() const) const {
    return std::ranges::all_of(m_shells,
                               [test](const engine::Ref<ShellElement>& shell) { return !shell || (*shell.*test)(); });
}

engine::Vec3 ShellMinigame::TablePosition(int index) const {
    const engine::Vec3 origin = m_elements ? m_elements->transform().position() : engine::Vec3{};
    // Centres the row on m_elements: with four places the offsets are -1.5, -0.5, 0.5 and 1.5
    // times kShellSize.
    return {origin.x + (static_cast<float>(index) - 0.5f * (kTablePositions - 1)) * kShellSize, origin.y, origin.z};
}

int ShellMinigame::TokenShell(int slot) const {
    const engine::Ref<ShellToken> token = m_tokens[At(slot)];
    return token ? token->shellIndex : slot;
}

}  // namespace QEL::Shell
