/*
 * Runs avatars and the board camera on a small generated road, with a fake board that records what
 * they ask for. The fixture loads the scene, builds the layout from it and puts one avatar on the
 * start square; tests then force a dice roll and advance time frame by frame. Checks on position,
 * gems and counters are taken at chosen moments, so the seconds passed to Run matter as much as
 * the expected values. The camera tests drive the camera's own update directly.
 */
#include <gmock/gmock.h>

#include "games/party/board/BoardCamera.h"
#include "games/party/board/BoardLink.h"
#include "games/party/board/BoardLoader.h"
#include "games/party/board/BoardSquareParams.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/tests/PartyFixture.h"

namespace QEL::PartyBoard {
namespace {

using testing::Contains;

/// Counts what the avatars ask of the board game.
class FakeBoard final : public BoardLink {
public:
    // Installs itself for as long as it lives and clears the link on destruction, so no pointer to
    // a dead fake stays behind.
    FakeBoard() { Install(this); }
    ~FakeBoard() override { Install(nullptr); }

    void GoToNextPhase() override { ++phases; }
    void SpawnBigGem(bool) override { ++bigGems; }
    // Does nothing, so a return to the start seen in a test does not come from this call.
    void SendToStart(PlayerAvatar&) override {}
    void ReturnToGame() override {}
    void FollowWithCamera(engine::Ref<engine::SceneObject> target) override {
        // An empty target is recorded too, which lets a test check when the camera was told to let
        // go.
        followed.push_back(target ? target->name() : "");
    }
    engine::Vec3 GetCameraPosition() const override { return {0, 5, -10}; }
    bool CinematicCamera() const override { return false; }
    // Player 0 is the only human, which the tests on making room for others depend on.
    bool isAi(int player) const override { return player > 0; }
    void ShowBigGem() override { ++bigGemShots; }
    void DoSurprise(PlayerAvatar&, int) override {}
    void ShowBoardName() override { ++boardNames; }
    void CallSetupOrder() override { ++setupOrders; }
    void TeleportItem() override {}

    int phases = 0, bigGems = 0, bigGemShots = 0, boardNames = 0, setupOrders = 0;
    std::vector<std::string> followed;  ///< What the camera was asked to follow; "" for nothing.
};

// Square i stands at x = 2 * i and leads to the next by name; the last one leads nowhere. This is
// why tests can turn a square number into a position, such as square 3 at x 6.
engine::Json Square(int i, SquareType type, int squares) {
    engine::Json next = engine::Json::Array();
    if (i + 1 < squares) next.Add("S" + std::to_string(i + 1));
    return {{"name", "S" + std::to_string(i)},
            {"position", engine::Json::Array({static_cast<float>(2 * i), 0, 0})},
            {"components", engine::Json::Array({engine::Json{{"type", "QEL.PartyBoard.BoardSquareParams"},
                                                             {"m_squareType", type},
                                                             {"m_gemValue", type == SquareType::BIGGEM ? 20 : 3},
                                                             {"m_nextSquares", next}}})}};
}

/// A straight road of squares 2 apart, the big gem on the fifth, and one avatar.
engine::Json RoadScene(int earthquakeAt = -1) {
    engine::Json objects = engine::Json::Array();
    constexpr int kSquares = 14;
    for (int i = 0; i < kSquares; ++i) {
        // The start and the big gem are tested first, so an earthquake asked for at 0 or 4 has no
        // effect; the default -1 matches no square.
        const SquareType type = i == 0              ? SquareType::START
                                : i == 4            ? SquareType::BIGGEM
                                : i == earthquakeAt ? SquareType::EARTHQUAKE
                                                    : SquareType::BLUE;
        objects.Add(Square(i, type, kSquares));
    }
    objects.Add({{"name", "Params"},
                 {"components", engine::Json::Array({engine::Json{{"type", "QEL.PartyBoard.PartyBoardParams"}}})}});
    objects.Add(
        {{"name", "PlayerAvatarP1"}, {"children", engine::Json::Array({engine::Json{{"name", "AvatarPivot"}}})}});
    objects.Add({{"name", "Main Camera"},
                 {"components", engine::Json::Array({engine::Json{{"type", "Camera"}},
                                                     engine::Json{{"type", "QEL.PartyBoard.BoardCamera"}}})}});
    objects.Add({{"name", "GroundIntroPos"}});
    objects.Add({{"name", "PanoramicIntroPos"}});
    return {{"objects", objects}};
}

class Avatar : public PartyTest {
protected:
    explicit Avatar(int earthquakeAt = -1) {
        engine.log.AllowError("SetupAvatar() - Invalid assets");
        global().avatar = {1, 2, 3, 4};
        // The scene comes first, then the layout made from its squares, and only then the avatar,
        // which needs the layout's start square.
        engine.Load(RoadScene(earthquakeAt));
        InitBoardLayout(true);
        // All four players begin without an item, so a roll counts as rolled unless a test puts
        // one in.
        for (int player = 0; player < 4; ++player)
            party.m_playerItems[static_cast<std::size_t>(player)].emplace(player, ItemChances(), ItemType::None, false);
        avatar = engine.Find("PlayerAvatarP1").AddComponent<PlayerAvatar>();
        avatar->SetPlayer(0);
        avatar->SetSquare(*PartyBoardLayout::instance()->GetStartSquare(), true);
        avatar->OnFinishMovement = [this] { ++handedBack; };
        Run(0.05f);
    }
    // Seconds in total but milliseconds per frame. Each frame steps the engine, then the board,
    // then this one avatar; further avatars have to be updated by the test itself.
    void Run(float seconds, float frameMs = 1000.f / 60) {
        for (float left = seconds; left > 0; left -= frameMs / 1000) {
            engine.Step();
            party.UpdateBoard(frameMs);
            avatar->GameUpdate(frameMs);
        }
    }
    // Fixes the dice value and calls both halves of the roll in a row, so the avatar sets off
    // without waiting for anything between them.
    void Roll(int value) {
        global().cheatDiceValue = value;
        avatar->DoRoll(0);
        avatar->AfterRoll();
    }

