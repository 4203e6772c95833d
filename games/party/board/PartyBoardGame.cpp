/*
 * Carries the turn flow's requests to the avatars, the camera and the screens, and brings their
 * endings back to the flow as calls such as GoToNextPhase. Setup runs in a fixed order: the layout
 * first, then the players, who look up their squares in it, then the camera, and the flow last.
 * Requests for a missing screen or avatar are mostly dropped, while the camera moves that the flow
 * waits on run their continuation at once when there is no camera. Surprise squares are played
 * here too, as one deferred action handed to the camera's shot.
 */
#include "games/party/board/PartyBoardGame.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/party/BundleNames.h"
#include "games/party/board/BigTechCapsule.h"
#include "games/party/board/BoardCamera.h"
#include "games/party/board/BoardLoader.h"
#include "games/party/board/BoardScreens.h"
#include "games/party/board/BoardSquareParams.h"
#include "games/party/board/PartyBoardAI.h"
#include "games/party/board/PartyBoardLayout.h"
#include "games/party/board/PartyBoardMinigameRoulette.h"
#include "games/party/board/PartyBoardParams.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/PartyFlow.h"
#include "games/party/core/SoundDemo.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {
namespace {

// Backs game(). The constructor overwrites the pointer, so the newest board game is the current
// one, and Free clears it only while it still points to the game being freed.
struct Running {
    PartyBoardGame* board = nullptr;  ///< Set and cleared by the board game itself.
};
engine::PerLaunch<Running> s_running;

// Height at which pieces are put back on their squares when a board is resumed.
constexpr float kAvatarHeight = 0.25f;
// The first delay runs from the start of a teleport surprise to the move onto the target square,
// the second from that move to the end of the sign's spin: 1.2 + 0.5 = 1.7 in all.
constexpr float kTeleportOut = 1.2f, kTeleportIn = 0.5f;

// Asked afresh at each request and never stored, since the current screens can change or be
// absent; callers test the result for null.
BoardScreens* Screens() { return BoardScreens::Current(); }

// Dereferences the manager unchecked, so a caller needs a running party. Code that can do without
// one, such as SetupHud, tests instance() itself.
PartyModeManager& Party() { return *PartyModeManager::instance(); }

// Goes from the scene's square to the layout's record through the id that the board load assigned.
// An empty reference or a missing layout gives null, which callers must test.
BoardSquareInfo* Record(const engine::Ref<BoardSquareParams>& square) {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    return layout && square ? layout->GetSquare(square->m_squareId) : nullptr;
}

// Both the sign and its animator are optional; without them the teleport goes on with no spinning
// sign.
void SetSign(const SurpriseSquareParams& surprise, bool spinning) {
    if (surprise.signTeleportSpecialTile && surprise.signTeleportSpecialTile->m_animator) {
        surprise.signTeleportSpecialTile->m_animator->SetBool("SignRotation", spinning);
    }
}

}  // namespace

PartyBoardGame::PartyBoardGame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                               int humans)
    : BaseMinigame(canvas, canvasHud, humans) {
    s_running->board = this;
}

PartyBoardGame* PartyBoardGame::game() { return s_running.Exists() ? s_running->board : nullptr; }

// The order matters: InitPlayers looks up squares in the layout that InitBoardLayout prepares, and
// the camera and the flow are started after the pieces stand on the board.
void PartyBoardGame::Init() {
    GlobalState& global = Global::Shared();
    // Forgets the minigame of the round before; RouletteFinished stores the next one.
    global.minigameId = 0;
    BaseMinigame::Init();
    BoardLink::Install(this);
    if (const engine::Ref<engine::SceneObject> camera = engine::SceneObject::Find("Main Camera")) {
        m_boardCamera = camera->GetComponent<BoardCamera>();
    }
    m_paramObj = PartyBoardParams::Find();
    if (const engine::Ref<engine::SceneObject> wheel = engine::SceneObject::Find("MinigameRoulette")) {
        m_minigameRoulette = wheel->GetComponent<PartyBoardMinigameRoulette>();
        if (m_minigameRoulette) m_minigameRoulette->Show(false);
    }
    // A turn count of -1 marks a board that has not been played yet. The answer is taken once, so
    // that the layout and the camera get the same one.
    const bool firstStart = global.currentGameTurns == -1;
    InitBoardLayout(firstStart);
    InitPlayers();
    if (m_boardCamera) m_boardCamera->Init(firstStart);
    // Comes last because the flow's requests land on the avatars and the camera found above. A
    // scene without a parameter object plays with default big-gem rules.
    m_flow.Begin(m_paramObj ? m_paramObj->BigGem() : BigGemRules(), humans());
}

