/*
 * Starts moves on shells and steps them by hand in sixtieths of a second, then compares where they
 * stand. The fixture makes a shell at a chosen place, and a test starts its swap or lift before
 * stepping it. The checks fall just before and just after a move's end, so both its length and its
 * resting place are held. The effect test needs no steps, since its place is read straight after
 * the call.
 */
#include <cmath>
#include <numbers>

#include "games/party/minigames/shell/ShellTable.h"
#include "games/party/tests/PartyFixture.h"
#include "platform/scene/SceneObject.h"

namespace QEL {
namespace {

using Shell::ShellElement;

class PartyShellTable : public PartyTest {
protected:
    ShellElement& MakeShell(const char* name, engine::Vec3 at) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.transform().SetLocalPosition(at);
        return object.AddComponent<ShellElement>();
    }
    /// Steps the shells `frames` times by a sixtieth of a second.
    static void Step(std::initializer_list<ShellElement*> shells, int frames) {
        // Frames are the outer loop so that both shells of a swap are at the same moment when
        // their places are compared.
        for (int frame = 0; frame < frames; ++frame)
            for (ShellElement* shell : shells) shell->Step(1.f / 60);
    }
};

TEST_F(PartyShellTable, TwoSwappedShellsSwingOutToOppositeSidesAndLandOnEachOthersPlace) {
    // At 6 radians a second a swap lasts pi / 6 seconds: 31.4 frames.
    const struct {
        float sign;
    } cases[] = {{1}, {-1}};
    for (auto [sign] : cases) {
        ShellElement& left = MakeShell("Left", {-3.75f, 0, 0});
        ShellElement& right = MakeShell("Right", {1.25f, 0, 0});
        // Both shells get the same sign; their opposite directions of travel are what put them on
        // opposite sides.
        left.StartMoving({1.25f, 0, 0}, sign, 6);
        right.StartMoving({-3.75f, 0, 0}, sign, 6);
        // 16 frames turn 16 / 60 * 6 = 1.6 radians, just past the quarter turn of 1.57, where the
        // swing is about widest. The 16 after it reach 3.2, past pi, so the swap is over.
        Step({&left, &right}, 16);
        const float leftZ = left.transform().localPosition().z, rightZ = right.transform().localPosition().z;
        EXPECT_LT(leftZ * rightZ, 0) << "sign " << sign << ": both swing to one side and meet";
        EXPECT_NEAR(std::abs(leftZ), std::abs(rightZ), 1e-4f) << "sign " << sign;
        EXPECT_TRUE(left.IsMoving());
        Step({&left, &right}, 16);
        EXPECT_FALSE(left.IsMoving() || right.IsMoving()) << "sign " << sign;
        EXPECT_EQ(left.transform().localPosition(), (engine::Vec3{1.25f, 0, 0})) << "sign " << sign;
        EXPECT_EQ(right.transform().localPosition(), (engine::Vec3{-3.75f, 0, 0})) << "sign " << sign;
    }
}

TEST_F(PartyShellTable, AShellCoversItsTokenAfterASecondAndUncoversItAfterAnother) {
    ShellElement& shell = MakeShell("Shell", {1.25f, 10, 0});
    shell.StartLift(0);
    // 59 frames are 0.983 s and the two after them make 1.017 s, so the one-second end is
    // bracketed without resting on an exact float sum.
    Step({&shell}, 59);
    EXPECT_FALSE(shell.IsDown());
    EXPECT_TRUE(shell.InTransition());
    Step({&shell}, 2);
    EXPECT_TRUE(shell.IsDown());
    EXPECT_EQ(shell.transform().localPosition(), (engine::Vec3{1.25f, 0, 0}));
    shell.StartLift(10);
    Step({&shell}, 61);
    EXPECT_FALSE(shell.IsDown());
    EXPECT_EQ(shell.transform().localPosition().y, 10);
}

TEST_F(PartyShellTable, ALiftedShellPlaysItsEffectMovedDownByTheHeightOfTheShellsParent) {
    // The effect keeps its own place under the shell, less the drop, wherever the template puts it.
    const struct {
        // The expected height is 10 - below - drop: 10 - 8 - 2 = 0 in the second case.
        float below, drop, expected;
    } cases[] = {{0, 2, 8}, {8, 2, 0}, {8, 0, 2}};
    for (auto [below, drop, expected] : cases) {
        ShellElement& shell = MakeShell("Shell", {1.25f, 10, 0});
        engine::SceneObject& fx = engine::SceneObject::Create("FxGood");
        fx.transform().SetParent(shell.transform(), engine::Keep::Local);
        fx.transform().SetLocalPosition({0, -below, 0});
        shell.PlayGood(drop);
        EXPECT_FLOAT_EQ(fx.transform().position().y, expected) << "below " << below << ", drop " << drop;
        EXPECT_FLOAT_EQ(fx.transform().position().x, 1.25f);
        engine::DestroyNow(shell.object());
    }
}

}  // namespace
}  // namespace QEL
