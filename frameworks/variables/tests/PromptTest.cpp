// Prompts after a while without input, the character popup's cycle, and particles past a threshold.
#include <gmock/gmock.h>

#include "frameworks/variables/app/AppHooks.h"
#include "frameworks/variables/feedback/Prompts.h"
#include "frameworks/variables/tests/Shelf.h"
#include "platform/animation/Register.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Register.h"

namespace Variables {
namespace {

using engine::Json;
using State = HandleInactivityPrompt::IAPState;

/// Three prompts of a second each, with a sound track, that play after 5 seconds without input.
struct Prompts : KitTest {
    // The kit's fixture registers rendering, UI and the two copies, so the animation types are
    // added here, before a scene or the shelf has to create a Timeline or a TimelinePlayer.
    Prompts() {
        engine::RegisterAnimation(engine::Use<engine::TypeRegistry>());
        for (const char* name : {"Wave", "Jump", "Clap"}) {
            shelf.Put(name, {{"type", "Timeline"}, {"minDuration", 1}, {"tracks", Json::Array({Json{{"kind", 2}}})}});
        }
    }
    // Hooks are set for the whole program and would outlast the fixture; an empty set keeps one
    // test's lambda out of the next.
    ~Prompts() override { UseAppHooks({}); }

    // The copy's prefix goes in front of the type name and so picks which registered class is
    // built. Root returns the first live object of a name, so after a second call in one test this
    // method and Director still reach the earlier prompter while it lives.
    HandleInactivityPrompt& LoadPrompter(const std::string& copy, bool resetOnTouch = false) {
        Load(Json::Array({Json{
            {"name", "Prompter"},
            {"components", Json::Array({Json{{"type", "TimelinePlayer"}},
                                        Json{{"type", copy + "HandleInactivityPrompt"},
                                             {"m_duration", 5},
                                             {"resetOnTouch", resetOnTouch},
                                             {"m_timelineAssets", Json::Array({"@Wave", "@Jump", "@Clap"})}}})}}}));
        return Root("Prompter").RequireComponent<HandleInactivityPrompt>();
    }
    engine::TimelinePlayer& Director() { return Root("Prompter").RequireComponent<engine::TimelinePlayer>(); }
    // A player can keep its timeline after it stops, so the name counts only while it plays; an
    // empty string stands for silence.
    std::string Playing() {
        const auto& timeline = Director().timeline();
        return Director().IsPlaying() && timeline ? timeline->name() : "";
    }
    // Reads the shelf's own asset, the same one the scene's "@" names resolve to, so it sees what
    // a component writes into shared data.
    bool Muted(const char* prompt) { return shelf.Get<engine::Timeline>(prompt).tracks.at(0).muted; }
};

TEST_F(Prompts, PlayOneAfterAnotherEachAfterFiveSecondsWithoutInput) {
    LoadPrompter("Com.Quillstep.Varnel.");
    std::vector<std::string> started;
    std::vector<int> seconds;
    // At 60 frames a second this covers 25 seconds: enough for the fourth start at 23, and too
    // short for a fifth, which would be due at 29.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        test.Step();
        const std::string playing = Playing();
        // Only a change of name is recorded, so the frames in which one prompt goes on, and the
        // silent ones between prompts, add nothing.
        if (!playing.empty() && (started.empty() || started.back() != playing)) {
            started.push_back(playing);
            // Whole-number division drops the part of a second, so a start some frames after 5 s
            // still counts as 5. Each round is 5 s of waiting and 1 s of playing, hence steps of
            // 6.
            seconds.push_back(frame / 60);
        }
    }
    EXPECT_THAT(started, testing::ElementsAre("Wave", "Jump", "Clap", "Wave")) << "and round again";
    EXPECT_THAT(seconds, testing::ElementsAre(5, 11, 17, 23)) << "each five seconds after the last one ended";
}

TEST_F(Prompts, AnInterruptionCutsAPromptOffAtItsEndOrRestartsTheWait) {
    HandleInactivityPrompt& prompter = LoadPrompter("Com.Quillstep.Varnel.");
    test.RunFor(4);
    prompter.InterruptPrompt();
    // Eight seconds have now passed since the load but four since the interruption, so silence
    // here shows that the wait was restarted and not just carried on.
    test.RunFor(4);
    EXPECT_EQ(Playing(), "") << "the wait began again";
    // 5.2 s after the interruption: past the wait of 5, and still inside the one second that
    // "Wave" lasts.
    test.RunFor(1.2f);
    ASSERT_EQ(Playing(), "Wave");
    prompter.InterruptPrompt();
    EXPECT_EQ(prompter.State(), State::WAITING_TO_PLAY_PROMPT);
    // "Wave" is index 0, so the index has already moved on to "Jump", although "Wave" was cut
    // short.
    EXPECT_EQ(prompter.NextPrompt(), 1) << "the next time plays the next prompt";
    EXPECT_FALSE(Director().IsPlaying());
    EXPECT_DOUBLE_EQ(Director().time(), 1) << "left at its end";
}

TEST_F(Prompts, AFingerOnTheScreenKeepsEveryPromptAway) {
    LoadPrompter("Com.Quillstep.ARSelfieApp.", true);
    // The finger goes down once and is not lifted. A reset on the press alone would let a prompt
    // start after 5 s, within the 8 s watched below.
    engine::Input::Post({.kind = engine::InputEvent::Kind::FingerDown, .x = 10, .y = 10});
    bool played = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        test.Step();
        played = played || !Playing().empty();
    }
    EXPECT_FALSE(played);
}

