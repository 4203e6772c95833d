/*
 * Gives the animation tests a common stage: an actor with a diary, a bundle for assets and a scene
 * to fill. A test adds its content first, calls Open to turn it into live objects, and then lets
 * time pass and reads the diary.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/animation/Register.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/animation/Timeline.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleLoad.h"
#include "platform/assets/Register.h"
#include "platform/audio/Register.h"
#include "platform/render/Register.h"
#include "platform/scene/Component.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Clip.h"

namespace stage {

using namespace engine;
using content::Clip;
using testing::ElementsAre;

/// Has a number to animate, and writes down what it is told.
struct Diary : Component {
    // These names are what content refers to: clips animate "level", while cues, signals and
    // events call "Note" and "Vanish".
    static void Describe(Type<Diary>& type) {
        type.Field("level", &Diary::level).Method("Note", &Diary::Note).Method("Vanish", [](Diary& self) {
            DestroyNow(self.object());
        });
    }

    void Note(std::string text) { notes.push_back(std::move(text)); }
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    float level = 0;
    std::vector<std::string> notes;
};

/// Takes the diary's level from one value to another.
inline Clip Ramp(float from, float to, float seconds = 1) { return Clip().Keys("level", {{0, from}, {seconds, to}}); }

/// Packs `bundle`, and loads a scene from it.
struct Stage : testing::Test, rig::TestEngine {
    Stage() : TestEngine({RegisterAssets, RegisterRender, RegisterAudio, RegisterAnimation}) {
        Use<TypeRegistry>().Add<Diary>();
    }

    // Call it once the content is complete. The bundle must finish loading before the scene, which
    // resolves its assets from it; `loaded` and `diary` are empty until then.
    void Open() {
        const auto load = BundleLoad::FromMemory(bundle.Pack());
        RunUntil([&] { return load->IsDone(); });
        loaded = load->bundle();
        Load(scene.ToJson(), loaded);
        diary = Find<Diary>("Actor");
    }

    content::Bundle bundle{"stage"};
    content::Scene scene;
    // Declared after `scene`, because members are initialized in this order.
    content::Node& actor = scene.Add("Actor").With("stage.Diary");
    Ref<Bundle> loaded;
    Ref<Diary> diary;
};

}  // namespace stage