// Puts an avatar on each player's holder object, then either places it at its start marker, for a
// new game, or has it rejoin the square saved for it. The players' items are rebuilt from the
// global state in the same pass.
void PartyBoardGame::InitPlayers() {
    PartyModeManager& party = Party();
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    const GlobalState& global = Global::Shared();
    const ItemChances chances = m_paramObj ? m_paramObj->Chances() : ItemChances();
    for (int i = 0; i < kPlayers; ++i) {
        // Scene names count from one: player 0 has PlayerAvatarP1 and StartPlayer1.
        const engine::Ref<engine::SceneObject> holder =
            engine::SceneObject::Find("PlayerAvatarP" + std::to_string(i + 1));
        if (!holder) continue;
        PlayerAvatar& avatar = holder->AddComponent<PlayerAvatar>();
        avatar.SetPlayer(i);
        m_playerAvatars[static_cast<std::size_t>(i)] = avatar;
        if (party.IsNewGame()) {
            if (const auto start = engine::SceneObject::Find("StartPlayer" + std::to_string(i + 1))) {
                const engine::Vec3 at = start->transform().position();
                // Takes x and z from the marker but keeps the holder's own height, so the marker's
                // height has no effect.
                holder->transform().SetPosition({at.x, holder->transform().position().y, at.z});
            }
        } else if (BoardSquareInfo* square = layout ? layout->GetSquare(party.GetBoardIdxFor(i)) : nullptr) {
            avatar.Rejoin(*square);
        }
        // Replaces whatever item state the party held for this player with the saved type and
        // active flag, using this board's chances.
        party.m_playerItems[static_cast<std::size_t>(i)].emplace(
            i, chances, static_cast<ItemType>(global.playerItemsTypes[static_cast<std::size_t>(i)]),
            global.playerItemsActive[static_cast<std::size_t>(i)]);
    }
    // Placing is a second pass, after the loop above has let the pieces rejoin their squares. A
    // piece that found no square stays where the scene put it.
    if (!party.IsNewGame()) {
        for (const engine::Ref<PlayerAvatar>& avatar : m_playerAvatars) {
            if (!avatar || !avatar->currentSquare()) continue;
            avatar->transform().SetPosition(
                avatar->currentSquare()->GetPlayerPosition(avatar->playerId(), kAvatarHeight));
        }
    }
    // Must stay last: both branches above ask IsNewGame, and clearing it earlier would send a new
    // game down the path for resumed ones.
    party.ClearNewGame();
}

void PartyBoardGame::Update(float dt) {
    BaseMinigame::Update(dt);
    // Tested after the base update, which may have led to this game being freed or replaced; a
    // game that is no longer current must not drive the flow. A pause stops the flow and the
    // roulette together.
    if (game() != this || IsPaused()) return;
    m_flow.Update(dt);
    if (m_minigameRoulette) m_minigameRoulette->GameUpdate(dt);
}

// Both links are released only if they still lead here. If another board game has been constructed
// before this one is freed, its registration survives.
void PartyBoardGame::Free() {
    if (BoardLink::Current() == this) BoardLink::Install(nullptr);
    if (s_running.Exists() && s_running->board == this) s_running->board = nullptr;
    BaseMinigame::Free();
}

