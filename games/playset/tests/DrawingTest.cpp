/*
 * Exercises a drawing board and a picture frame in a small scene loaded from JSON. The tests call
 * the board's handlers directly, in the order of a stroke: OnSelected, then MoveTo for each finger
 * position, then OnDropped. They follow the stroke through the position of the Brush object, and
 * see its effect on the rest of the game in the DisablePanning flag of the shared InputHandler.
 * The frame is handed an object with GiveFerritObject and then asked for the result with Copy.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/stations/DrawingSurface.h"
#include "platform/animation/Register.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/rig2d/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// A board with its brush, overlay and painting camera; a frame 2 units square; a kite 4 by 2 units, and Pim.
constexpr std::string_view kStudio = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Playset.InputHandler"}, {"type": "Playset.CharacterReactionManager"}]},
  {"name": "PaintCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 2}]},
  {"name": "Board", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [4, 4]},
   {"type": "Playset.DrawingSurfaceManager", "m_brush": "Brush:SpriteRenderer", "m_overlay": "Overlay:SpriteRenderer",
    "m_renderCamera": "PaintCamera:Camera", "m_ferritObjectOwner": "Board:Playset.FerritObject", "m_brushSpeed": 30},
   {"type": "Playset.FerritObject"}]},
  {"name": "Brush", "components": [{"type": "SpriteRenderer"}]},
  {"name": "Overlay", "components": [{"type": "SpriteRenderer"}]},
  {"name": "Frame", "position": [6, 0, 0], "components": [{"type": "SpriteRenderer", "sortingOrder": 3},
   {"type": "BoxCollider2D", "size": [2, 2]}, {"type": "Playset.PaintingCopier", "m_spawnPoint": "Frame"}]},
  {"name": "Kite", "position": [-6, 0, 0],
   "components": [{"type": "SpriteRenderer", "size": [4, 2]}, {"type": "BoxCollider2D"}, {"type": "Rigidbody2D"},
                  {"type": "Playset.TransformMovable"}, {"type": "Playset.FerritObject"},
                  {"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}]},
  {"name": "Pim", "position": [-6, -3, 0],
   "components": [{"type": "SortingGroup"}, {"type": "BoxCollider2D", "size": [1.2, 2], "offset": [0, 1]},
                  {"type": "Rigidbody2D"}, {"type": "Playset.TransformMovable"},
                  {"type": "Playset.Character", "m_characterName": "Pim"}],
   "children": [{"name": "Rig", "components": [{"type": "Animator"}]}]}
]})";

// GoogleTest builds a new fixture for each test, so brush position, colour and the frame's copy
// never carry over from one test to the next.
struct Studio : testing::Test {
    Studio() {
        test.Load(engine::Json::Parse(kStudio));
        const engine::Ref<engine::Texture> texture = engine::Texture::Create(100, 100);
        // The JSON gives the kite's renderer a size but no picture, so a sprite is put in before
        // the first step.
        test.Find<engine::SpriteRenderer>("Kite").sprite = engine::Sprite::Create(*texture);
        test.Step();
    }
    DrawingSurfaceManager& board() { return test.Find<DrawingSurfaceManager>("Board"); }
    float BrushX() { return test.Find("Brush").transform().position().x; }

    // Initialised before the constructor's body runs, so the component types named in the JSON are
    // registered by the time the scene is loaded.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, Register}};
};

TEST_F(Studio, AStrokeStartsWithADotAtTheFingerAndTheBrushThenCatchesUpInSteps) {
    board().OnSelected();
    EXPECT_TRUE(InputHandler::Instance()->DisablePanning) << "painting does not pan";
    // The first move after OnSelected puts the brush right at the finger; only later moves make it
    // trail behind.
    board().MoveTo({0, 0});
    EXPECT_FLOAT_EQ(BrushX(), 0) << "the first dot";
    // At 30 a second over a 60th of a second, each step goes half way from where the brush was a step before.
    std::vector<float> path;
    for (int i = 0; i < 5; ++i) {
        board().MoveTo({2, 0});
        path.push_back(BrushX());
    }
    // With the finger at 2 and a factor of 30 / 60 = 0.5, the first two steps both start from 0
    // and reach 1. The next two start from 1 and reach 1.5, and the fifth starts from 1.5 and
    // reaches 1.75. Hence the values come in pairs.
    EXPECT_THAT(path, testing::Pointwise(testing::FloatNear(1e-4f), std::vector<float>{1, 1, 1.5f, 1.5f, 1.75f}));
    board().m_numberOfTimesToRender = 0;
    board().MoveTo({-2, 0});
    EXPECT_FLOAT_EQ(BrushX(), 1.75f) << "no steps, no painting";
    // Ending the stroke is what gives panning back, so a stroke has to be closed with OnDropped.
    board().OnDropped(true);
    EXPECT_FALSE(InputHandler::Instance()->DisablePanning);
}

TEST_F(Studio, ABrushOfCountlessStepsAMoveDrawsInSixtyFourAtTheMost) {
    board().OnSelected();
    board().MoveTo({0, 0});
    // Taken literally, this count would keep a single move looping for a very long time. The
    // checks below ask that the brush has left 0 and has not overshot the finger at 2.
    board().m_numberOfTimesToRender = 2'000'000'000;
    board().MoveTo({2, 0});
    EXPECT_GT(BrushX(), 0) << "the brush still catches up, in a bounded number of steps";
    EXPECT_LE(BrushX(), 2);
    board().OnDropped(true);
}

TEST_F(Studio, TheBrushTakesAnHtmlColourWithItsAlphaAndKeepsItsColourForNonsense) {
    board().SetColor("#FF000080");
    // Held by value, so it still has the earlier colour when the failed call is checked at the
    // end.
    const engine::Color red = test.Find<engine::SpriteRenderer>("Brush").color;
    EXPECT_FLOAT_EQ(red.r, 1);
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(red.a, 128 / 255.f, 1e-4f);
    // Announced before the call that logs it. A string that cannot be parsed leaves the brush's
    // colour, alpha included, as it was.
    test.log.ExpectError("failed to parse a string as color purple-ish");
    board().SetColor("purple-ish");
    EXPECT_EQ(test.Find<engine::SpriteRenderer>("Brush").color, red);
}

TEST_F(Studio, AFrameShowsAStillCopyFittedToItAndIgnoresCharacters) {
    auto& frame = test.Find<PaintingCopier>("Frame");
    frame.GiveFerritObject(test.Find<FerritObject>("Pim"));
    // Pim is turned down, so the frame is still empty when the kite arrives.
    EXPECT_FALSE(frame.Copy());
    frame.GiveFerritObject(test.Find<FerritObject>("Kite"));
    // An ASSERT, because the next line dereferences the copy.
    ASSERT_TRUE(frame.Copy());
    engine::SceneObject& copy = *frame.Copy();
    // The kite is 4 by 2 and the frame 2 by 2, so the width needs 2 / 4 = 0.5 while the height
    // would fit at 1. The smaller factor wins, which keeps the whole picture inside.
    EXPECT_FLOAT_EQ(copy.transform().localScale().x, 0.5f) << "twice as wide as the frame";
    // The copy is only a picture: it loses the component that makes it a game object to handle,
    // and its collider.
    EXPECT_FALSE(copy.GetComponent<FerritObject>());
    EXPECT_FALSE(copy.GetComponent<engine::Collider2D>());
    // The frame's own sortingOrder is 3, so the copy gets 3 + 1 = 4.
    EXPECT_EQ(copy.GetComponent<engine::SpriteRenderer>()->sortingOrder, 4) << "just above the frame";

    // A Ref does not keep its object alive and tests false once the object is destroyed. That is
    // how the check below tells that the old copy is really gone, not merely let go by the frame.
    // The plain reference taken above must not be used after the second GiveFerritObject.
    const engine::Ref<engine::SceneObject> first = frame.Copy();
    frame.GiveFerritObject(test.Find<FerritObject>("Kite"));
    EXPECT_FALSE(first) << "the new copy replaces the old";
    EXPECT_TRUE(frame.Copy());
}

}  // namespace
}  // namespace Playset