    // Members are initialised in this order before the constructor's body runs, so the fake is
    // installed and the party exists by the time the scene is loaded.
    FakeBoard board;
    PartyModeManager& party = PartyModeManager::Create(4);
    engine::Ref<PlayerAvatar> avatar;
    int handedBack = 0;
};

TEST_F(Avatar, WalksItsRollAppliesTheSquareAndHandsTheTurnBack) {
    Roll(3);
    // Three steps of 0.4 s take about 1.2 s, which leaves time for the square to pay but not for
    // the turn to be handed back for certain; that is checked after the next run.
    Run(2);
    EXPECT_EQ(avatar->currentSquare()->Id(), 3);
    EXPECT_NEAR(avatar->transform().position().x, 6, 1e-4f);
    EXPECT_EQ(board.phases, 1);
    EXPECT_EQ(party.GetGems(0), 3);  // The blue square, after its short wait.
    EXPECT_EQ(party.GetBoardIdxFor(0), 3);
    Run(3);
    EXPECT_EQ(handedBack, 1);
    EXPECT_TRUE(PartyBoardLayout::instance()->GetSquare(3)->HasPlayer(0));
}

TEST_F(Avatar, ArrivesAlsoWithLongFrames) {
    Roll(2);
    // At 170 ms a frame, a 0.4 s step never ends exactly on a frame, so arrival must not depend on
    // hitting the square's exact position.
    Run(3, 170);
    EXPECT_EQ(avatar->currentSquare()->Id(), 2);
    EXPECT_EQ(board.phases, 1);
}

TEST_F(Avatar, WalksThreeTimesTheRollWithATriple) {
    // Replaces the empty item from the fixture; it has to be activated before the roll to count.
    party.m_playerItems[0].emplace(0, ItemChances(), ItemType::Triple, false);
    party.m_playerItems[0]->ActivateItem();
    Roll(3);
    // Three times 3 is 9, and the first step is already taken off the count when the roll returns,
    // with no frame run yet.
    EXPECT_EQ(avatar->movingSquares(), 8);
    EXPECT_EQ(party.m_playerItems[0]->kind(), ItemType::None);
}

TEST_F(Avatar, TakesTheBigGemOnTheWayAndWalksOnAfterItsReaction) {
    Roll(6);
    // The gem on square 4 is reached after about 1.6 s, so at 3 s the avatar is still in its
    // reaction.
    Run(3);
    EXPECT_EQ(party.GetGems(0), 20);
    EXPECT_EQ(avatar->reaction(), PlayerAvatar::ReactionType::BigGemSquare);
    EXPECT_EQ(avatar->currentSquare()->Id(), 5);  // Its next step is chosen, and waits.
    EXPECT_EQ(board.bigGems, 1);                  // As it reacts.
    EXPECT_EQ(board.bigGemShots, 0);
    // Brings the total to 5.6 s, past the 1.6 s of walking plus the 3.5 s pause.
    Run(2.6f);  // The reaction's pause, 3.5 s from its turn.
    EXPECT_EQ(board.bigGemShots, 1);
    Run(3);
    EXPECT_EQ(avatar->currentSquare()->Id(), 6);
    // The 20 of the big gem plus 3 from the blue square where the roll ends.
    EXPECT_EQ(party.GetGems(0), 23);
}

TEST_F(Avatar, TakesAsLongOverACurvedStepWhateverItsLength) {
    BoardSquareParams& start = engine.Find<BoardSquareParams>("S0");
    start.curve = true;
    // The waypoints are made again after the curve is switched on, and the layout after them,
    // since the fixture built it while the road was still straight. The avatar is then put on the
    // start square fetched from it.
    start.CreateWaypoints();
    ASSERT_EQ(start.roots.size(), 1u);
    InitBoardLayout(true);
    avatar->SetSquare(*PartyBoardLayout::instance()->GetStartSquare(), true);
    Roll(1);
    Run(0.6f);  // A straight step of 2 units would be over in 0.4 s.
    EXPECT_TRUE(avatar->isMoving());
    // 0.95 s in all, so the curved step lasts between 0.6 and 0.95 s.
    Run(0.35f);
    EXPECT_FALSE(avatar->isMoving());
    EXPECT_EQ(avatar->currentSquare()->Id(), 1);
}

TEST_F(Avatar, LeavesTheOthersAsideUntilItsSquareHasHadItsEffect) {
    // Adds to the scene that is already loaded; the first avatar and the road stay in use.
    engine.Load({{"objects", engine::Json::Array({engine::Json{
                                 {"name", "PlayerAvatarP2"},
                                 {"children", engine::Json::Array({engine::Json{{"name", "AvatarPivot"}}})}}})}});
    PlayerAvatar& other = engine.Find("PlayerAvatarP2").AddComponent<PlayerAvatar>();
    other.SetPlayer(1);
    other.SetSquare(*PartyBoardLayout::instance()->GetSquare(2), true);
    // Run updates only the fixture's avatar, so this loop does the same and moves the second one
    // as well.
    const auto runBoth = [&](float seconds) {
        for (float left = seconds; left > 0; left -= 1.f / 60) {
            engine.Step();
            party.UpdateBoard(1000.f / 60);
            avatar->GameUpdate(1000.f / 60);
            other.GameUpdate(1000.f / 60);
        }
    };
    Roll(2);
    // Two steps take about 0.8 s, so this moment falls within the square's reaction.
    runBoth(1.5f);
    ASSERT_EQ(avatar->currentSquare()->Id(), 2);
    EXPECT_EQ(avatar->reaction(), PlayerAvatar::ReactionType::BlueSquare);
    // The computer player stepped aside for the newcomer, and waits there while the square pays out.
    EXPECT_NEAR(other.transform().position().x, 3.35f, 1e-3f);
    // Square 2 has its middle at (4, 0): aside means 0.65 off it along both axes.
    EXPECT_NEAR(other.transform().position().z, 0.65f, 1e-3f);
    runBoth(4);
    // Then both take their slots: the human the first, the computer player the second.
    EXPECT_NEAR(other.transform().position().x, 4.35f, 1e-3f);
    EXPECT_NEAR(other.transform().position().z, 0, 1e-3f);
    // The slots lie 0.35 to either side of x 4, at 3.65 and 4.35.
    EXPECT_NEAR(avatar->transform().position().x, 3.65f, 1e-3f);
}

class Earthquake : public Avatar {
protected:
    // Makes square 2 the earthquake, within reach of a roll of 2.
    Earthquake() : Avatar(2) {}
};

TEST_F(Earthquake, SendsThePlayersItReachesBackToTheStart) {
    Roll(2);
    // Long enough to arrive at about 0.8 s, but too early for the trip back: the avatar is marked
    // for the start while still on square 2.
    Run(1.2f);
    EXPECT_EQ(avatar->currentSquare()->Id(), 2);
    EXPECT_TRUE(avatar->sendToStart());
    Run(1.5f);
    EXPECT_EQ(avatar->currentSquare()->Id(), 0);
    EXPECT_EQ(board.followed, (std::vector<std::string>{"", "S0"})) << "the camera lets go, then shows the start";
    EXPECT_EQ(handedBack, 0);  // Held while it was on its way.
    Run(4);
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(party.GetBoardIdxFor(0), 0);
}

TEST_F(Avatar, SetOnASquareWithItsPlaceGathersEverybodyThereAtItsMiddle) {
    engine::SceneObject& other = engine::SceneObject::Create("PlayerAvatarP2");
    engine::SceneObject::Create("AvatarPivot").transform().SetParent(other.transform());
    const engine::Ref<PlayerAvatar> second = other.AddComponent<PlayerAvatar>();
    second->SetPlayer(1);
    BoardSquareInfo& square = *PartyBoardLayout::instance()->GetSquare(3);
    // Registers the second avatar on the square without its place; the position is set by hand on
    // the next line.
    second->SetSquare(square, false);
    second->transform().SetPosition({6.35f, 0.3f, 0});  // In a slot beside the middle, at x 6.

    avatar->SetSquare(square, true);
    for (const PlayerAvatar* piece : {avatar.Get(), second.Get()}) {
        EXPECT_NEAR(piece->transform().position().x, 6, 1e-4f);
        EXPECT_NEAR(piece->transform().position().z, 0, 1e-4f);
    }
    EXPECT_NEAR(second->transform().position().y, 0.3f, 1e-4f) << "each keeps its height";
    EXPECT_EQ(party.GetBoardIdxFor(0), 3);
}

TEST_F(Avatar, ZoomsBetweenItsRestsAndCallsBackOnce) {
    BoardCamera& camera = engine.Find<BoardCamera>("Main Camera");
    int zooms = 0;
    // With `true` the zoom is over within a single 16 ms update, while the zoom out below is given
    // 70 frames.
    camera.ZoomIn([&] { ++zooms; }, true);
    camera.GameUpdate(16);
    EXPECT_EQ(zooms, 1);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 45);
    EXPECT_TRUE(camera.ZoomedIn());
    camera.ZoomOut([&] { ++zooms; });  // From the zoomed-in rest, back to the normal view.
    for (int frame = 0; frame < 70; ++frame) camera.GameUpdate(1000.f / 60);
    // The frames go on after the zoom has ended, so a callback fired on every frame at rest would
    // push this above 2.
    EXPECT_EQ(zooms, 2);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60);
    EXPECT_FALSE(camera.ZoomedIn() || camera.ZoomedOut());
}