void PartyBoardGame::OnSinglePlayerTap() { m_flow.OnSinglePlayerTap(); }

void PartyBoardGame::SetupHud() {
    BaseMinigame::SetupHud();
    if (m_hudGame) {
        // The roll text is hidden and emptied, so no old number shows if the control is made
        // visible later.
        m_hudGame->ShowControl("mcGuiTxtRoll", false);
        m_hudGame->SetNumberText("mcGuiTxtRoll", "");
    }
    EnableScores(true);
    // The scores on the board are the players' gems. Without a party manager none are written.
    if (const PartyModeManager* party = PartyModeManager::instance()) {
        for (int player = 0; player < kPlayers; ++player) SetScore(player, party->GetGems(player));
    }
}

void PartyBoardGame::OnStart() {
    BaseMinigame::OnStart();
    // The HUD shows once the turn order is set.
    if (!Global::Shared().partyOrdersDone) ShowHud(false);
}

std::unique_ptr<AI::BaseAI> PartyBoardGame::CreateAi(int playerIndex) {
    return std::make_unique<PartyBoardAI>(*this, playerIndex);
}

// A human's index matches no computer player, so for a human's turn nothing happens. The cast
// holds because CreateAi makes nothing but PartyBoardAI.
void PartyBoardGame::OnTurnOf(int player) {
    for (const std::unique_ptr<AI::BaseAI>& ai : aiInstances()) {
        if (ai->PlayerIndex == player) static_cast<PartyBoardAI&>(*ai).ResetRolled();
    }
}

void PartyBoardGame::SetScore(int playerId, int value) {
    if (BoardScreens* screens = Screens()) screens->ShowScore(playerId, value);
}

// Falls back to a range of 3 when the scene has no parameter object.
int PartyBoardGame::EarthquakeRange() const { return m_paramObj ? m_paramObj->earthquakeRange : 3; }

void PartyBoardGame::OpenTurnPopup(int turnNumber) {
    if (BoardScreens* screens = Screens()) screens->OpenTurnPopup(turnNumber);
}

void PartyBoardGame::OpenLastRoundsPopup() {
    if (BoardScreens* screens = Screens()) screens->OpenLastRoundsPopup();
}

void PartyBoardGame::OpenDicePopup(int player, int turnNumber) {
    if (BoardScreens* screens = Screens()) screens->OpenDicePopup(player, turnNumber);
}

void PartyBoardGame::OpenSetupOrder() {
    if (BoardScreens* screens = Screens()) screens->OpenSetupOrder();
}

void PartyBoardGame::OpenRoulette(const std::vector<int>& options) {
    if (BoardScreens* screens = Screens()) screens->OpenRoulette(options);
}

void PartyBoardGame::BeginPlayerTurn(int player, bool ai) {
    if (BoardScreens* screens = Screens()) screens->BeginPlayerTurn(player, ai);
}

void PartyBoardGame::ShowDiceButton(int player) {
    if (BoardScreens* screens = Screens()) screens->ShowDiceButton(player);
}

void PartyBoardGame::ActivatePowerUpHud(int player) {
    if (BoardScreens* screens = Screens()) screens->ActivatePowerUpHud(player);
}

void PartyBoardGame::ShowHud(bool visible) {
    if (BoardScreens* screens = Screens()) screens->ShowHud(visible);
}

void PartyBoardGame::ShowScore(int player, int gems) { SetScore(player, gems); }

// False for a missing avatar as well as for one that stands on no square yet.
bool PartyBoardGame::HasSquare(int player) {
    const engine::Ref<PlayerAvatar> avatar = Player(player);
    return avatar && avatar->currentSquare();
}

void PartyBoardGame::WalkToStart(int player) {
    const engine::Ref<PlayerAvatar> avatar = Player(player);
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    BoardSquareInfo* start = layout ? layout->GetStartSquare() : nullptr;
    if (!avatar || !start) return;
    avatar->GoToTarget(start->Position());
    // The start square becomes the current one at once, while the piece is still walking there.
    // The false goes with that walk; SendToStart and SwapSquares, which start none, pass true.
    avatar->SetSquare(*start, false);
}

