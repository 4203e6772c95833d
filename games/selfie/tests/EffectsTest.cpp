// The scene effect components that make choices: the voice effect of a video, the pop-up character's drag and poses,
// turns towards a target and the mouth's picture strip.
#include <gtest/gtest.h>

#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/Register.h"
#include "games/selfie/capture/VideoRecording.h"
#include "games/selfie/effects/AudioFXControl.h"
#include "games/selfie/effects/CharacterPopupDrag.h"
#include "games/selfie/effects/ColourPuffs.h"
#include "games/selfie/effects/SceneLooks.h"
#include "games/selfie/effects/SceneMotions.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Projector.h"
#include "platform/render/Register.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

struct VoiceEffects : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
    engine::AudioMixer& mixer = engine::MakeAsset<engine::AudioMixer>();
    engine::SceneObject& shown = engine::SceneObject::Create("EffectChoice");
    engine::SceneObject& hidden = engine::SceneObject::Create("VoiceButton");
    Variables::StringVariable& path = engine::MakeAsset<Variables::StringVariable>();
    engine::AudioSource& voice = engine::SceneObject::Create("Voice").AddComponent<engine::AudioSource>();

    /// The master group and three effects below it, and a video's record that asks for the second.
    VoiceEffects() {
        mixer.groups = {{.name = "Master"},
                        {.name = "Robot", .parent = "Master"},
                        {.name = "Chipmunk", .parent = "Master"},
                        {.name = "Echo", .parent = "Master"}};
        Quillstep::VideoMetadata record{.m_videoPath = "v.mp4", .m_audioEffectName = "Chipmunk"};
        path.SetValue(test.folder.path() + "/video");
        Quillstep::ARSaveUtility::SaveVideoMetadataToDirectory(record, path.Value());
    }
    AudioFXControl& Control(bool recording) {
        engine::SceneObject& object = engine::SceneObject::Create("VoiceFX");
        if (recording) object.AddComponent<TextureToVideo>();
        return object.AddComponent<AudioFXControl>([&](AudioFXControl& c) {
            c.m_audioMixer = mixer;
            c.m_audioSource = voice;
            c.onObjects = {shown};
            c.offObjects = {hidden};
            c.m_metadataPath.m_variable = path;
            if (recording) c.m_videoRecorder = c.object().GetComponent<TextureToVideo>();
        });
    }
    std::string Stored() const { return Quillstep::ARSaveUtility::LoadVideoMetadata(path.Value())->m_audioEffectName; }
};

// The buttons cycle through the effects and never land on the plain voice; opening the choice picks the first
// effect, and closing it goes back to the plain voice and stores that in the video's record.
TEST_F(VoiceEffects, TheButtonsCycleThroughTheEffectsAndClosingStoresThePlainVoice) {
    AudioFXControl& control = Control(true);
    EXPECT_EQ(control.effectIndex(), 0) << "a recording starts plain, whatever the record says";
    EXPECT_FALSE(voice.output);
    EXPECT_TRUE(hidden.activeSelf());
    control.enableSelection();
    EXPECT_EQ(voice.output.name, "Robot");
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) control.nextEffect(), seen.push_back(control.effectIndex());
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1}));
    control.previousEffect();
    EXPECT_EQ(control.effectIndex(), 3);
    EXPECT_EQ(voice.output.name, "Echo");

    control.disableSelection();
    EXPECT_FALSE(voice.output);
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_EQ(Stored(), "");
}

// A playback screen starts with the effect stored with the video, and saving stores the one chosen.
TEST_F(VoiceEffects, APlaybackScreenStartsWithTheStoredEffectAndSavesTheChosenOne) {
    AudioFXControl& control = Control(false);
    EXPECT_EQ(voice.output.name, "Chipmunk");
    EXPECT_TRUE(shown.activeSelf());
    control.nextEffect();
    control.SaveEffect();
    EXPECT_EQ(Stored(), "Echo");
    EXPECT_FALSE(shown.activeSelf());
}