TEST_F(Prompts, TheSelfieCopyPlaysThemWithoutSoundForAGrownUpsProfile) {
    // The hook's lambda captures nothing, so the flag it reads is static; that also lets the test
    // switch profiles halfway.
    static bool channel = true;
    UseAppHooks({.channelProfile = [] { return channel; }});
    LoadPrompter("Com.Quillstep.ARSelfieApp.");
    EXPECT_TRUE(Muted("Wave") && Muted("Clap"));
    // The timelines are shared assets, so a mute left behind would reach whatever else plays them.
    // Deactivating has to undo it.
    Root("Prompter").SetActive(false);
    EXPECT_FALSE(Muted("Wave") || Muted("Clap")) << "the shared assets are left unmuted";
    channel = false;
    // The profile is asked for again on enabling, so the flag is changed while the object is
    // inactive.
    Root("Prompter").SetActive(true);
    EXPECT_FALSE(Muted("Jump")) << "a junior profile hears them";

    LoadPrompter("Com.Quillstep.Varnel.");
    channel = true;
    EXPECT_FALSE(Muted("Jump")) << "the match-3 copy never mutes";
}

/// Three characters, each a template; the popup is a box at (1, 2) of scale 1.
struct Popup : KitTest {
    Popup() {
        engine::RegisterPhysics(engine::Use<engine::TypeRegistry>());
        for (const char* name : {"Pip", "Mo", "Zed"}) templates.push_back(engine::SceneObject::Create(name));
        // The templates stay hidden, so whatever the popup shows has to be a copy it made; the
        // copies are known by "(Clone)" in their names.
        for (const auto& made : templates) made->SetActive(false);
    }
    ~Popup() override { UseAppHooks({}); }

    ChangeActiveCharacterPopup& LoadPopup(const std::string& copy) {
        Load(Json::Array({Json{{"name", "Popup"},
                               {"position", Json::Array({1, 2, 0})},
                               {"components", Json::Array({Json{{"type", "BoxCollider2D"}},
                                                           Json{{"type", copy + "ChangeActiveCharacterPopup"}}})}}}));
        return Root("Popup").RequireComponent<ChangeActiveCharacterPopup>();
    }
    // An empty string stands for no character, which is the state before loading and also one turn
    // of the cycle.
    std::string Shown(ChangeActiveCharacterPopup& popup) {
        const auto current = popup.GetCurrentActiveCharacter();
        return current ? current->name() : "";
    }

    std::vector<engine::Ref<engine::SceneObject>> templates;
};

