/*
 * Cuts animation files into seeds of one animation each, and plays the clips of an input under one
 * of four profiles. The name of the profile travels in the input's place and the JSON in its
 * content, so RunKinetra can find the profile that KinetraSeeds chose. Formats hands both
 * functions over under one target name.
 */
#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/DataKinetra.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "platform/render/Texture.h"
#include "testing/fuzz/Formats.h"

// Clip files: a file is read in one of the dialects that the games use, and its clips are played.
namespace fuzz::frameworks::pavo {
using namespace engine;
namespace {

using Posing = Pavo::DisplayTraits::Posing;

/// Clips of display objects, plain clips that glide or hold each frame, and plain clips with explicit key frames on a
/// clock that catches up.
std::vector<Pavo::Profile> Dialects() {
    // The first profile gets only a name and keeps the default display.
    std::vector<Pavo::Profile> dialects(4);
    dialects[0].name = "layered";
    dialects[1].name = "gliding";
    dialects[1].display = Pavo::DisplayTraits::WithPlainClips(Posing::Gliding);
    dialects[2].name = "anchored";
    dialects[2].display = Pavo::DisplayTraits::WithPlainClips(Posing::Anchored);
    dialects[3].name = "keyed";
    dialects[3].display = Pavo::DisplayTraits::WithPlainClips(Posing::Gliding);
    dialects[3].display.dialect.explicitKeyFrames = true;
    dialects[3].display.clock = Pavo::DisplayTraits::Clock::CatchingUp;
    dialects[3].display.missingClipIsError = true;
    return dialects;
}

std::vector<Input> KinetraSeeds(Stage& stage) {
    const std::vector<Pavo::Profile> dialects = Dialects();
    std::vector<Input> seeds;
    for (const Input& file : JsonFilesWith(stage, "animations")) {
        const Json whole = Json::Parse(file.content);
        for (const Json& animation : whole["animations"].items()) {
            Json one = whole;
            one.Set("animations", Json::Array({animation}));
            // The count runs on across files, so the dialects take turns: the sixth seed finds a
            // size of 5, and 5 % 4 = 1 makes it "gliding".
            seeds.push_back({dialects[seeds.size() % dialects.size()].name, one.Dump()});
        }
    }
    return seeds;
}

void PlayClip(const std::string& name) {
    const Owned<Pavo::SAnimation> clip = MakeOwned<Pavo::SAnimation>(name);
    // The steps include one of no time at all and one of a whole second.
    for (const float milliseconds : {0.f, 16.f, 50.f, 50.f, 1000.f}) clip->Update(milliseconds);
    // A fraction below 1, where frames count from 1.
    clip->GotoAndPlay(0.9f);
    for (int step = 0; step < kGlanceFrames; ++step) clip->Update(50);
    clip->GotoAndStop(clip->totalFrames());
}

void RunKinetra(Stage& stage, const Input& input) {
    const std::optional<Json> file = TryParse(input.content);
    if (!file) return;
    for (const Pavo::Profile& dialect : Dialects()) {
        // A place that matches no name leaves the current profile as it was.
        if (dialect.name == input.place) Pavo::UseProfile(dialect);
    }
    AsGameCode([&] {
        const auto findPage = [](const std::string& page) { return page.empty() ? nullptr : Texture::Create(16, 16); };
        // The content has to be registered before the loop below, since PlayClip makes each clip
        // from its name alone. Each run replaces the entry under the same key.
        Pavo::SApplication::resources().m_kinetraContent["clips"] =
            std::make_shared<Pavo::DataKinetra>("clips", *file, Pavo::DisplayTraits::Current().dialect, findPage);
        for (const Json& animation : (*file)["animations"].items()) PlayClip(animation["name"].StringOr(""));
    });
    stage.CleanUp();
}

}  // namespace

std::vector<Target> Formats() { return {{"kinetra", KinetraSeeds, RunKinetra}}; }

}  // namespace fuzz::frameworks::pavo
