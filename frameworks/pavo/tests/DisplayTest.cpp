/*
 * Checks display objects, clips, buttons and particle effects in a running engine, by their
 * transforms, pixels and counts of events. A stage packs the drawn clips for one profile and plays
 * them, a new canvas puts them on the screen, and OnScreen turns a clip's coordinates, with y down
 * from the middle, into screen points for taps and pixels. The profile is global, so cases that
 * compare games start a new engine for each. The engine or rig is made before the display objects
 * that live in it.
 */
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/display/EffectData.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/display/SButton.h"
#include "frameworks/pavo/tests/ClipStage.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Raycaster.h"
#include "testing/rig/Rig.h"
#include "tools/content/Game.h"
#include "tools/content/Particles.h"

namespace Pavo::test {
namespace {
using namespace engine;
using namespace content;

/// One unit to a pixel, with its origin in the middle of the 1280 by 720 screen.
SceneObject& NewCanvas() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    return canvas;
}

/// For a point in a clip's terms.
Vec2 OnScreen(float x, float y) { return {640 + x, 360 - y}; }

TEST(DisplayObject, FlipsYAndRemembersItsPose) {
    rig::TestEngine test;
    DisplayObject flat;
    Transform& place = flat.gameObject()->transform();
    // Clip coordinates have y down, so 40 is stored as -40, and a turn of 90 goes clockwise: right
    // then points down.
    flat.SetPosition(100, 40);
    flat.SetRotation(90);
    EXPECT_THAT(place.localPosition(), IsAt(100, -40));
    EXPECT_THAT(place.right(), IsAt(0, -1));

    flat.SetScale(2);
    flat.ScaleAround({}, 1);
    EXPECT_THAT(place.localPosition(), IsAt(50, -20));

    // The transform is changed behind the object's back. AddY works from the remembered pose, 20 +
    // 5, and writes z back as 0; SetPosition replaces x and y and leaves the 7.
    place.SetLocalPosition({0, 0, 7});
    flat.AddY(5);
    EXPECT_EQ(place.localPosition(), (Vec3{50, -25, 0}));
    place.SetLocalPosition({0, 0, 7});
    flat.SetPosition(1, 2);
    EXPECT_EQ(place.localPosition(), (Vec3{1, -2, 7}));

    DisplayObject3D solid(*flat.gameObject());
    solid.SetY(10);
    EXPECT_EQ(place.localPosition().y, 10);
    EXPECT_NEAR(solid.rotateZ(), 270, 1e-3);
}

TEST(DisplayObject, LearnsItsNewPlaceFromAMoveOnlyWhereTheGameDoes) {
    for (const auto& [profile, x] : {std::pair{test::QEL(), -30.f}, {test::TrvHidden(), 0.f}}) {
        rig::TestEngine test;
        UseProfile(profile);
        DisplayObject parent, child("Child");
        parent.SetX(30);
        // Keeps the child where it stands in the world: at 0 under a parent at 30, which is -30 in
        // the parent's terms. The layer shows this in both games, but child.x() is renewed only in
        // the first.
        parent.AddChild(child, true);
        EXPECT_EQ(child.x(), x);
        EXPECT_EQ(parent.GetLayer("Child")->x(), -30);
        parent.RemoveChild(child);
        EXPECT_FALSE(parent.GetChild("Child"));
    }
}

TEST(Clip, IsDrawnAlikeInEveryGame) {
    for (const Profile& profile : EveryProfile()) {
        SCOPED_TRACE(profile.name);
        rig::Rig rig;
        ClipStage stage(profile);
        sample::Clip& garden = stage.AddClip("garden");
        garden.Fill("sky", kSky, {1280, 720});
        garden.Add("lawn", {Backdrop(kGreen, kTeal, 1280, 200), {0.5f, 0}}, {.at = {0, 160}});
        garden.Add("tree", {Emoji("🌳", 300), {0.5f, 1}}, {.at = {-380, 200}});
        garden.Add("ball", Disc(120, kRed), {.at = {0, -200}}).GlideTo(10, {.at = {400, 0}});
        garden.Add("hand", {Panel(200, 30, kInk, 8), {0, 0.5f}}).GlideTo(10, {.degrees = 180});
        garden.Add("ghost", Tile("👻", kPurple), {.at = {440, -220}}).GlideTo(10, {.at = {440, -220}, .alpha = 0});
        // The disc lies on the green lawn. Added to it, red leaves the green channel high; drawn
        // as a plain picture it would cover the green.
        garden.Add("glow", Disc(160, Color::Red), {.at = {360, 260}}).Additive();
        const Owned<SAnimation> clip = stage.Play("garden");
        clip->SetParent(NewCanvas());
        // Frames count from 1 here, so 6 is halfway through glides of ten frames: the ball is at
        // (200, -100) and the hand has turned 90 degrees to point straight down.
        clip->GotoAndStop(6);
        rig.Screenshot("clips-" + profile.name);

        EXPECT_EQ(rig.PixelAt(OnScreen(-639, -359)), Color32::From(kSky));
        EXPECT_EQ(rig.PixelAt(OnScreen(200, -100)), Color32::From(kRed));
        EXPECT_EQ(rig.PixelAt(OnScreen(0, 150)), Color32::From(kInk));
        // Only a game with plain clips makes its blend materials without a bundle.
        EXPECT_EQ(rig.PixelAt(OnScreen(360, 260)).g > 100, profile.display.HasPlainClips());
    }
}

TEST(Clip, IsTouchedOnItsHitAreaAndMaskedByAnother) {
    rig::Rig rig;
    ClipStage stage(test::QEL());
    // The area spans x from 50 to 150 and y from -5 to 45. The three taps below all land on the
    // picture, but only (140, 40) is in the area; with y the wrong way up it would be (140, -10).
    stage.Still("card", Block(400, 400)).HitArea({100, 50}, {100, 20});
    stage.Still("hole", Block(40, 40));
    DisplayObject canvas(NewCanvas());
    const Owned<SAnimation> card = stage.Play("card");
    canvas.AddChild(*card);
    int clicks = 0;
    card->onPointerClick.Add(*card, [&] { ++clicks; });

    card->SetInteractive(true);
    for (const Vec2 point : {OnScreen(140, 40), OnScreen(0, 0), OnScreen(140, -10)}) rig.Tap(point);
    EXPECT_EQ(clicks, 1);
    card->SetInteractive(false);
    rig.Tap(OnScreen(140, 40));
    EXPECT_EQ(clicks, 1);

    const Owned<SAnimation> hole = stage.Play("hole");
    card->SetMaskDisplay(*hole, true, true);
    EXPECT_EQ(rig.PixelAt(OnScreen(0, 0)), Color32::From(kRed));
    EXPECT_NE(rig.PixelAt(OnScreen(-100, 0)), Color32::From(kRed));
}

TEST(SButton, ShowsItsStateAsAFrame) {
    for (const Profile& profile : {test::QEL(), test::Zipwick(), test::Kz9Tower()}) {
        SCOPED_TRACE(profile.name);
        rig::Rig rig;
        ClipStage stage(profile);
        stage.Still("button", Block(100, 100), 4).HitArea({100, 100});
        const Owned<SAnimation> clip = stage.Play("button");
        SButton& button = NewCanvas().AddChild("Button").AddComponent<SButton>();
        // States are numbered from 1 and currentFrame from 0: a press shows state 3 as frame 2,
        // and disabling shows state 4 as frame 3.
        button.SetAnimationWithStates(*clip, 1, 2, 3, 4);
        int clicks = 0, downs = 0;
        button.AddClickEvent({button, [&] { ++clicks; }});
        button.onButtonDown = {button, [&] { ++downs; }};

        // Where the profile forwards the pointer, a press raises onButtonDown and leaves the frame
        // alone; elsewhere it changes the frame and raises nothing. The click counts in both.
        const bool forwards = profile.display.buttonForwardsPointer;
        rig.Press(OnScreen(0, 0));
        EXPECT_EQ(clip->currentFrame(), forwards ? 0 : 2);
        rig.Release();
        EXPECT_EQ(std::tuple(clip->currentFrame(), clicks, downs), std::tuple(0, 1, forwards ? 1 : 0));

        button.SetStateEnabled(false);
        rig.Tap(OnScreen(0, 0));
        EXPECT_EQ(std::tuple(clip->currentFrame(), clicks), std::tuple(3, 1));
        button.SetStateEnabled(true);
        EXPECT_EQ(clip->currentFrame(), 0);
    }
}

TEST(NanoEffect, EndsOnceWhenItsParticlesAreGone) {
    rig::Rig rig;
    content::Bundle builtIn("effects");
    builtIn.AddTemplate(ParticleBurst(builtIn, "Sparks", kYellow, 2));
    BundleContent files = builtIn.ToContent();
    for (BundleFile& file : files.files) {
        if (file.path.starts_with("Sparks.")) file.path = "fx/" + file.path;
    }
    Resources::Add(files);

    rig.log.ExpectError("two effects are named Sparks");
    EffectData::Create(Json::Parse(R"([{"n": "Sparks", "f": "fx", "s": 2}, {"n": "Sparks"}])"));
    EffectData::Create(Json::Parse(R"([{"n": "Late", "f": "fx", "s": 1}])"));
    EXPECT_EQ(EffectData::GetRandomName(), "Sparks");
    // There is data for Late but no template was added, so the effect has no skin and is not
    // alive.
    rig.log.ExpectError("Creating effect without skin: 'Late'");
    EXPECT_FALSE(NanoEffect(nullptr, "Late", 0, 0).IsAlive());

    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().SetLocalPosition({100, 0, 0});
    // Effects do not flip y, so (3, 4) under a parent at x 100 is (103, 4). The size is 2 from the
    // data times the scale without its sign; the flip alone makes x negative.
    NanoEffect effect(parent, "Sparks", 3, 4);
    effect.SetFlipX(true);
    effect.SetScale(-1);
    EXPECT_THAT(effect.gameObject()->transform().position(), IsAt(103, 4));
    EXPECT_THAT(effect.gameObject()->transform().localScale(), IsAt(-2, 2));

    int ends = 0;
    effect.onEndEmitter = {effect, [&] { ++ends; }};
    rig.Step(5);
    effect.Update(0);
    EXPECT_TRUE(effect.IsAlive());
    rig.RunFor(3);
    // A hidden effect reports no end. Once it is shown and run on, the next Update reports it, and
    // a second Update does not repeat it.
    effect.SetVisible(false);
    effect.Update(0);
    EXPECT_EQ(ends, 0);

    effect.SetVisible(true);
    rig.RunFor(3);
    effect.Update(0);
    effect.Update(0);
    EXPECT_EQ(ends, 1);
    effect.Free();
    EXPECT_EQ(parent.transform().ChildCount(), 0);
}

TEST(Clip, AndEffectsTakeWhatTheyNeedFromABundleOnceItIsLoaded) {
    rig::Rig rig;
    ClipStage stage(test::TrvHidden());
    stage.AddClip("glow").Add("art", Block()).Additive();
    // The clip lasts only for this statement, so the check after the load plays a new one, made
    // with what is loaded by then.
    EXPECT_FALSE(ImageOf(*stage.Play("glow")).material);

    content::Game game("travel");
    game.MainScene();
    content::Bundle& bundle = game.AddBundle("trv_init_assets");
    sample::AddBlendMaterials(bundle);
    bundle.AddTemplate(ParticleBurst(bundle, "Sparks", kYellow, 2));
    // The address has to be set before Initialize, and the manifest has to arrive before an asset
    // is asked for.
    AssetBundleManager::SetSourceAssetBundleURL(rig.Serve(game));
    const auto manifest = AssetBundleManager::Initialize(AssetBundleManager::GetPlatformName());
    rig.RunUntil([&] { return manifest->IsDone(); });
    // Asking for Sparks alone is enough to bring the bundle in: the blend material is found
    // afterwards without being asked for by name.
    const auto load = AssetBundleManager::LoadAssetAsync(bundle.name(), "Sparks");
    rig.RunUntil([&] { return load->IsDone(); });

    EXPECT_EQ(ImageOf(*stage.Play("glow")).material->state().blend, Blend::Additive);
    EffectData::Create(Json::Parse(R"([{"n": "Sparks", "f": "", "s": 1, "ab": "trv_init_assets"}])"));
    const NanoEffect effect(nullptr, "Sparks", 3, 4);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_THAT(effect.gameObject()->transform().position(), IsAt(3, 4));
}

}  // namespace
}  // namespace Pavo::test
