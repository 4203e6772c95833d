#pragma once

#include <gmock/gmock.h>

#include "frameworks/stagekit/Hub.h"
#include "testing/rig/Rig.h"
#include "tools/content/Game.h"

namespace StageKit {

/// A small game on the kit: a menu with a "Play" button, and two levels with a "Pause" button.
struct StageTest : testing::Test, rig::Rig {
    /// One loads its menu at once. The other waits for its URL, wipes faster, reports taps and saves its mute switch.
    enum class Variant { Plain, Full };

    StageTest();

    /// The game's content, for a test that changes it before it launches.
    static content::Game Content(Variant variant = Variant::Plain);
    /// Serves the game, and runs its first scene.
    void Start(Variant variant = Variant::Plain);
    /// The same, and on until the menu is open and the wipe has gone.
    void StartInMenu(Variant variant = Variant::Plain);
    void WaitForWipe();

    /// Appends `text` to `notes` whenever the event is raised in this launch.
    template <class... Args>
    void Note(engine::Event<Args...>& event, std::string text) {
        event.Add(engine::Callback<Args...>::Unowned([this, text] { notes += text; }));
    }

    std::string notes;
};

}  // namespace StageKit
