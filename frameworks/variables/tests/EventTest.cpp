/*
 * Checks how a GameEvent reaches its EventListeners: the calling order, slot reuse, changes made
 * during a dispatch, nesting, and loading from scene data. The fixture's listeners append their
 * names to one shared list, so a dispatch can be read back as a sequence. Extra callbacks added to
 * a listener's response run after the one that notes the name, which is why a listener that causes
 * trouble still appears in the list.
 */
#include <gmock/gmock.h>

#include "frameworks/variables/events/EventDispatchers.h"
#include "frameworks/variables/events/EventListener.h"
#include "frameworks/variables/tests/Shelf.h"
#include "platform/core/Guard.h"

namespace Variables {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GameEvents : KitTest {
    /// A listener on its own object that notes its name when it responds.
    EventListener& Listener(std::string name, GameEvent& event) {
        // The event is assigned inside the set-up callback, so the listener is already registered
        // when AddComponent returns, and the tests can dispatch without running a frame first.
        return engine::SceneObject::Create(name).AddComponent<EventListener>([&](EventListener& listener) {
            listener.m_event = event;
            // The name is captured by copy because the response runs long after this function's
            // parameter is gone.
            listener.m_response.Add(engine::Callback<>::Unowned([this, name] { heard.push_back(name); }));
        });
    }

    GameEvent& event = engine::MakeAsset<GameEvent>();
    std::vector<std::string> heard;
};

TEST_F(GameEvents, ReachEnabledListenersAndAFreedSlotGoesToTheNextOne) {
    Listener("A", event);
    EventListener& b = Listener("B", event);
    Listener("C", event);
    event.Dispatch();
    // Disabling B empties the middle place of A, B, C. D takes that place instead of going to the
    // end, so the second dispatch runs A, D, C.
    b.SetEnabled(false);
    Listener("D", event);
    event.Dispatch();
    EXPECT_THAT(heard, ElementsAre("A", "B", "C", "A", "D", "C"));

    heard.clear();
    // Switching the object off and on while the component is disabled must not register B.
    // Enabling it then does, making four with A, C and D, and the explicit AddListener must not
    // make five.
    b.object().SetActive(false);
    b.object().SetActive(true);
    b.SetEnabled(true);
    event.AddListener(b);
    EXPECT_EQ(event.ListenerCount(), 4) << "a second registration is ignored";
}

TEST_F(GameEvents, AListenerRemovedDuringADispatchEndsItWithAReportedError) {
    EventListener& first = Listener("A", event);
    EventListener& second = Listener("B", event);
    Listener("C", event);
    GameEvent& other = engine::MakeAsset<GameEvent>();
    EventListener& elsewhere = Listener("Elsewhere", other);
    first.m_response.Add(engine::Callback<>::Unowned([&] { elsewhere.object().SetActive(false); }));
    event.Dispatch();
    EXPECT_THAT(heard, ElementsAre("A", "B", "C")) << "another event's table may change";

    heard.clear();
    // A's response now removes B from the very event being dispatched. The dispatch throws once
    // that response returns, so C is not called although it is still registered.
    first.m_response.Add(engine::Callback<>::Unowned([&] { second.object().SetActive(false); }));
    EXPECT_THROW(event.Dispatch(), std::logic_error);
    EXPECT_THAT(heard, ElementsAre("A"));

    // Through a pointer, the error is the engine's to report, and the frame goes on.
    second.object().SetActive(true);
    heard.clear();
    auto& button = engine::SceneObject::Create("Button").AddComponent<DispatchGameEventOnPointerDown>(
        [&](auto& dispatcher) { dispatcher.m_event = event; });
    // B was put back above so that A's response removes it again. Without that the table would not
    // change and no error would be logged.
    test.log.ExpectError("changed while it was dispatched");
    engine::Guard(&button, [&] { button.OnPointerDown(engine::PointerEvent{}); });
    test.Step();
}

TEST_F(GameEvents, TheLastListenerRemovingItselfStillEndsTheWalk) {
    Listener("A", event);
    EventListener& last = Listener("B", event);
    // No listener is left to call after B, so a check made only before the next call would miss
    // this change. The table has to be compared after the last response too.
    last.m_response.Add(engine::Callback<>::Unowned([&] { last.SetEnabled(false); }));
    EXPECT_THROW(event.Dispatch(), std::logic_error);
    EXPECT_THAT(heard, ElementsAre("A", "B"));
}

TEST_F(GameEvents, ANestedDispatchRunsToItsEndFirst) {
    GameEvent& inner = engine::MakeAsset<GameEvent>();
    EventListener& outer = Listener("A", event);
    Listener("B", event);
    Listener("inner 1", inner);
    Listener("inner 2", inner);
    // A notes its name, then dispatches the other event from within its response. Both inner
    // listeners finish before the outer walk moves on to B.
    outer.m_response.Add(engine::Callback<>::Unowned([&] { inner.Dispatch(); }));
    event.Dispatch();
    EXPECT_THAT(heard, ElementsAre("A", "inner 1", "inner 2", "B"));
}

TEST_F(GameEvents, AnInactiveListenerIsNotCalledUntilItComesBack) {
    EventListener& listener = Listener("A", event);
    listener.object().SetActive(false);
    event.Dispatch();
    EXPECT_THAT(heard, IsEmpty());
    listener.object().SetActive(true);
    event.Dispatch();
    EXPECT_THAT(heard, ElementsAre("A"));
}

TEST_F(GameEvents, SceneBindingsDispatchAndListenUnderEitherCopysNames) {
    // The scene below refers to this asset as "@Won", and its two listeners use different type
    // prefixes. A count of two shows that both names resolve to listeners on the same event.
    shelf.Put("Won", {{"type", "Com.Quillstep.Varnel.GameEvent"}});
    Load(engine::Json::Parse(R"([
        {"name": "Cheer", "active": false},
        {"name": "Listener", "components": [{"type": "Com.Quillstep.Varnel.EventListener", "m_event": "@Won",
            "m_response": [{"target": "Cheer", "method": "SetActive", "argument": true}]}]},
        {"name": "Goal", "components": [{"type": "Com.Quillstep.ARSelfieApp.EventListener", "m_event": "@Won"}]}])"));
    shelf.Get<GameEvent>("Won").Dispatch();
    EXPECT_TRUE(test.Find("Cheer").IsActive());
    EXPECT_EQ(shelf.Get<GameEvent>("Won").ListenerCount(), 2);
}

}  // namespace
}  // namespace Variables