TEST_F(Avatar, FramesTheBigGemsSquareAsItFramesAPlayerThenGlidesBack) {
    BoardCamera& camera = engine.Find<BoardCamera>("Main Camera");
    engine::Transform& home = engine.Find("GroundIntroPos").transform();
    // Well away from the shot's position, so the last check proves that the camera really
    // travelled back.
    home.SetPosition({-5, 9, -9});
    int done = 0;
    camera.BigGemShot(home, [&] { ++done; });
    // The gem's square stands at x 8: the offsets (3, 4, -4) and the heights 0.2 and 0.5 above it.
    const engine::Vec3 shot = camera.transform().position();
    EXPECT_NEAR(shot.x, 11, 1e-4f);
    EXPECT_NEAR(shot.y, 4.7f, 1e-4f);
    EXPECT_NEAR(shot.z, -4, 1e-4f);
    camera.GameUpdate(1000.f / 60);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 65);  // Zoomed out at once.
    // The limit of 300 frames, 5 s, keeps a sequence that never ends from hanging the test.
    for (int frame = 0; frame < 300 && camera.OnBigGemSequence(); ++frame) camera.GameUpdate(1000.f / 60);
    EXPECT_EQ(done, 1);
    EXPECT_LT((camera.transform().position() - home.position()).Length(), 1e-3f);
}

