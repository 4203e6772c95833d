/*
 * Supplies the component and the fixture that the scene tests share. A Probe notes each of its
 * hooks, and each "Take" message it gets, as its object's name and a few words in one journal; a
 * test can also put an action into during, to be run from inside the hook of that name. SceneTest
 * starts an engine that knows the Probe type and hands out the journal.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/core/PerLaunch.h"
#include "platform/scene/Component.h"
#include "testing/fixture/TestEngine.h"

namespace probes {

using namespace engine;

/// Writes its hooks into a journal, and can be told to act inside one of them.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type) {
        type.Field("points", &Probe::points)
            .Field("tint", &Probe::tint)
            .Field("other", &Probe::other)
            .Field("places", &Probe::places)
            .Field("onPoke", &Probe::onPoke)
            .Field("onPlaces", &Probe::onPlaces)
            .Method("Take", [](Probe& self) { self.Note("nothing"); })
            .Method("Take", [](Probe& self, int value) { self.Note("int " + std::to_string(value)); })
            .Method("Take", [](Probe& self, const std::string& text) { self.Note("text " + text); })
            .Method("Take", [](Probe& self, SceneObject& object) { self.Note("object " + object.Path()); })
            .Method("Take", [](Probe& self, const std::vector<Ref<Transform>>& list) {
                std::string names = "list";
                // An absent Ref is written as "none" and keeps its place, as in "list none
                // Outside".
                for (const Ref<Transform>& place : list) names += " " + (place ? place->Path() : "none");
                self.Note(names);
            });
    }

    // One journal serves all probes, so that it shows the order of hooks across objects.
    static inline PerLaunch<std::vector<std::string>> journal;

    int points = 0;
    Color tint;
    Ref<Probe> other;
    std::vector<Ref<Transform>> places;
    Event<int> onPoke;
    Event<const std::vector<Ref<Transform>>&> onPlaces;
    std::map<std::string, std::function<void()>> during;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& what) {
        journal->push_back(name() + " " + what);
        // The entry is written first, so it stands even if the action throws. Taking the action
        // out of the map makes it run once, and keeps it alive in this scope when it destroys the
        // probe; nothing after it may touch a member.
        if (const auto action = during.extract(what)) action.mapped()();
    }
};

struct SceneTest : testing::Test, rig::TestEngine {
    SceneTest() : TestEngine({[](TypeRegistry& types) { types.Add<Probe>(); }}) {}

    /// The entries since the last call.
    static std::vector<std::string> Journal() { return std::exchange(*Probe::journal, {}); }
};

}  // namespace probes
