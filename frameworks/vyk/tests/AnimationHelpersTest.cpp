/*
 * Checks how PlayAnimation::AnimInfo takes its in, idle and out clips from an animator. The
 * fixture builds a graph of one layer with a state per given name, and the clip of each state
 * bears the same name, so the name of a resulting clip tells which state it came from.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/Register.h"
#include "frameworks/vyk/animations/AnimationHelpers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/Register.h"
#include "platform/scene/Asset.h"
#include "testing/fixture/TestEngine.h"

namespace VYK {
namespace {

/// An animator whose states each play a clip named like the state.
struct Animated : testing::Test, rig::TestEngine {
    Animated() : rig::TestEngine({engine::RegisterAnimation, Register}) {}

    engine::Animator& AnimatorOf(const std::vector<std::string>& states) {
        auto& graph = engine::MakeAsset<engine::AnimatorGraph>();
        graph.layers.push_back({.name = "Base"});
        for (const std::string& state : states) {
            engine::AnimationClip& clip = Clip(state);
            graph.layers.back().states.push_back({.name = state, .clip = clip});
        }
        engine::Animator& animator = engine::SceneObject::Create("Figure").AddComponent<engine::Animator>();
        animator.SetGraph(graph);
        return animator;
    }
    static engine::AnimationClip& Clip(std::string name) {
        auto& clip = engine::MakeAsset<engine::AnimationClip>();
        clip.SetName(std::move(name));
        clip.length = 1;
        return clip;
    }
    // An absent clip reads as a dash, so a mismatch is printed instead of a null being followed.
    static std::string NameOf(const engine::Ref<engine::AnimationClip>& clip) { return clip ? clip->name() : "-"; }
};

TEST_F(Animated, FeedingClipsNamesInIdleAndOutByHowManyTheAnimationHas) {
    // The first clip goes to in. With two, the second is out and idle keeps its old clip; from
    // three on, the second is idle and the third out, and a fourth is left over.
    const struct {
        std::vector<std::string> states;
        std::string in, idle, out;
    } cases[] = {
        {{}, "OldIn", "OldIdle", "OldOut"},
        {{"Rise"}, "Rise", "OldIdle", "OldOut"},
        {{"Rise", "Sink"}, "Rise", "OldIdle", "Sink"},
        {{"Rise", "Wait", "Sink"}, "Rise", "Wait", "Sink"},
        {{"Rise", "Wait", "Sink", "Spin"}, "Rise", "Wait", "Sink"},
    };
    for (const auto& [states, in, idle, out] : cases) {
        PlayAnimation::AnimInfo info;
        // The slots are filled beforehand, so that one FeedClips leaves alone can be told from one
        // it clears.
        info.m_AnimIn = Clip("OldIn");
        info.m_AnimIdle = Clip("OldIdle");
        info.m_AnimOut = Clip("OldOut");
        engine::Animator& animator = AnimatorOf(states);
        info.FeedClips(animator);
        EXPECT_EQ(info.m_Anim.Get(), &animator);
        EXPECT_EQ(NameOf(info.m_AnimIn), in) << states.size() << " clips";
        EXPECT_EQ(NameOf(info.m_AnimIdle), idle) << states.size() << " clips";
        EXPECT_EQ(NameOf(info.m_AnimOut), out) << states.size() << " clips";
    }
}

}  // namespace
}  // namespace VYK
