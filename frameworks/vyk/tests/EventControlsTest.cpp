/*
 * Drives toggle groups and a button through CallEvent, as clicks would, and compares what
 * listeners hear with what is shown. Group builds three toggles under a chosen rule and collects
 * the reported indices in a vector that all groups of a test share. The button test follows one
 * button from disabled to active, checking its colour, its callback and the message it sends.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/Register.h"
#include "frameworks/vyk/ui/EventControls.h"
#include "platform/ui/Image.h"
#include "testing/fixture/TestEngine.h"

namespace VYK {
namespace {

using testing::ElementsAre;

struct Toggles : testing::Test, rig::TestEngine {
    Toggles() : rig::TestEngine({Register}) {}

    EventToggleGroup& Group(EventToggleGroup::Type rule) {
        engine::SceneObject& holder = engine::SceneObject::Create("Group");
        EventToggleGroup& group = holder.AddComponent<EventToggleGroup>();
        group.m_Type = rule;
        // The position in m_Toggles is the index that the group reports and that Click takes.
        for (int i = 0; i < 3; ++i) group.m_Toggles.push_back(holder.AddChild("Toggle").AddComponent<EventToggle>());
        group.RegisterCallback([this](int index) { reported.push_back(index); });
        // The step runs with the rule, toggles and callback already set. Under AlwaysOne it leaves
        // toggle 0 on before any click.
        Step();
        return group;
    }
    void Click(EventToggleGroup& group, int index) { group.m_Toggles.at(index)->CallEvent(); }
    std::vector<bool> Shown(const EventToggleGroup& group) {
        std::vector<bool> on;
        for (const auto& toggle : group.m_Toggles) on.push_back(toggle->toggled());
        return on;
    }

    std::vector<int> reported;
};

TEST_F(Toggles, EachRuleKeepsItsSelection) {
    EventToggleGroup& any = Group(EventToggleGroup::Type::AnyQuantity);
    for (int index : {2, 0, 2}) Click(any, index);
    EXPECT_THAT(any.GetSelectedToggles(), ElementsAre(0));
    EXPECT_EQ(any.GetToggle(), 0);
    // Switching a toggle on reports its index and switching it off reports -1, even while another
    // stays on: the second click on 2 gives -1 although 0 is still selected.
    EXPECT_THAT(reported, ElementsAre(2, 0, -1));
    EXPECT_THAT(Shown(any), ElementsAre(true, false, false));

    // Each group appends to the same vector, so it is emptied before the next rule is tried.
    reported.clear();
    EventToggleGroup& one = Group(EventToggleGroup::Type::AlwaysOne);
    EXPECT_THAT(Shown(one), ElementsAre(true, false, false));
    Click(one, 0);  // The refused flip is undone.
    Click(one, 1);
    EXPECT_THAT(reported, ElementsAre(-1, 1));
    EXPECT_THAT(Shown(one), ElementsAre(false, true, false));

    reported.clear();
    EventToggleGroup& oneOrNone = Group(EventToggleGroup::Type::OneOrNone);
    Click(oneOrNone, 1);
    Click(oneOrNone, 1);
    EXPECT_THAT(reported, ElementsAre(1, -1));
    EXPECT_EQ(oneOrNone.GetToggle(), -1);
}

TEST_F(Toggles, AnInactiveButtonShowsDisabledAndSendsNothing) {
    engine::SceneObject& object = engine::SceneObject::Create("Button");
    engine::Image& image = object.AddComponent<engine::Image>();
    EventButton& button = object.AddComponent<EventButton>([&](EventButton& made) {
        VisualModification look{.m_MainObj = object};
        // The first colour is the one shown while the button is active, and the fourth the one
        // shown while it is disabled.
        look.m_Colors = {engine::Color::White, engine::Color::Yellow, engine::Color::Green, engine::Color::Gray};
        made.m_Events = {look};
        made.m_EnabledAtStart = false;
    });
    std::vector<bool> heard;
    button.OnCallEvent.Add(engine::Callback<bool>::Unowned([&](bool active) { heard.push_back(active); }));
    button.RegisterEvent(object, "NoSuchMethod");
    // No step is needed here: the disabled look is already applied when AddComponent returns.
    EXPECT_EQ(image.color, engine::Color::Gray);
    button.CallEvent();
    // A disabled button still tells its callback, passing false.
    EXPECT_THAT(heard, ElementsAre(false));

    button.SetActive(true);
    EXPECT_EQ(image.color, engine::Color::White);
    // The missing receiver becomes an error once the active button really sends its message, so
    // the expectation is set just before that call.
    log.ExpectError("the message \"NoSuchMethod\" has no receiver");
    button.CallEvent();
    EXPECT_THAT(heard, ElementsAre(false, true));
}

}  // namespace
}  // namespace VYK
