/*
 * Records the process-wide state of the engine as a flat map from names to text, and tells two
 * such records apart. A caller takes one footprint before some work and one after it, then passes
 * both to the comparison, which returns a line for each entry that changed. Settings, held input
 * and handler counts are gathered as JSON first; the other sources write their text into the map
 * directly.
 */
#include "testing/checks/Footprint.h"

#include <filesystem>

#include "container/Platform.h"
#include "platform/assets/ContentMemory.h"
#include "platform/audio/Audio.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Quality.h"
#include "platform/render/Shader.h"
#include "platform/storage/Files.h"
#include "platform/ui/Pointers.h"
#include "testing/checks/ProcessState.h"

namespace checks {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// Each value is read from global engine state, so the result depends on when this is called.
// Quality and the shader globals are reduced to a yes or no: their entries show whether they are
// at the default or hold values, not which values.
Json Settings() {
    return {{"time scale", Time::Scale()},
            {"fixed step", Time::FixedStep()},
            {"longest step", Time::MaxStep()},
            {"longest particle step", Time::MaxParticleStep()},
            {"target frame rate", Application::TargetFrameRate()},
            {"runs in background", Application::RunsInBackground()},
            {"sleep time-out", Screen::SleepTimeout()},
            {"log switch", Log::IsEnabled()},
            {"listener volume", Audio::Volume()},
            {"listener pause", Audio::IsPaused()},
            {"multi-touch", Input::MultiTouch()},
            {"touch as mouse", Input::TouchAsMouse()},
            {"pointers", Pointers::Enabled()},
            {"drag threshold", Pointers::DragThreshold()},
            {"default quality", Quality::Current() == Quality()},
            {"global shader values", Shader::Globals().HasValues()},
            {"gravity", Physics::gravity()},
            {"2D gravity", Physics2D::gravity()}};
}

/// What the child's hand holds down, as the engine sees it.
Json HeldInput() {
    // The three mouse buttons share one flag, which stays true until the last of them is up.
    return {{"touches", Input::TouchCount()},
            {"mouse held", Input::MouseHeld(0) || Input::MouseHeld(1) || Input::MouseHeld(2)}};
}

/// Events that outlive every scene. A handler whose owner is gone no longer counts.
Json HandlersOutsideTheScenes() {
    using OrvantContainer::AppPlatform::Platform;
    // These are counts, so swapping one handler for another leaves an entry as it was.
    return {{"log handlers", Log::Written().HandlerCount()},
            {"quit handlers", Application::QuitRequested().HandlerCount()},
            {"achievement handlers", Platform::AchievementReceived().HandlerCount()},
            {"platform start handlers", Platform::PlatformInited().HandlerCount()},
            {"platform reset handlers", Platform::PlatformResetted().HandlerCount()}};
}

/// Half-written files in the module's folders, which a writer marks ".draft-" after the file's name.
std::string Drafts(const rig::Rig& rig) {
    std::vector<std::string> drafts;
    for (const std::string& folder : {rig.dataFolder(), rig.cacheFolder(), rig.galleryFolder()}) {
        std::error_code absent;
        // With an error code, a folder that can't be opened gives an empty range instead of an
        // exception, so a folder not yet created simply adds no drafts.
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, absent)) {
            if (file.path().filename().string().find(".draft-") != std::string::npos) drafts.push_back(file.path());
        }
    }
    return Strings::Join(drafts, " ");
}

}  // namespace

Footprint TakeFootprint(rig::Rig& rig) {
    Footprint footprint;
    // All sources share one map, so their names must differ: an assignment under a name already
    // used would replace the earlier value.
    for (const Json& values : {Settings(), HeldInput(), HandlersOutsideTheScenes()}) {
        for (const auto& [name, value] : values.members()) footprint[name] = value.Dump();
    }
    for (const auto& [name, count] : Engine::TakeCensus()) footprint[name] = std::to_string(count);
    // Appending keeps every root, including several of the same name, and their order counts in
    // the comparison. Without roots the entry isn't created at all.
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) footprint["root objects"] += root->name() + " ";
    // The loopback server, which is in this process too, has files and connections of its own: one that it stalls
    // stays open until the server is healed, after the module has given it up.
    footprint.merge(TakeProcessState({.folder = rig.folder / "site", .port = rig.server.port()}));
    footprint["drafts"] = Drafts(rig);
    footprint["content memory"] = std::to_string(ContentMemory::InUse());
    footprint["temporary files"] = Strings::Join(Files::FilesIn(Application::Settings().temporaryFolder), " ");
    return footprint;
}

std::string Differences(const Footprint& before, const Footprint& after) {
    // Pairs the values by name, so an entry found on one side only has empty text on the other. A
    // missing entry and an empty one therefore compare as equal.
    std::map<std::string, std::pair<std::string, std::string>> both;
    for (const auto& [name, value] : before) both[name].first = value;
    for (const auto& [name, value] : after) both[name].second = value;

    std::string lines;
    for (const auto& [name, values] : both) {
        // If "root objects" was "A " and is now "A B ", the line reads `root objects: "A " became
        // "A B "`. Lines come in name order, and equal footprints give an empty string.
        if (values.first != values.second)
            lines += fmt::format("{}: \"{}\" became \"{}\"\n", name, values.first, values.second);
    }
    return lines;
}

}  // namespace checks
