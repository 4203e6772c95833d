/*
 * Lets a test build elements with `kit` on `canvas`, then launch them as a small game and get one
 * component back.
 */
#pragma once

#include "frameworks/musicvideo/sample/Kit.h"
#include "frameworks/musicvideo/tests/SongRig.h"
#include "tools/content/Widgets.h"

namespace MusicVideo {

/// A scene with a canvas, for one copy's elements.
struct Stage {
    explicit Stage(std::string_view copy, rig::RigOptions screen = {})
        : rig(screen), kit{game.bundle(), CopyNamed(copy)}, canvas(game.MainScene().Add(content::ui::Canvas())) {}

    template <class T>
    T& Launch() {
        rig.Launch(game);
        return rig.Find<T>();
    }

    // Members are initialised in this order: `kit` and `canvas` both draw on `game`, so it must
    // precede them.
    SongRig rig;
    content::Game game{"elements"};
    Sample::Kit kit;
    content::Node& canvas;
};

}  // namespace MusicVideo