TEST_F(Avatar, PansItsGroundShotAboutTheVertical) {
    BoardCamera& camera = engine.Find<BoardCamera>("Main Camera");
    engine.Find("GroundIntroPos").transform().SetRotation(engine::Quat::Euler(30, 0, 0));  // Looking down.
    camera.EntranceSequence();
    // 15 frames are a quarter of a second, half of the pan, hence 5 degrees. Turning about the
    // camera's own tilted axis instead would give its right vector a height and change the pitch
    // of 30.
    for (int frame = 0; frame < 15; ++frame) camera.GameUpdate(1000.f / 60);  // 10 degrees in half a second.
    EXPECT_NEAR(camera.transform().right().y, 0, 1e-5f) << "the horizon stays level";
    EXPECT_NEAR(camera.transform().eulerAngles().x, 30, 1e-3f);
    EXPECT_NEAR(camera.transform().eulerAngles().y, 5, 1e-2f);
}

TEST_F(Avatar, OpensTheBoardAndWaitsForItsNameToGo) {
    BoardCamera& camera = engine.Find<BoardCamera>("Main Camera");
    camera.EntranceSequence();
    // After two seconds the sequence is held at the board's name and stays there until
    // NextStepOnSequence is called.
    for (int frame = 0; frame < 120; ++frame) camera.GameUpdate(1000.f / 60);
    EXPECT_EQ(board.boardNames, 1);
    EXPECT_EQ(camera.introPhase(), BoardCamera::IntroPhase::ShowBoardName);
    camera.NextStepOnSequence();
    // Stops as soon as the intro is over; the 400 frames are only an upper limit.
    for (int frame = 0; frame < 400 && camera.OnIntroSequence(); ++frame) camera.GameUpdate(1000.f / 60);
    EXPECT_FALSE(camera.OnIntroSequence());
    EXPECT_EQ(board.setupOrders, 1);
}

}  // namespace
}  // namespace QEL::PartyBoard
