/*
 * Steps frames over small trees of Probe components and compares the journal they write with the
 * hooks, messages and errors expected. Journal() empties the journal as it returns it, so each
 * expectation sees just the entries since the one before, and some calls serve only to clear it.
 * Errors have to be announced with log.ExpectError before the step that causes them. The
 * Transforms tests at the end use the same fixture but check positions and sizes instead of the
 * journal.
 */
#include "platform/scene/RectTransform.h"
#include "platform/scene/tests/Probe.h"

namespace probes {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Hooks = SceneTest;

TEST_F(Hooks, RunInOrderFromFirstActivationToDestruction) {
    SceneObject& parent = SceneObject::Create("A");
    parent.SetActive(false);
    // The disabled probe on A is created and destroyed with its object but not enabled, started or
    // updated, so A shows up in the journal only twice.
    parent.AddComponent<Probe>().SetEnabled(false);
    const Ref<Probe> child = parent.AddChild("B").AddComponent<Probe>();
    EXPECT_THAT(Journal(), IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("A create", "B create", "B enable"));
    // The delay of 0.02 outlasts the first Step and runs out in the second, where B still gets its
    // update before it is disabled.
    Destroy(parent, 0.02f);
    Step();
    EXPECT_THAT(Journal(), ElementsAre("B start", "B update"));
    Step();
    EXPECT_THAT(Journal(), ElementsAre("B update", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(child);
}

TEST_F(Hooks, AnythingMayBeDestroyedInsideAnyHook) {
    // Six hooks and three victims make 18 rounds: victim 0 is the probe itself, 1 its object and 2
    // the parent of that object.
    for (const char* hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
        for (int victim = 0; victim < 3; ++victim) {
            SCOPED_TRACE(testing::Message() << hook << " " << victim);
            // The comma operator first throws away what the round before left in the journal, then
            // takes the census to compare with.
            const Census before = (Journal(), Engine::TakeCensus());
            const Ref<SceneObject> parent = SceneObject::Create("A");
            parent->AddComponent<Probe>();
            const Ref<SceneObject> child = parent->AddChild("B");
            // The action is set in the initializer, which runs before the create hook; set after
            // AddComponent, it would come too late for "create".
            child->AddComponent<Probe>([&](Probe& probe) {
                probe.during[hook] = [&, &probe = probe] {
                    DestroyNow(std::array<Ref<Object>, 3>{probe, child, parent}[victim]);
                };
            });
            Step();
            // Either Ref may be absent by now, and DestroyNow has to accept that. For "disable"
            // and "destroy" it may be these calls that set off the action.
            DestroyNow(child);
            DestroyNow(parent);
            Step();

            const std::vector<std::string> journal = Journal();
            EXPECT_EQ(std::ranges::count(journal, "B destroy"), 1);
            // Both counts may be 0, as a probe destroyed while it is being created need not have
            // been enabled.
            EXPECT_EQ(std::ranges::count(journal, "B disable"), std::ranges::count(journal, "B enable"));
            EXPECT_EQ(Engine::TakeCensus(), before);
        }
    }
}

TEST_F(Hooks, ADuplicateThatDestroysItselfOnCreationNeverStarts) {
    SceneObject& copy = SceneObject::Create("A");
    copy.AddComponent<Probe>([&](Probe& probe) { probe.during["create"] = [&] { Destroy(copy); }; });
    Step();
    EXPECT_THAT(Journal(), ElementsAre("A create", "A destroy"));
}

class Breeder final : public Component {
public:
    // As a described field, litter is copied by Clone; otherwise each copy would have 0 and the
    // breeding would end after one generation.
    static void Describe(Type<Breeder>& type) { type.Field("litter", &Breeder::litter); }

    int litter = 0;

private:
    void OnStart() override {
        for (int born = 0; born < litter; ++born) Clone(object());
    }
};

TEST_F(Hooks, OneThatClonesItselfAsItStartsIsStopped) {
    // A litter of 1 makes an endless chain, one of 3 generations of 3, 9, 27 and so on. The equal
    // census after another Step shows that no copy is left to go on breeding.
    for (const int litter : {1, 3}) {
        log.ExpectError("make others without end");
        SceneObject::Create("A").AddComponent<Breeder>().litter = litter;
        Step();
        const Census stopped = Engine::TakeCensus();
        Step();
        EXPECT_EQ(Engine::TakeCensus(), stopped) << litter;
    }
}

TEST_F(Hooks, AnObjectTakenFromAParentThatIsAboutToBeDestroyedStillStarts) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("A");
    child.AddComponent<Probe>();
    Destroy(parent);
    child.AddChild("B").AddComponent<Probe>();
    // Destroy(parent) has only been requested, so a start hook in the next frame can still move
    // the child, with B below it, to the root before the parent goes.
    SceneObject::Create("Rescuer").AddComponent<Probe>().during["start"] = [&] {
        child.transform().SetParent(nullptr);
    };
    Step();
    EXPECT_THAT(Journal(), testing::IsSupersetOf({"A start", "A update", "B enable", "B start", "B update"}));
}

TEST_F(Hooks, AChildOfADestroyedParentIsRefusedAndQuotedByItsBeginning) {
    SceneObject& parent = SceneObject::Create("Parent");
    DestroyNow(parent);
    try {
        parent.AddChild(std::string(100'000, 'c'));
        ADD_FAILURE() << "a child was added to a destroyed parent";
    } catch (const AbsentObject& gone) {
        EXPECT_THAT(gone.what(), testing::HasSubstr(std::string(100, 'c') + "…\" is gone"));
        EXPECT_LT(std::string_view(gone.what()).size(), 400u);
    }
}

TEST_F(Hooks, OneThatThrowsIsLoggedWithItsPathAndTheFrameGoesOn) {
    log.ExpectError("A/B:probes.Probe: the probes::Probe is absent");
    Probe& broken = SceneObject::Create("A").AddChild("B").AddComponent<Probe>();
    // The Ref other is empty, so following it throws inside the hook. C was made later and updates
    // later, which makes its entry proof that the frame went on.
    broken.during["update"] = [&] { broken.other->points = 1; };
    SceneObject::Create("C").AddComponent<Probe>();
    Step();
    EXPECT_EQ(Journal().back(), "C update");
}

TEST_F(Hooks, DeactivatingEndsRoutinesButDisablingDoesNot) {
    Probe& probe = SceneObject::Create("A").AddComponent<Probe>();
    // The routine waits for 9 seconds and no frame is stepped, so it cannot end by itself between
    // the checks.
    const RoutineHandle routine = probe.StartRoutine([]() -> Routine { co_await Seconds(9); }());
    probe.SetEnabled(false);
    EXPECT_TRUE(routine.IsRunning());
    probe.object().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Hooks, MessagesPickTheOverloadByTheirArgument) {
    SceneObject& parent = SceneObject::Create("A");
    parent.AddChild("B").AddComponent<Probe>();
    Journal();
    // The number 2.7 reaches the int overload as 2. The empty value and the Vec2 fit no overload
    // with an argument and fall back to the one without. Broadcast reaches B below A, while Send
    // below asks A alone, which has no probe.
    for (const Value& argument : {Value(), Value(2.7f), Value("hi"), Value(parent), Value(Vec2::One)})
        parent.Broadcast("Take", argument);
    EXPECT_THAT(Journal(), ElementsAre("B nothing", "B int 2", "B text hi", "B object A", "B nothing"));

    log.ExpectError("A: the message \"Take\" has no receiver");
    EXPECT_FALSE(parent.Send("Take"));
}

/// Answers a message by sending it to itself again.
class Echo final : public Component {
public:
    static void Describe(Type<Echo>& type) {
        type.Method("Ping", [](Echo& self) {
            ++self.answers;
            self.object().Send("Ping");
        });
    }

    int answers = 0;
};

TEST_F(Hooks, AMessageThatSendsItselfOnEndsWithAnErrorAndNotTheStack) {
    log.ExpectError("messages or clones lead to each other without end");
    Echo& echo = SceneObject::Create("A").AddComponent<Echo>();
    // The first Send still counts as received, although the chain under it is cut off after 100
    // nested calls.
    EXPECT_TRUE(echo.object().Send("Ping"));
    EXPECT_EQ(echo.answers, 100);

    // Once unwound, messages work again.
    echo.answers = 0;
    echo.object().Broadcast("Ping");
    EXPECT_EQ(echo.answers, 100);
}

using Transforms = SceneTest;

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Transform& parent = SceneObject::Create("A").transform();
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = SceneObject::Create("B").transform();
    child.SetPosition({4, 0, 0});

    child.SetParent(parent);
    // The parent is turned by 90 degrees about Y and scaled by 2, so the world offset of 4 along X
    // becomes 2 along local Z. With Keep::Local those same numbers, (0, 0, 2), later become the
    // world position.
    EXPECT_LT(Distance(child.localPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_LT(Distance(child.worldScale(), Vec3::One), 1e-5f);
    parent.SetLocalPosition({0, 1, 0});
    EXPECT_LT(Distance(child.position(), {4, 1, 0}), 1e-5f);
    child.SetParent(nullptr, Keep::Local);
    EXPECT_LT(Distance(child.position(), {0, 0, 2}), 1e-5f);

    log.ExpectError("its own descendant");
    parent.SetParent(parent.object().AddChild("C").transform());
}

TEST_F(Transforms, RectanglesFollowTheirParentsAtOnce) {
    RectTransform& panel = SceneObject::Create("Panel").rect();
    RectTransform& bar = panel.object().AddChild("Bar").rect();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -30}, {-10, 0});
    panel.SetSize({400, 200});
    // The bar hangs from the panel's top edge, inset by 10 on both sides: 400 - 10 - 10 = 380 wide
    // and 30 high. It spans 70 to 100 above the panel's centre, so its own centre lies at 85.
    EXPECT_EQ(bar.size(), (Vec2{380, 30}));
    EXPECT_EQ(bar.transform().localPosition(), (Vec3{0, 85, 0}));

    const RectTransform& copy = Clone(bar, panel.transform());
    EXPECT_EQ(copy.WorldCorners(), bar.WorldCorners());
    // The anchors sit at the top edge, 100 above the panel's centre, so a bar moved to the centre
    // is at -100 from them.
    bar.transform().SetLocalPosition({});
    EXPECT_EQ(bar.anchoredPosition(), (Vec2{0, -100}));
}

}  // namespace
}  // namespace probes