// Of two taps half a second apart, with a second's cool-down, only the first brings a puff; one came at the start.
// A projector fades in to its alpha, out again, and then goes.
TEST(Effects, PuffsKeepTheirCoolDownAndAProjectorFadesInAndOut) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
    engine::SceneObject& puff = engine::SceneObject::Create("Puff");
    puff.SetTag("Puff");
    engine::SceneObject::Create("Puffs").AddComponent<NivraColorPuffs>([&](auto& c) {
        c.m_colorFX = puff;
        c.m_tapCooldown = 1;
        c.m_tutorialCooldown = 100;
    });
    const auto puffs = [] { return engine::SceneObject::FindAllWithTag("Puff").size() - 1; };  // Less the template.
    EXPECT_EQ(puffs(), 1u);
    const auto tap = [&] {
        engine::Input::Post({.kind = engine::InputEvent::Kind::FingerDown, .x = 100, .y = 500});
        test.Step();
        engine::Input::Post({.kind = engine::InputEvent::Kind::FingerUp, .x = 100, .y = 500});
        test.Step();
    };
    test.RunFor(1.1f);
    tap();
    EXPECT_EQ(puffs(), 2u);
    test.RunFor(0.5f);
    tap();
    EXPECT_EQ(puffs(), 2u) << "within the cool-down";

    engine::SceneObject& cast = engine::SceneObject::Create("Cast");
    auto& projector = cast.AddComponent<engine::Projector>();
    projector.material().SetColor("_Color", {1, 0, 0, 1});
    cast.AddComponent<AttachProjectorToObject>([](auto& c) {
        c.m_ProjectorAlpha = 0.5f;
        c.ColorAppearSpeed = 1;
        c.ColorDisappearSpeed = 1;
    });
    const engine::Ref<engine::SceneObject> alive = cast;
    test.Step();
    EXPECT_NEAR(projector.material().GetColor("_Color").a, 0, 0.05f) << "it starts clear";
    test.RunFor(0.3f);
    EXPECT_NEAR(projector.material().GetColor("_Color").a, 0.3f, 0.05f);
    test.RunFor(0.4f);
    EXPECT_LT(projector.material().GetColor("_Color").a, 0.5f) << "fading out";
    test.RunFor(1);
    EXPECT_FALSE(alive);
}

// A drag grows or shrinks the popup within its bounds; a tap jumps to the next pose after where the animation is, or
// back to the first.
TEST(EffectRules, ThePopupScalesWithinItsBoundsAndATapJumpsToTheNextPose) {
    const struct {
        float dragY;
        engine::Vec3 scale;
    } drags[] = {{2, {1.8f, 1.8f, 1.8f}}, {-2, {0.2f, 0.2f, 0.2f}}, {0.4f, {1.2f, 1.2f, 1.2f}}};
    for (const auto& [dragY, scale] : drags)
        EXPECT_EQ(MoveCharacterPopupOnDrag::ScaleFor({1, 1, 1}, dragY, 0.5f, 0.2f, 1.8f), scale) << dragY;

    const std::vector<float> poses{0, 10, 20};
    const struct {
        float time, pose;
    } taps[] = {{12, 20}, {21, 0}, {20, 20}, {0, 0}};
    for (const auto& [time, pose] : taps) EXPECT_EQ(CharacterPopupDefaults::NextPoseTime(poses, time), pose) << time;
    EXPECT_EQ(CharacterPopupDefaults::NextPoseTime({}, 5), 0);
}

// Turns take the shortest way round; the mouth's strip moves a picture for each step of the pivot's scale above 1.
TEST(EffectRules, TurnsTakeTheShortWayAndTheMouthStripFollowsItsPivot) {
    const struct {
        float angle, target, rate, result;
    } turns[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {90, 180, 0.2f, 108}, {0, 90, 3, 90}};
    for (const auto& [angle, target, rate, result] : turns)
        EXPECT_FLOAT_EQ(RotationClamp::Towards(angle, target, rate), result) << angle << " to " << target;

    const struct {
        int z;
        float offset;
    } mouths[] = {{3, -0.25f}, {1, 0}, {0, 0}, {-2, 0}};
    for (const auto& [z, offset] : mouths) EXPECT_FLOAT_EQ(TextureAnimation::OffsetFor(z, -0.125f), offset) << z;
}

}  // namespace
}  // namespace Selfie
