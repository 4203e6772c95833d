/*
 * Runs limbs, skins and sprite resolvers in a small test engine, and judges them by their
 * transforms, by pixels read back from the screen and by the log. The fixture builds the arms, the
 * camera and the skin that the tests share. Limbs move during `Step`, while the skin tests change
 * a bone and read the screen straight away.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig2d/LimbSolver2D.h"
#include "platform/rig2d/Register.h"
#include "platform/rig2d/SpriteLibrary.h"
#include "platform/rig2d/SpriteSkin.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

struct Rigging : testing::Test, rig::TestEngine {
    Rigging() : TestEngine({RegisterRender, RegisterRig2D}, {.screenWidth = 200, .screenHeight = 100}) {}

    /// A shoulder at `at`, an elbow 2 along it and a hand 2 further.
    struct Arm {
        Transform* shoulder;
        Transform* elbow;
        Transform* hand;
    };
    // Lays the arm out straight along x: from (40, 50) with a `bone` of 40, the elbow is at (80,
    // 50) and the hand at (120, 50). Each joint is the child of the one before, so turning one
    // carries the rest along.
    static Arm MakeArm(Vec3 at, float bone) {
        SceneObject& shoulder = SceneObject::Create("Shoulder");
        shoulder.transform().SetPosition(at);
        SceneObject& elbow = shoulder.AddChild("Elbow");
        elbow.transform().SetLocalPosition({bone, 0, 0});
        SceneObject& hand = elbow.AddChild("Hand");
        hand.transform().SetLocalPosition({bone, 0, 0});
        return {&shoulder.transform(), &elbow.transform(), &hand.transform()};
    }

    // The solver sits on the shoulder's object and goes when that is destroyed. The target is an
    // object of its own, outside the arm, so moving the arm does not move the goal.
    static LimbSolver2D& Solver(const Arm& arm, Vec3 goal) {
        LimbSolver2D& solver = arm.shoulder->object().AddComponent<LimbSolver2D>();
        SceneObject& target = SceneObject::Create("Target");
        target.transform().SetPosition(goal);
        solver.upper = *arm.shoulder;
        solver.lower = *arm.elbow;
        solver.effector = *arm.hand;
        solver.target = target.transform();
        return solver;
    }

    static Color32 Pixel(const Bitmap& shot, int x, int y) { return shot.GetPixel(x, y); }

    /// Pixels as world units, the screen's bottom left corner at the origin, on black.
    static void PixelCamera() {
        Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 50;
        camera.backgroundColor = Color::Black;
        // Centred on a view 200 units wide and 100 high, the camera sees x from 0 to 200 and y
        // from 0 to 100, one unit for each pixel of the fixture's screen.
        camera.transform().SetPosition({100, 50, -10});
    }

    /// A red bar 80 pixels long and 10 high from (40, 50): its left half follows the shoulder, its right half the
    /// elbow.
    static SpriteSkin& BarSkin(const Arm& arm) {
        SpriteSkin& skin = SceneObject::Create("Skin").AddComponent<SpriteSkin>();
        skin.transform().SetPosition({40, 50, 0});
        skin.sprite = Sprite::Create(*Texture::Create(8, 1, Color::Red), {}, {0, 0.5f}, 0.1f);
        // Vertices 1 and 2 form the seam at x = 40, where the elbow lies; 4 and 5 are the far end.
        // The first two triangles make the left half, the last two the right.
        skin.vertices = {{0, -5}, {40, -5}, {40, 5}, {0, 5}, {80, -5}, {80, 5}};
        skin.triangles = {0, 1, 2, 2, 3, 0, 1, 4, 5, 5, 2, 1};
        skin.bones = {*arm.shoulder, *arm.elbow};
        skin.boneIndices = std::vector<Vec4>(6, Vec4{0, 0, 0, 0});
        // Only the far end follows bone 1, the elbow. The weights are all 1 in the first slot, so
        // no vertex blends two bones and its expected place can be worked out by hand.
        skin.boneIndices[4] = skin.boneIndices[5] = {1, 0, 0, 0};
        skin.boneWeights = std::vector<Vec4>(6, Vec4{1, 0, 0, 0});
        return skin;
    }
};

TEST_F(Rigging, ALimbBendsToItsTargetOrPointsAtItOutOfReach) {
    const struct {
        Vec3 goal;
        bool flip;
        Vec3 hand;
        float elbowY;  ///< Its sign tells which way the limb bent.
    } cases[] = {{{3, 0, 0}, false, {3, 0, 0}, 1},
                 {{3, 0, 0}, true, {3, 0, 0}, -1},
                 {{10, 0, 0}, false, {4, 0, 0}, 0},
                 {{0, -3, 0}, false, {0, -3, 0}, 0},
                 {{-1, 2, 0}, true, {-1, 2, 0}, 0}};
    // Two bones of 2 reach 4 at most, so the goal at 10 leaves the hand at (4, 0, 0). At distance
    // 3 the elbow must leave the line, and `flip` picks the side. An `elbowY` of 0 skips the check
    // of the side.
    for (const auto& [goal, flip, hand, elbowY] : cases) {
        const Arm arm = MakeArm({}, 2);
        LimbSolver2D& solver = Solver(arm, goal);
        solver.flip = flip;
        Step();
        EXPECT_NEAR(Distance(arm.hand->position(), hand), 0, 0.01f) << goal.x << "," << goal.y << " " << flip;
        if (elbowY != 0) EXPECT_GT(arm.elbow->position().y * elbowY, 0.1f) << goal.x << "," << goal.y << " " << flip;
        // Takes the solver along, so the next case steps with its own arm alone.
        DestroyNow(arm.shoulder->object());
    }

    const Arm still = MakeArm({}, 2);
    // The goal is about 2.83 away, well within reach, so only the weight can keep the hand at (4,
    // 0, 0).
    Solver(still, {2, 2, 0}).weight = 0;
    Step();
    EXPECT_EQ(still.hand->position(), (Vec3{4, 0, 0}));
}

TEST_F(Rigging, ALimbScaledToNothingIsLeftAsItIs) {
    // A character that grows in from scale 0 brings its limbs along at no length at all.
    const Arm arm = MakeArm({}, 2);
    // Both bones now have a world length of 0. The exact comparison below would also fail on a NaN
    // from dividing by that length.
    arm.shoulder->SetLocalScale({0, 0, 0});
    Solver(arm, {1, 1, 0});
    Step();
    EXPECT_EQ(arm.hand->position(), (Vec3{0, 0, 0}));
}

TEST_F(Rigging, ASkinnedLimbBendsWithItsBones) {
    PixelCamera();
    const Arm arm = MakeArm({40, 50, 0}, 40);
    SpriteSkin& skin = BarSkin(arm);
    // This first read also draws the skin, which fixes the straight arm as its rest pose. It has
    // to come before the elbow turns, or the bent arm would count as rest and the bar would stay
    // straight.
    const Bitmap rest = Graphics::ReadScreen();
    EXPECT_EQ(Pixel(rest, 110, 50), Color32::From(Color::Red));
    EXPECT_EQ(Pixel(rest, 82, 80), Color32::From(Color::Black));

    arm.elbow->SetLocalEulerAngles({0, 0, 90});  // The forearm points up.
    const Bitmap bent = Graphics::ReadScreen();
    EXPECT_EQ(Pixel(bent, 110, 50), Color32::From(Color::Black));
    // The far corners move to (85, 90) and (75, 90), while the seam stays on the shoulder. The
    // forearm thus narrows towards the elbow, and at y = 80 it spans about x 76 to 84.
    EXPECT_EQ(Pixel(bent, 82, 80), Color32::From(Color::Red));
    EXPECT_EQ(Pixel(bent, 60, 50), Color32::From(Color::Red)) << "the upper arm stays";

    // The list is now 13 long and names a vertex beyond the six, so it breaks both rules for
    // triangles. The error is expected before the read, since it is logged while drawing.
    skin.triangles.push_back(99);
    log.ExpectError("Skin: its vertices, triangles and weights do not fit");
    EXPECT_EQ(Pixel(Graphics::ReadScreen(), 60, 50), Color32::From(Color::Black));
}

TEST_F(Rigging, ABentSkinMatchesTheSameShapeDrawnAsAPlainMesh) {
    PixelCamera();
    // The bar, its forearm turned 30 degrees about the elbow at (80, 50).
    const Arm arm = MakeArm({40, 50, 0}, 40);
    SpriteSkin& skin = BarSkin(arm);
    // Nothing has been drawn yet, so the straight pose must be taken as rest by hand before the
    // elbow turns.
    skin.Rest();
    arm.elbow->SetLocalEulerAngles({0, 0, 30});
    const Bitmap skinned = Graphics::ReadScreen();
    // Clears the skin away, so that the second picture holds the reference alone.
    DestroyNow(skin.object());

    // The reference: the corners worked out by hand, drawn by the plain mesh path.
    const float cos30 = std::cos(std::numbers::pi_v<float> / 6), sin30 = 0.5f;
    // `x` and `y` are measured from the elbow: (40, -5) lands at about (117.1, 65.7).
    const auto turned = [&](float x, float y) {
        return Vec3{80 + x * cos30 - y * sin30, 50 + x * sin30 + y * cos30, 0};
    };
    MeshData shape;
    // The seam at x = 80 is not turned, because those skin vertices follow the shoulder.
    shape.positions = {{40, 45, 0}, {80, 45, 0}, {80, 55, 0}, {40, 55, 0}, turned(40, -5), turned(40, 5)};
    shape.uvs = std::vector<Vec2>(6, Vec2{0.5f, 0.5f});
    shape.submeshes = {{0, 2, 1, 2, 0, 3, 1, 5, 4, 5, 1, 2}};  // Clockwise, as the camera sees them.
    MeshRenderer& reference = SceneObject::Create("Reference").AddComponent<MeshRenderer>();
    reference.mesh = Mesh::Create(std::move(shape));
    reference.SetSharedMaterial(Material::Create(Shader::kUnlit));
    reference.sharedMaterial()->SetColor(Color::Red);
    const Bitmap drawn = Graphics::ReadScreen();

    int red = 0, differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            red += drawn.GetPixel(x, y) == Color32::From(Color::Red);
            differing += drawn.GetPixel(x, y) != skinned.GetPixel(x, y);
        }
    }
    // The upper arm covers 400 pixels and the forearm about 373. Without this check, two black
    // pictures would pass as equal.
    EXPECT_GT(red, 700) << "the reference shows the whole bar";
    EXPECT_LE(differing, 12) << "at most a few pixels along the edges, where rounding may differ";
}

TEST_F(Rigging, AResolverShowsTheSpriteOfItsCategoryAndLabel) {
    SpriteLibrary& library = MakeAsset<SpriteLibrary>();
    const Ref<Sprite> crown = Sprite::Create(*Texture::Create(2, 2)), cap = Sprite::Create(*Texture::Create(2, 2));
    library.entries = {{"Hat", "crown", crown}, {"Hat", "cap", cap}};
    SpriteRenderer& hat = SceneObject::Create("Hat").AddComponent<SpriteRenderer>();
    // The fields are set in the callback because the resolver looks its sprite up as it is
    // enabled, and the next check expects the crown without any further call.
    SpriteResolver& resolver = hat.object().AddComponent<SpriteResolver>([&](SpriteResolver& made) {
        made.library = library;
        made.category = "Hat";
        made.label = "crown";
    });
    EXPECT_EQ(hat.sprite, crown);
    resolver.SetLabel("cap");
    EXPECT_EQ(hat.sprite, cap);
    EXPECT_THAT(library.LabelsOf("Hat"), testing::ElementsAre("crown", "cap"));
    resolver.SetLabel("wig");
    EXPECT_EQ(hat.sprite, cap);
    EXPECT_TRUE(log.Has("has no \"Hat\" / \"wig\""));
}

}  // namespace
}  // namespace engine
