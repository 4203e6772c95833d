/*
 * Feeds one small animation text to an animator and compares the sprites, poses, colours, bounds
 * and events that come out with numbers worked out by hand. The tests share the constant text and
 * the fixture's loader, which puts an animator on a new object named Robot. Most then choose a
 * sequence by name and a position by percent, so that the expected values follow from the keys,
 * while the playback tests let the rig move time on. The last two damage the text first, and check
 * that it is refused or at least survived.
 */
#include <gmock/gmock.h>

#include "games/herosar/tessik/TessikCanvasAnimator.h"
#include "games/herosar/tessik/TessikCanvasSprite.h"
#include "games/herosar/tessik/TessikUtils.h"
#include "platform/core/Strings.h"
#include "platform/render/Texture.h"
#include "testing/rig/Rig.h"

namespace com::lantermoss::kestroar {
namespace {

using namespace engine;

// The wave sequence lasts 20 / 10 = 2 seconds, and its key with id 0 hides the arm from frame 15
// on. The second wave is there to be ignored as a duplicate. The malformed-file test searches this
// text for exact pieces, spaces included, so a change here must be matched there.
const std::string kFile = R"({
  "library": [{"id": 1, "name": "arm", "frames": 4}, {"id": 2, "name": "leg", "frames": 1, "offsetX": 30}],
  "sequences": [
    {"name": "wave", "fps": 10, "frames": 20, "triggers": [{"name": "go", "frame": 0}], "layers": [{"name": "arm", "frames": [
      {"frameIndex": 0, "id": 1, "loop": "loop", "firstFrame": 3, "alpha": 1, "scaleX": 1, "scaleY": 1,
       "tintColor": "FF0000", "tintPercent": 0.5, "tween": [{"y": 0}, {"y": 0}, {"y": 1}, {"y": 1}]},
      {"frameIndex": 10, "id": 1, "x": 64, "y": 32, "scaleX": 3, "scaleY": 1, "skewX": 296, "skewY": 296},
      {"frameIndex": 15, "id": 0}]}]},
    {"name": "swap", "fps": 1, "frames": 2, "layers": [{"name": "limb", "frames": [
      {"frameIndex": 0, "id": 1, "scaleX": 1, "scaleY": 1}, {"frameIndex": 1, "id": 2, "scaleX": 1, "scaleY": 1}]}]},
    {"name": "wave", "fps": 1}]})";

