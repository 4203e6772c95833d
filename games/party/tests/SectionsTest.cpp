/*
 * Loads a small board from JSON and checks how its squares are linked, how a turning section
 * relinks them, and which state outlives a reload of the scene. The fixture tests start with
 * LoadBoard, which loads the scene and then has InitBoardLayout number the squares and join them.
 * The checks go by those numbers, which follow the scene's order: K0 is 0, L 1, F 2, K1 3, K2 4
 * and K3 5. Reordering the squares in BoardScene therefore changes the expected ids.
 */
#include <gmock/gmock.h>

#include "games/party/board/BoardLoader.h"
#include "games/party/board/BoardProps.h"
#include "games/party/board/BoardSquareParams.h"
#include "games/party/tests/PartyFixture.h"

namespace QEL::PartyBoard {
namespace {

using testing::ElementsAre;

// `next` holds names, which become ids only once the layout is built. In BoardScene `x` equals the
// square's id, so a position also tells which square got which number.
engine::Json Square(const char* name, std::vector<std::string> next, float x, SquareType type = SquareType::BLUE) {
    engine::Json nextSquares = engine::Json::Array();
    for (const std::string& n : next) nextSquares.Add(n);
    return {{"name", name},
            {"position", engine::Json::Array({x, 0, 0})},
            {"components", engine::Json::Array({engine::Json{{"type", "QEL.PartyBoard.BoardSquareParams"},
                                                             {"m_squareType", type},
                                                             {"m_gemValue", 3},
                                                             {"m_nextSquares", nextSquares}}})}};
}

/// A start, a section of two squares between the first two of four connections, and a gate and a sign.
engine::Json BoardScene() {
    // The path runs K0, L, F, K1 and back to K0, while K2 and K3 stay unlinked until the section
    // turns. The section lists its exit F first and its entry L last. At index 1, F leads on to
    // connection 1 (K1), and connection 0 (K0) leads into L.
    engine::Json objects = engine::Json::Array({
        Square("K0", {"L"}, 0, SquareType::START),
        Square("L", {"F"}, 1),
        Square("F", {"K1"}, 2),
        Square("K1", {"K0"}, 3),
        Square("K2", {}, 4),
        Square("K3", {}, 5),
        {{"name", "Section"},
         {"components",
          engine::Json::Array({engine::Json{{"type", "QEL.PartyBoard.PartyBoardSection"},
                                            {"connections", engine::Json::Array({"K0", "K1", "K2", "K3"})},
                                            {"squares", engine::Json::Array({"F", "L"})},
                                            {"index", 1}}})}},
        {{"name", "Gate"},
         {"components",
          engine::Json::Array({engine::Json{{"type", "QEL.PartyBoard.BoardObstacleGate"}, {"defaultLeft", true}}})}},
        {{"name", "Sign"},
         {"components", engine::Json::Array({engine::Json{{"type", "QEL.PartyBoard.BoardPropArrows"}}})}},
    });
    return {{"objects", objects}};
}

class Sections : public PartyTest {
protected:
    void LoadBoard() {
        engine.Load(BoardScene());
        startId = InitBoardLayout(false);
    }
    // Dereferences the shared instance, so call it only after LoadBoard.
    PartyBoardLayout& layout() { return *PartyBoardLayout::instance(); }
    int startId = -1;
};

TEST_F(Sections, NumbersTheSquaresInSceneOrderAndLinksThemBothWays) {
    LoadBoard();
    EXPECT_EQ(startId, 0);
    ASSERT_EQ(layout().Count(), 6);
    EXPECT_THAT(layout().GetSquare(1)->nextIds(), ElementsAre(2));
    EXPECT_THAT(layout().GetSquare(0)->previousIds(), ElementsAre(3));
    EXPECT_EQ(layout().GetSquare(2)->Position(), (engine::Vec3{2, 0, 0}));
}

// The index wraps round the connections: a step back from 0 of 4 gives 3.
TEST(PartySections, TurnAQuarterToTheNextConnectionAndBack) {
    EXPECT_EQ(PartyBoardSection::NextIndex(0, 4, true), 1);
    EXPECT_EQ(PartyBoardSection::NextIndex(1, 4, false), 0);
    EXPECT_EQ(PartyBoardSection::NextIndex(0, 4, false), 3);
}

TEST_F(Sections, TurnsASectionOntoItsNextConnection) {
    LoadBoard();
    PartyBoardSection& section = engine.Find<PartyBoardSection>("Section");
    // Here false steps the index up, from 1 to 2, while NextIndex steps up on true.
    section.PrepareRotation(false);
    EXPECT_EQ(section.index, 2);
    EXPECT_TRUE(layout().GetSquare(0)->nextIds().empty());  // Cut loose from both ends.
    EXPECT_TRUE(layout().GetSquare(3)->previousIds().empty());
    // 70 frames of 1000/60 ms make about 1167 ms, enough for the whole turn to end.
    for (int frame = 0; frame < 70; ++frame) section.Rotate(1000.f / 60);
    EXPECT_FALSE(section.InAction());
    // Now K1 leads in through the last square, and the first leads on to K2.
    EXPECT_THAT(layout().GetSquare(3)->nextIds(), ElementsAre(0, 1));
    EXPECT_THAT(layout().GetSquare(2)->nextIds(), ElementsAre(4));
    EXPECT_THAT(layout().GetSquare(4)->previousIds(), ElementsAre(2));
    EXPECT_FALSE(section.rotateLeft);
    EXPECT_TRUE(layout().PropStatus(section.m_propId));
    EXPECT_NEAR(section.transform().eulerAngles().y, 90, 0.01f);
}

TEST_F(Sections, KeepsTheStateOfGatesAndSignsAcrossReloads) {
    LoadBoard();
    BoardObstacleGate& gate = engine.Find<BoardObstacleGate>("Gate");
    EXPECT_TRUE(gate.isLeftOpen);
    gate.ToggleArms();
    EXPECT_FALSE(gate.isLeftOpen);

    BoardPropArrows& sign = engine.Find<BoardPropArrows>("Sign");
    sign.StartRotation();
    for (int frame = 0; frame < 70; ++frame) sign.Rotate(1000.f / 60);
    EXPECT_NEAR(sign.transform().localEulerAngles().y, 180, 0.01f);  // -180, read back in [0, 360).

    // A minigame replaces the board scene, and then the board comes back.
    for (const char* name : {"K0", "L", "F", "K1", "K2", "K3", "Section", "Gate", "Sign"}) {
        // The names must cover all of BoardScene's objects, so that the lookups after the reload
        // can reach only the new ones.
        engine::DestroyNow(engine.Find(name));
    }
    engine.Load(BoardScene());
    InitBoardLayout(false);
    // The reloaded JSON still says defaultLeft is true, so a closed left arm shows that the
    // toggled state was kept outside the destroyed gate.
    EXPECT_FALSE(engine.Find<BoardObstacleGate>("Gate").isLeftOpen);  // Its right arm opens now.
    EXPECT_TRUE(engine.Find<BoardPropArrows>("Sign").reverse);
}

}  // namespace
}  // namespace QEL::PartyBoard