TEST_F(Popup, TapsCycleThroughTheCharactersMakingEachOnceAndReportEachTap) {
    static std::vector<std::string> sent;
    UseAppHooks({.sendModeAnalytic = [](engine::Asset*, const std::string& subMode) { sent.push_back(subMode); }});
    // The scene gives the popup no such table. The error is announced before the load so that it
    // does not count as an unexpected one.
    test.log.ExpectError("Missing BrandToAnalyticKeyword table");
    ChangeActiveCharacterPopup& popup = LoadPopup("Com.Quillstep.ARSelfieApp.");
    popup.loadNextCharacter();
    EXPECT_EQ(Shown(popup), "") << "nothing is loaded yet";
    popup.loadFromBundle(templates);

    std::vector<std::string> shown;
    // A round has four turns, the three characters and then none, so the fifth tap is back at the
    // first.
    for (int tap = 0; tap < 5; ++tap) {
        // The popup is moved and scaled before each tap, so the checks below prove that the tap
        // itself puts it back, also on the fourth, which shows nobody.
        Root("Popup").transform().SetPosition({5, 5, 0});
        Root("Popup").transform().SetLocalScale({3, 3, 3});
        popup.loadNextCharacter();
        shown.push_back(Shown(popup));
        EXPECT_EQ(Root("Popup").transform().position(), (engine::Vec3{1, 2, 0})) << "tap " << tap;
        EXPECT_EQ(Root("Popup").transform().localScale(), (engine::Vec3{1, 1, 1})) << "tap " << tap;
    }
    EXPECT_THAT(shown, testing::ElementsAre("Pip(Clone)", "Mo(Clone)", "Zed(Clone)", "", "Pip(Clone)"));
    // The copies hang under the popup and are kept while hidden. The fifth tap shows the first one
    // again, so the count stays at three.
    EXPECT_EQ(Root("Popup").transform().ChildCount(), 3) << "the second round makes nothing new";
    // Six reports: five from the loop and one from the early tap, which is reported although it
    // had nothing to show.
    EXPECT_EQ(sent, std::vector<std::string>(6, "CharacterSelection"));
    EXPECT_TRUE(Root("Popup").RequireComponent<engine::BoxCollider2D>().enabled()) << "a character shows";
    popup.SendChangePoseAnalytic();
    EXPECT_EQ(sent.back(), "CharacterPose");
}

TEST_F(Popup, TheMatchThreeCopyReportsNothingAndKeepsItsScale) {
    static int sent = 0;
    UseAppHooks({.sendModeAnalytic = [](engine::Asset*, const std::string&) { ++sent; }});
    ChangeActiveCharacterPopup& popup = LoadPopup("Com.Quillstep.Varnel.");
    popup.loadFromBundle(templates);
    // The same change that a tap undoes in the selfie copy; here the scale of 3 has to survive the
    // tap.
    Root("Popup").transform().SetLocalScale({3, 3, 3});
    popup.loadNextCharacter();
    EXPECT_EQ(Shown(popup), "Pip(Clone)");
    EXPECT_EQ(Root("Popup").transform().localScale(), (engine::Vec3{3, 3, 3}));
    EXPECT_EQ(sent, 0);
}

TEST_F(Prompts, ParticlesStartOnlyPastTheThresholdOnEitherSide) {
    engine::RegisterParticles(engine::Use<engine::TypeRegistry>());
    shelf.Put("Spin", {{"type", "Com.Quillstep.Varnel.Vector3Variable"}});
    // The threshold is 2. On (0, -3, 0) one axis is enough and its sign does not matter. On (2, 2,
    // 2) each axis only equals the threshold, and the vector's length of about 3.46 does not
    // count. On the last, 2.01 is just past it.
    const struct {
        engine::Vec3 spin;
        bool plays;
    } cases[] = {{{0, -3, 0}, true}, {{2, 2, 2}, false}, {{0, 0, 2.01f}, true}};
    int index = 0;
    for (const auto& [spin, plays] : cases) {
        // Each case gets a name of its own, because Root would otherwise return the object of the
        // case before.
        const std::string name = "Sparks" + std::to_string(index++);
        Load(Json::Array(
            {Json{{"name", name},
                  {"components", Json::Array({Json{{"type", "ParticleSystem"}, {"loop", true}},
                                              Json{{"type", "Com.Quillstep.Varnel.PlayParticlesOnThresholdReached"},
                                                   {"m_target", name},
                                                   {"m_deltaRotation", {{"m_variable", "@Spin"}}},
                                                   {"m_rotationThreshold", {{"m_constantValue", 2}}}}})}}}));
        auto& sparks = Root(name).RequireComponent<engine::ParticleSystem>();
        // Stopped after loading, so that playing below can come only from the write to "Spin". No
        // frame is stepped in between: the component answers within SetValue.
        sparks.Stop();
        shelf.Get<Vector3Variable>("Spin").SetValue(spin);
        EXPECT_EQ(sparks.IsPlaying(), plays) << spin.x << " " << spin.y << " " << spin.z;
        // Back to zero, so the next case's object is loaded while the variable is below the
        // threshold.
        shelf.Get<Vector3Variable>("Spin").SetValue({});
        sparks.Stop();
    }
}

}  // namespace
}  // namespace Variables