// The avatar decides when the look is over, and its callback moves the flow on.
void PartyBoardGame::LookAtNext(int player) {
    if (const engine::Ref<PlayerAvatar> avatar = Player(player)) avatar->LookAtNext([this] { m_flow.GoToNextPhase(); });
}

void PartyBoardGame::MakeWay(int player) {
    const engine::Ref<PlayerAvatar> avatar = Player(player);
    if (BoardSquareInfo* square = avatar ? avatar->currentSquare() : nullptr) PlayerAvatar::MoveAwayOn(*square, player);
}

void PartyBoardGame::ShowArrow(int player, bool visible) {
    if (const engine::Ref<PlayerAvatar> avatar = Player(player)) avatar->ShowArrow(visible);
}

void PartyBoardGame::WalkRoll(int player) {
    if (const engine::Ref<PlayerAvatar> avatar = Player(player)) avatar->AfterRoll();
}

// A player without an avatar counts as having rolled 0.
int PartyBoardGame::RolledValue(int player) {
    const engine::Ref<PlayerAvatar> avatar = Player(player);
    return avatar ? avatar->GetDiceValue() : 0;
}

// Assigning replaces the callback left from an earlier turn, so a finished walk leads to one of
// the two flow calls and not to both.
void PartyBoardGame::SetEndOfMovement(int player, bool lastOfRound) {
    const engine::Ref<PlayerAvatar> avatar = Player(player);
    if (!avatar) return;
    if (lastOfRound) {
        avatar->OnFinishMovement = [this] { m_flow.StartMinigame(); };
    } else {
        avatar->OnFinishMovement = [this] { m_flow.EndTurn(); };
    }
}

void PartyBoardGame::ClearItemEffects() {
    for (const engine::Ref<PlayerAvatar>& avatar : m_playerAvatars) {
        if (avatar) avatar->StopItemVfx();
    }
}

void PartyBoardGame::ItemReaction(int player, ItemReactionKind kind, int amount, float seconds) {
    const engine::Ref<PlayerAvatar> avatar = Player(player);
    if (!avatar) return;
    using Reaction = PlayerAvatar::ReactionType;
    // Any kind other than the two of the Thief ends up as AllIn, so a new kind needs its own case
    // here.
    const Reaction reaction = kind == ItemReactionKind::ThiefVictim ? Reaction::ThiefVictim
                              : kind == ItemReactionKind::ThiefUser ? Reaction::ThiefUser
                                                                    : Reaction::AllIn;
    avatar->CallReaction(reaction, {}, amount, seconds);
}

void PartyBoardGame::SwapSquares(int owner, int partner) {
    const engine::Ref<PlayerAvatar> first = Player(owner);
    const engine::Ref<PlayerAvatar> second = Player(partner);
    // Both squares are read before either piece moves. With the owner on square 5 and the partner
    // on 9, the owner is set on 9 and the partner on 5. Read after the first SetSquare, ownSquare
    // would be 9 as well and the partner would not change squares.
    BoardSquareInfo* ownSquare = first ? first->currentSquare() : nullptr;
    BoardSquareInfo* otherSquare = second ? second->currentSquare() : nullptr;
    // If either player has no square, neither is moved, so there is no half exchange.
    if (!ownSquare || !otherSquare) return;
    ownSquare->RemovePlayerInside(owner);
    otherSquare->RemovePlayerInside(partner);
    first->SetSquare(*otherSquare, true);
    second->SetSquare(*ownSquare, true);
    // Tidied only after both pieces have changed over, because other players may share either
    // square.
    PlayerAvatar::ReorderSquare(*ownSquare);
    PlayerAvatar::ReorderSquare(*otherSquare);
}