class Tessik : public testing::Test {
protected:
    // The text and sprites are filled in by the callback that AddComponent takes. The sprite
    // arm-0003 is left out although arm has four frames, so wave passes a frame without a picture:
    // at frame 3, (3 + 3) % 4 = 2 counts from zero to the third.
    TessikCanvasAnimator& Load(const std::string& text) {
        return SceneObject::Create("Robot").AddComponent<TessikCanvasAnimator>([&](TessikCanvasAnimator& animator) {
            animator.jsonText = MakeAsset<TextAsset>(ToBytes(text));
            for (const char* name : {"arm-0001", "arm-0002", "arm-0004", "leg-0001"})
                animator.librarySprites.emplace_back(Sprite::Create(*Texture::Create(10, 10)))->SetName(name);
        });
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's rig.
    rig::Rig rig;
};

TEST_F(Tessik, EasesBetweenKeys) {
    TessikCanvasAnimator& robot = Load(kFile);
    EXPECT_TRUE(rig.log.Has("Ignoring Duplicate Sequence! [wave]"));
    // 0.125 of 20 frames is frame 2.5, a quarter of the 10 frames between the keys. With control
    // values 0, 0, 1, 1 the cubic gives 3 * 0.75 * 0.25² + 0.25³ = 10/64.
    robot.SetSequencePercent("wave", 0.125f);  // A quarter of the way to the second key, where the curve is 10/64.
    const auto arm = robot.GetLayerSprite("arm").As<TessikCanvasSprite>();
    EXPECT_EQ(arm->name(), "0-arm");
    // 10/64 of 64 and 32 is 10 and 5. The file's y counts downwards and the scene's upwards, hence
    // -5; the angle below changes sign too.
    EXPECT_EQ(arm->transform().localPosition(), (Vec3{10, -5, 0}));
    EXPECT_FLOAT_EQ(arm->GetScale().x, 1.3125f);
    EXPECT_NEAR(arm->GetRotation(), 10, 1e-4f) << "296 degrees are reached as -64";
    EXPECT_EQ(arm->GetColor().a, 54 / 64.f);
    // The second key has no tint fields, and the numbers fit white at full strength for it:
    // strength is 0.5 + 0.5 * 10/64 = 37/64, and the tint's own green has risen from 0 to 10/64,
    // which leaves 54/64 to take away.
    EXPECT_FLOAT_EQ(arm->GetColor().g, 1 - (54 / 64.f) * (37 / 64.f));
    // Frame 2.5 counts as 2, and starting from 3 in a loop of four gives (3 + 2) % 4 = 1, the
    // second picture.
    EXPECT_EQ(arm->RequireComponent<Image>().sprite->name(), "arm-0002");

    // A time past the end is held at the 2 second length, where the key with id 0 is in force.
    robot.SetCurrentSequenceTime(5);
    EXPECT_EQ(robot.currentSequenceTime(), 2);
    EXPECT_FALSE(arm->object().activeSelf());
}

TEST_F(Tessik, ANewSymbolInTheSamePoseTakesItsOwnOffset) {
    TessikCanvasAnimator& robot = Load(kFile);
    robot.SetSequencePercent("swap", 0);
    EXPECT_EQ(robot.GetCurrentBounds().min().x, 0);
    // 0.75 of two frames is 1.5, which falls under the second key. Both keys have the same pose,
    // so only the offset of 30 can move the bounds; an animator that skipped unchanged poses would
    // fail here.
    robot.SetSequencePercent(0.75f);
    EXPECT_EQ(robot.GetCurrentBounds().min().x, -30);
}

TEST_F(Tessik, AnOverrideWaitsForTheNextFrameAndEndsAtOnce) {
    TessikCanvasAnimator& robot = Load(kFile);
    robot.SetSequencePercent("swap", 0);
    const auto limb = robot.GetLayerSprite("limb").As<TessikCanvasSprite>();
    const auto shownAt = [&](float percent) {
        robot.SetSequencePercent(percent);
        return limb->RequireComponent<Image>().sprite->name();
    };
    // Neither key shows arm-0004 by itself, so seeing it proves the override. Asking for the same
    // frame again keeps arm-0001, while the reset shows at once without a change of frame.
    limb->overrideSpriteName = "arm-0004";
    EXPECT_EQ(shownAt(0), "arm-0001");
    EXPECT_EQ(shownAt(0.75f), "arm-0004");
    robot.ResetSpriteOverrideNames();
    EXPECT_EQ(shownAt(0.75f), "leg-0001");
}

TEST_F(Tessik, CompletesOnceAfterItsPassesAndLoopsBackwards) {
    TessikCanvasAnimator& robot = Load(kFile);
    std::string heard;
    robot.AnimationEventTriggered.Add(robot, [&] { heard += "trigger "; });
    robot.AnimationCompleted.Add(robot, [&] { heard += "end"; });
    // Three passes of 2 seconds end at 6, so the wait is still open at 5.9 and over by 8.9. The
    // trigger on frame 0 must be heard once in all three passes, and the end once despite the time
    // left over.
    robot.Play("wave", TessikLoopType::Loop, 3);
    const Wait wait = robot.WaitForTessikAnimationComplete();
    rig.RunFor(5.9f);
    EXPECT_FALSE(wait.condition());
    rig.RunFor(3);
    EXPECT_TRUE(wait.condition());
    EXPECT_EQ(heard, "trigger end");
    EXPECT_EQ(robot.currentSequenceTime(), 2);

    // Running backwards from 0.01, one step of 1/60 second goes below zero and wraps round by the
    // 2 second length, to about 1.993.
    robot.SetSequence("wave", 0.01f, false, true, TessikLoopType::Loop, -1);
    rig.Step();
    EXPECT_NEAR(robot.currentSequenceTime(), 2.01f - 1 / 60.f, 1e-5f);
}

TEST_F(Tessik, AMalformedFileIsAnErrorAndShowsNothing) {
    // Each pair is a piece of the good text and its replacement. They cover broken JSON, a missing
    // list, a bad and a short colour, a zero frame rate, a huge angle, text for a number and a
    // curve with two of its four points.
    const std::pair<const char*, const char*> damages[] = {{"\"library\"", "library"},
                                                           {"\"sequences\"", "\"s\""},
                                                           {"FF0000", "#FF000"},
                                                           {"FF0000", "FF0"},
                                                           {"\"fps\": 10", "\"fps\": 0"},
                                                           {"296", "1e30"},
                                                           {"\"x\": 64", "\"x\": \"far\""},
                                                           {"{\"y\": 0}, {\"y\": 0}, ", ""}};
    for (const auto& [from, to] : damages)
        EXPECT_THROW(TessikFile::Parse(Strings::Replace(kFile, from, to)), FormatError) << to;
    // Characters after the sixth are ignored here, and the way back gives capitals.
    EXPECT_EQ(TessikUtils::ColorToHex(Color32::From(TessikUtils::HexToColor("ff8000zz"))), "FF8000");

    rig.log.ExpectError("cannot be read");
    TessikCanvasAnimator& robot = Load("[");
    robot.Play("wave");
    rig.Step(2);
    EXPECT_EQ(robot.transform().ChildCount(), 0);
}

TEST_F(Tessik, PlaysOrRefusesAnyNumberInAnyPlace) {
    rig.log.AllowError("cannot be read");
    for (std::size_t at = kFile.find_first_of("0123456789"); at != std::string::npos;
         at = kFile.find_first_of("0123456789", at + 1)) {
        // One digit is replaced at a time in a fresh copy, so the 6 of 64 can become 1e384, and
        // its 4 can give 6-2147483648, which is not JSON. Nothing is compared: the test passes if
        // each text is played or refused without a crash or an unexpected error.
        for (const char* number : {"0", "-2147483648", "2147483647", "1e38", "1e-40"}) {
            TessikCanvasAnimator& robot = Load(std::string(kFile).replace(at, 1, number));
            robot.Play("wave", 0.5f, TessikLoopType::Loop);
            rig.Step();
            robot.SetSequencePercent("swap", 1);
            DestroyNow(robot.object());
        }
    }
}

}  // namespace
}  // namespace com::lantermoss::kestroar
