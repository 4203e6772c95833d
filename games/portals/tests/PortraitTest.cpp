/*
 * Hangs picture frames over a world's stored progress and checks which picture each frame shows,
 * whether its sparkle is on, and which last stage the record then holds. The fixture puts the
 * progress record and the manager on one object, World overwrites the record, and Hang builds a
 * frame whose controller acts on it. World has to come before Hang, because the frame has already
 * run its step when Hang returns. Both kinds of frame controller go through the same Hang, told
 * apart by its template argument.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/trophies/Trophies.h"
#include "platform/render/Register.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

constexpr const char* kWorld = "World 1";

/// The room's picture frames over one world's stored progress.
class Portraits : public testing::Test, public rig::TestEngine {
protected:
    Portraits() : TestEngine({RegisterRender, Register}) {
        SceneObject& managerObject = SceneObject::Create("GameManager");
        managerObject.AddComponent<PlayerProgress>().StoredPrefsIdString = "Portraits";
        managerObject.AddComponent<GameManager>();
        Step(2);
        // Each stage gets a sprite of its own, so comparing sprites tells which stage a frame
        // picked; the indexes 0 to 3 match the values of portraitProgress.
        for (int stage = 0; stage < 4; ++stage) stages.push_back(Sprite::Create(*Texture::Create(2, 2)));
    }

    // Replaces the whole list, so a case in a loop doesn't inherit the entry of the case before.
    // The returned reference points into that list and must not be kept over the next call.
    WorldProgressData& World(int portraitProgress, int lastPortraitProgress) {
        Progress().worldProgressData = {
            {.worldName = kWorld, .portraitProgress = portraitProgress, .lastPortraitProgress = lastPortraitProgress}};
        return Progress().worldProgressData.front();
    }

    struct Frame {
        Ref<SpriteRenderer> picture;
        Ref<SceneObject> sparkle;
    };

    // The sparkle starts switched off, so finding it on afterwards means that the controller did
    // it. The fields are filled in the callback, with setUp last, so they are in place before the
    // step that runs the controller.
    template <class Portrait>
    Frame Hang(const std::function<void(Portrait&)>& setUp) {
        SceneObject& frame = SceneObject::Create("Frame");
        SpriteRenderer& picture = frame.AddComponent<SpriteRenderer>();
        SceneObject& sparkle = frame.AddChild("Sparkle");
        sparkle.SetActive(false);
        frame.AddComponent<Portrait>([&](Portrait& made) {
            made.targetWorld = kWorld;
            made.targetPictureFrameSpriteRenderer = picture;
            made.sparkleGO = sparkle;
            setUp(made);
        });
        Step(1);
        return {picture, sparkle};
    }

    std::vector<Ref<Sprite>> stages;
};

// With progress 2 and last 1, the first frame shows stages[2], sparkles, and moves the last stage
// up to 2. The second frame finds 2 and 2, so it shows the same picture without the sparkle.
TEST_F(Portraits, AFrameShowsItsWorldsStageAndSparklesOnceWhenItHasGrown) {
    World(2, 1);
    const auto hang = [&] {
        return Hang<PortraitController>([&](PortraitController& frame) { frame.portraitSprites = stages; });
    };
    const Frame first = hang();
    EXPECT_EQ(first.picture->sprite, stages[2]);
    EXPECT_TRUE(first.sparkle->activeSelf());
    EXPECT_EQ(Progress().worldProgressData.front().lastPortraitProgress, 2);

    const Frame again = hang();
    EXPECT_EQ(again.picture->sprite, stages[2]);
    EXPECT_FALSE(again.sparkle->activeSelf()) << "a stage sparkles once";
}

// The picture unlocks once progress reaches targetRound. The sparkle also needs progress to stand
// exactly at targetRound and last to be one behind it, and just then is last moved up: 1 at 1
// after 0 sparkles, while 3 after 2 is one step too but not this frame's.
TEST_F(Portraits, ASimpleFrameUnlocksAtItsRoundAndSparklesOnlyForTheStepJustTaken) {
    const Ref<Sprite> unlocked = stages[3];
    const struct {
        int targetRound, progress, last;
        bool shown, sparkles;
        int lastAfter;
    } cases[] = {
        {1, 1, 0, true, true, 1},    // the step just taken
        {2, 2, 0, true, false, 0},   // two rounds between visits: no sparkle
        {2, 1, 0, false, false, 0},  // not yet
        {1, 3, 2, true, false, 2},   // passed long ago
    };
    for (auto [targetRound, progress, last, shown, sparkles, lastAfter] : cases) {
        World(progress, last);
        const Frame frame = Hang<PortraitControllerSimple>([&](PortraitControllerSimple& made) {
            made.targetRound = targetRound;
            made.unlockedSprite = unlocked;
        });
        EXPECT_EQ(frame.picture->sprite == unlocked, shown) << targetRound << " at " << progress;
        EXPECT_EQ(frame.sparkle->activeSelf(), sparkles) << targetRound << " at " << progress;
        EXPECT_EQ(Progress().worldProgressData.front().lastPortraitProgress, lastAfter)
            << targetRound << " at " << progress;
    }
}

// World is not called here, so the record has no entry for kWorld; the frame has to cope with that
// and leave both picture and sparkle untouched.
TEST_F(Portraits, AFrameOfAWorldNotPlayedKeepsItsLook) {
    const Frame frame = Hang<PortraitController>([&](PortraitController& made) { made.portraitSprites = stages; });
    EXPECT_EQ(frame.picture->sprite, nullptr);
    EXPECT_FALSE(frame.sparkle->activeSelf());
}

}  // namespace
}  // namespace Portals