void PartyBoardGame::UpdateAvatars(float dt) {
    // The flow may already be updating before the game has started; the avatars stand still until
    // then.
    if (!Started()) return;
    for (const engine::Ref<PlayerAvatar>& avatar : m_playerAvatars) {
        if (avatar) avatar->GameUpdate(dt);
    }
}

void PartyBoardGame::PlayItemEffect(int player, std::string_view effect) {
    if (const engine::Ref<PlayerAvatar> avatar = Player(player)) avatar->PlayVfx(effect);
}

void PartyBoardGame::StopItemEffect(int player, std::string_view effect) {
    if (const engine::Ref<PlayerAvatar> avatar = Player(player)) avatar->StopVfx(effect);
}

void PartyBoardGame::ActivatePlayerHudFx(int player, bool victim) {
    if (BoardScreens* screens = Screens()) screens->ActivatePlayerHudFx(player, victim);
}

// The screens are told the new target even if the camera or the avatar is missing.
void PartyBoardGame::FollowPlayer(int player) {
    const engine::Ref<PlayerAvatar> avatar = Player(player);
    if (m_boardCamera && avatar) m_boardCamera->SetTarget(avatar->object());
    if (BoardScreens* screens = Screens()) screens->SetBoardTarget(player);
}

// The player number is unused, since the camera zooms on the target it already has. Without a
// camera the phase advances at once, or the flow would wait for an end that never comes.
void PartyBoardGame::ZoomIn(int) {
    if (!m_boardCamera) return m_flow.GoToNextPhase();
    m_boardCamera->ZoomIn([this] { m_flow.GoToNextPhase(); });
}

void PartyBoardGame::ZoomOut(bool toRoulette) {
    // Shared by both paths below, so the flow gets the same follow-up with or without a camera.
    auto then = [this, toRoulette] {
        if (toRoulette) {
            m_flow.ShowMinigameRoulette();
        } else {
            m_flow.SetTarget();
        }
    };
    if (!m_boardCamera) return then();
    m_boardCamera->ZoomOut(then);
}

// Zooming counts as busy here, unlike in CinematicCamera, which reports the staged sequences
// alone.
bool PartyBoardGame::CameraBusy() {
    return m_boardCamera && (m_boardCamera->Zooming() || m_boardCamera->OnIntroSequence() ||
                             m_boardCamera->OnBigGemSequence() || m_boardCamera->OnSurpriseSequence());
}

bool PartyBoardGame::CameraZooming() { return m_boardCamera && m_boardCamera->Zooming(); }

void PartyBoardGame::EntranceSequence() {
    if (m_boardCamera) {
        m_boardCamera->EntranceSequence();
    } else {
        // Without a camera there is no intro to step through, and ShowBoardName goes on to the
        // order popup by itself.
        ShowBoardName();
    }
}

void PartyBoardGame::TeleportSequence(int owner, int partner) {
    const engine::Ref<PlayerAvatar> user = Player(owner);
    const engine::Ref<PlayerAvatar> target = Player(partner);
    if (m_boardCamera && user && target) {
        m_boardCamera->Teleport(*user, *target);
    } else {
        // Stands in for the camera's sequence when it cannot play: the exchange first, then the
        // next phase, in the order that the sequence keeps.
        m_flow.TeleportItem();
        m_flow.GoToNextPhase();
    }
}

void PartyBoardGame::UpdateCamera(float dt) {
    if (m_boardCamera) m_boardCamera->GameUpdate(dt);
}

void PartyBoardGame::SendToStart(PlayerAvatar& avatar) {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    if (BoardSquareInfo* start = layout ? layout->GetStartSquare() : nullptr) avatar.SetSquare(*start, true);
}

void PartyBoardGame::FollowWithCamera(engine::Ref<engine::SceneObject> target) {
    if (m_boardCamera) m_boardCamera->SetTarget(target);
}

// Gives the view and the movement back to the player whose turn it is, after a big-gem shot for
// instance. A negative player id means nobody's turn, and then nothing happens.
void PartyBoardGame::ReturnToGame() {
    const engine::Ref<PlayerAvatar> avatar = m_flow.playerId() >= 0 ? Player(m_flow.playerId()) : nullptr;
    if (!avatar) return;
    if (m_boardCamera) m_boardCamera->SetTarget(avatar->object());
    avatar->RestartMovement();
}

engine::Vec3 PartyBoardGame::GetCameraPosition() const {
    // The fixed point gives callers a usable position above and behind the origin when no camera
    // was found.
    return m_boardCamera ? m_boardCamera->transform().position() : engine::Vec3(0, 5, -10);
}

bool PartyBoardGame::CinematicCamera() const {
    return m_boardCamera && (m_boardCamera->OnIntroSequence() || m_boardCamera->OnBigGemSequence() ||
                             m_boardCamera->OnSurpriseSequence());
}

void PartyBoardGame::ShowBigGem() {
    // With no shot to wait for, the interrupted movement resumes immediately.
    if (!m_boardCamera) return ReturnToGame();
    m_boardCamera->BigGemShot(m_boardCamera->transform(), [this] { ReturnToGame(); });
}

void PartyBoardGame::ShowBoardName() {
    // Looks at the camera when the name closes, not when it opens. An intro in progress takes its
    // next step; otherwise this goes directly to the turn order.
    const auto done = [this] {
        if (m_boardCamera && m_boardCamera->OnIntroSequence()) {
            m_boardCamera->NextStepOnSequence();
        } else {
            CallSetupOrder();
        }
    };
    if (BoardScreens* screens = Screens()) {
        screens->ShowBoardName(Global::Shared().boardSelected, done);
    } else {
        done();
    }
}

void PartyBoardGame::CallSetupOrder() { OpenSetupOrder(); }

// Turns the angle where the wheel stopped into an option, then starts that minigame. With options
// {7, 3, 12}, option 1 starts minigame 3, and option 3 is refused with nothing changed.
void PartyBoardGame::RouletteFinished(float angle) {
    const std::vector<int>& options = m_flow.minigameOptions();
    // A negative option becomes a huge number in this cast, so the single comparison below rejects
    // it too.
    const std::size_t option = static_cast<std::size_t>(RouletteWheel::OptionForAngle(angle));
    if (option >= options.size()) return;
    GlobalState& global = Global::Shared();
    // The choice and its flags are stored before the match is created and the screen changes, so
    // they are in place when those run.
    global.minigameId = options[option];
    global.viewTutorial = true;
    global.isPractice = false;
    MatchManager::CreateNewInstance(kPlayers);
    if (PartyFlow* flow = PartyFlow::Current()) flow->GoToGameScreen();
}

// Shows the capsule on a square, ready to carry the user. One capsule is kept by the party manager
// and reused, so later calls only move it and initialize it again.
void PartyBoardGame::ShowTechCapsule(PlayerAvatar& user, int squareId) {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    BoardSquareInfo* square = layout ? layout->GetSquare(squareId) : nullptr;
    if (!square) return;
    PartyModeManager& party = Party();
    if (!party.m_capsule) {
        const auto asset =
            Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::BOARD_ASSETS, "BigTechCapsule");
        // A failed load leaves m_capsule empty, so the next call tries again.
        if (!asset) return;
        engine::SceneObject& capsule = engine::Clone(*asset, engine::Placement{});
        party.m_capsule = capsule.GetComponent<BigTechCapsule>();
        // The asset may come without the component, which is then added to the copy.
        if (!party.m_capsule) party.m_capsule = capsule.AddComponent<BigTechCapsule>();
    }
    BigTechCapsule& capsule = *party.m_capsule;
    // A reused capsule may have been switched off since it was last shown.
    capsule.object().SetActive(true);
    capsule.transform().SetPosition(square->Position());
    // It faces the camera.
    const float yaw = m_boardCamera ? m_boardCamera->transform().eulerAngles().y : 0;
    // A camera at yaw 30 gives the capsule yaw 210, opposite to the view direction. Pitch and roll
    // stay at 0 to keep it upright, however the camera is tilted.
    capsule.transform().SetEulerAngles({0, yaw + 180, 0});
    capsule.Init(user);
}

// Finds the settings of the surprise, gathers one action for each kind it has, and hands a single
// action to the camera's shot. Nothing happens if any link from the square to its settings is
// missing.
void PartyBoardGame::DoSurprise(PlayerAvatar& avatar, int squareId) {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    BoardSquareInfo* square = layout ? layout->GetSquare(squareId) : nullptr;
    // The square names, by id, the square whose scene object carries the settings; a negative id
    // means none. The layout needs no second test, as a square was found in it.
    BoardSquareInfo* holder = square && square->SurpriseId() >= 0 ? layout->GetSquare(square->SurpriseId()) : nullptr;
    const engine::Ref<engine::Transform> at = holder ? holder->Transform() : nullptr;
    const engine::Ref<BoardSquareParams> params = at ? at->object().GetComponent<BoardSquareParams>() : nullptr;
    const engine::Ref<SurpriseSquareParams> surprise = params ? params->m_surpriseParams : nullptr;
    if (!surprise) return;
    // The actions hold a reference that can be tested, because their timers fire after this method
    // has returned.
    const engine::Ref<PlayerAvatar> user = avatar;
    // The flag marks a teleport. The order in which the blocks below add their actions is a
    // ranking, since the last one is taken: a surprise with both a change of direction and a
    // rotation plays the rotation.
    std::vector<std::pair<std::function<void()>, bool>> actions;
    const auto swap = [] { Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_EXCLAMATION_SWAP, 1); };

    if (surprise->HasChangeDir()) {
        actions.emplace_back(
            [surprise, swap] {
                swap();
                for (std::size_t i = 0; i < surprise->changeDirSquares.size(); ++i) {
                    if (BoardSquareInfo* fork = Record(surprise->changeDirSquares[i])) fork->ChangeNextDirection();
                    // Gates pair with squares by index. The list may be shorter or have empty
                    // entries, and then the fork still changes without a gate moving.
                    if (i < surprise->changeDirGates.size() && surprise->changeDirGates[i])
                        surprise->changeDirGates[i]->ToggleArms();
                }
            },
            false);
    }
    if (surprise->HasTeleport()) {
        actions.emplace_back(
            [this, surprise, user, squareId] {
                // Looked up again because the action may run later, when the camera's shot reaches
                // it.
                PartyBoardLayout* boardLayout = PartyBoardLayout::instance();
                BoardSquareInfo* from = boardLayout ? boardLayout->GetSquare(squareId) : nullptr;
                if (!from || !user) return;
                // On this board the capsule carries the player, so the usual vanishing sound and
                // effect are left out.
                if (!PartyModeManager::IsQuarrytownBoard()) {
                    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_POWERUP_TELEPORT_DISAPPEAR, 1);
                    from->PlayVfx("FxTeleport");
                }
                SetSign(*surprise, true);
                user->SetGoToSuprise();
                // The move waits on a timer of the square being left; the timer for the arrival is
                // set on the target inside it, so the two steps cannot overlap.
                from->SetTimer(kTeleportOut, [this, surprise, user] {
                    BoardSquareInfo* target = Record(surprise->teleportSquare);
                    if (!target || !user) return;
                    // The piece goes onto the target first, so that the reordering that follows
                    // counts it among those standing there.
                    user->GoToSurprise(*target);
                    PlayerAvatar::ReorderSquare(*target);
                    const engine::Ref<BigTechCapsule> capsule = Party().m_capsule;
                    // If no capsule could be made, this board falls back to the ordinary arrival
                    // effect and sound.
                    if (PartyModeManager::IsQuarrytownBoard() && capsule) {
                        const engine::Vec3 at = target->Position() + engine::Vec3(0, capsule->GetOffset(), 0);
                        capsule->Teleport(at.x, at.y, at.z);
                    } else {
                        target->PlayVfx("FxTeleportOut");
                        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_POWERUP_TELEPORT_APPEAR, 1);
                    }
                    // Once the arrival has had its moment, the sign stops and the camera continues
                    // its surprise sequence.
                    target->SetTimer(kTeleportIn, [this, surprise] {
                        SetSign(*surprise, false);
                        if (m_boardCamera) m_boardCamera->SurpriseSequence();
                    });
                });
            },
            true);
        // Called right away and not from the action, so that the capsule already stands on the
        // square when the shot begins.
        if (PartyModeManager::IsQuarrytownBoard()) ShowTechCapsule(avatar, squareId);
    }
    if (surprise->HasExchange()) {
        actions.emplace_back(
            [surprise, swap] {
                swap();
                // Sections are exchanged in pairs up to the shorter list: three in A and two in B
                // make two exchanges. A pair with an empty side is skipped.
                for (std::size_t i = 0;
                     i < surprise->exchangeSectionsA.size() && i < surprise->exchangeSectionsB.size(); ++i) {
                    if (surprise->exchangeSectionsA[i] && surprise->exchangeSectionsB[i]) {
                        surprise->exchangeSectionsA[i]->Exchange(*surprise->exchangeSectionsB[i], false);
                    }
                }
            },
            false);
    }
    if (surprise->HasRotation()) {
        actions.emplace_back(
            [surprise, swap] {
                swap();
                // All sections are prepared before the first step turns any of them.
                for (const auto& section : surprise->rotatingSections) {
                    if (section) section->PrepareRotation(false);
                }
                for (const auto& sign : surprise->rotatingArrows) {
                    if (sign) sign->StartRotation();
                }
                PartyModeManager& party = Party();
                party.StartWaiting(PartyModeManager::ActionType::SectionRotation);
                // A step function for the party to run: it advances the turn by dt and returns
                // true while there is more to do. The arrows turn along, but the sections alone
                // decide when it ends.
                party.actionInProgress = [surprise](float dt) {
                    bool turning = false;
                    for (const auto& sign : surprise->rotatingArrows) {
                        if (sign) sign->Rotate(dt);
                    }
                    for (const auto& section : surprise->rotatingSections) {
                        if (!section) continue;
                        section->Rotate(dt);
                        // InAction is read after Rotate, so the step that completes a turn already
                        // reports it as done. Rotate stands in its own statement, because inside
                        // the || it would be skipped once one section was still turning.
                        turning = turning || section->InAction();
                    }
                    return turning;
                };
            },
            false);
    }
    if (surprise->HasReorder()) {
        actions.emplace_back(
            [surprise, swap] {
                swap();
                // The sections change their order at once; what takes time is the turning of the
                // arrows.
                for (const auto& section : surprise->changingSections) {
                    if (section) section->Reorder(true);
                }
                for (const auto& sign : surprise->rotatingArrows) {
                    if (sign) sign->StartRotation();
                }
                PartyModeManager& party = Party();
                party.StartWaiting(PartyModeManager::ActionType::SectionReorder);
                // Here the arrows decide how long the action lasts. With no arrows, the first step
                // returns false and the action is over.
                party.actionInProgress = [surprise](float dt) {
                    bool turning = false;
                    for (const auto& sign : surprise->rotatingArrows) {
                        if (!sign) continue;
                        sign->Rotate(dt);
                        turning = turning || sign->InAction();
                    }
                    return turning;
                };
            },
            false);
    }
    // Settings may exist with none of the five kinds filled in; back() below needs at least one
    // entry.
    if (actions.empty()) return;
    // Each shot replaces the one before, so of several kinds only the last plays.
    auto [action, isTeleport] = actions.back();
    if (m_boardCamera) {
        m_boardCamera->SurpriseShot(avatar, action, isTeleport);
    } else {
        // Without a camera there is no shot to trigger the action, so it runs before this call
        // returns.
        action();
    }
}

}  // namespace QEL::PartyBoard
