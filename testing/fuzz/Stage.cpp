/*
 * Keeps one rig alive while input after input is run on it. A run goes through Launch or
 * LaunchEmpty, then Play if wanted, then Exit, or ends in CleanUp if no game was launched. Both
 * endings also clear what the rig has recorded, so that it does not pile up over a long run.
 */
#include "testing/fuzz/Stage.h"

#include "module/games/AllGames.h"
#include "platform/storage/Files.h"
#include "testing/checks/Monkey.h"

namespace fuzz {
using namespace engine;
namespace {

constexpr float kLongestLaunchSeconds = 2;
constexpr std::size_t kInputsPerDrawing = 3;

}  // namespace

Stage::Stage(const Samples& samples) : samples(samples), rig(orvant::AllGames(), {.width = 320, .height = 180}) {
    rig.log.AllowError("");
    rig.server.ServeFolder("/game/", rig.folder / "game");

    const std::string site = rig.folder / "empty";
    WriteBundles(Files::Join(site, "Android"), {{"empty", {{"Empty.scene", ToBytes(R"({"objects": []})")}}}});
    Files::WriteText(Files::Join(site, "Config.json"), R"({"sceneBundleName": "empty", "sceneName": "Empty"})");
    rig.server.ServeFolder("/empty/", site);
    emptyGameUrl = rig.server.Url("/empty/");
}

void Stage::Launch(const std::string& sample, const std::string& path, std::string_view content) {
    namespace fs = std::filesystem;
    const fs::path site = rig.folder / "game";
    // The copy below does not overwrite, so files left by the previous input would make it throw.
    fs::remove_all(site);
    fs::copy(samples.FolderOf(sample), site, fs::copy_options::recursive);
    if (!path.empty()) Files::WriteText(site / path, content);
    Files::Delete(rig.cacheFolder());

    rig.host.landscape = !Json::Parse(samples.ConfigOf(sample))["portrait"].BoolOr(false);
    rig.module().SendMessage("StartGame", rig.server.Url("/game/"));
    rig.Step(2);
    // A damaged file may keep the launch from finishing, so running out of time is no failure
    // here.
    static_cast<void>(rig.TryRunUntil([&] { return !rig.module().IsLaunching(); }, kLongestLaunchSeconds));
}

void Stage::LaunchEmpty() { rig.LaunchUrl(emptyGameUrl); }

void Stage::Play(int frames, std::string_view input) {
    checks::Monkey monkey(rig, 1);
    monkey.Play(frames);
    monkey.LiftFingers();
    // The hash depends on the content alone, so an input that gets drawn is drawn again when it is
    // repeated.
    if (std::hash<std::string_view>()(input) % kInputsPerDrawing == 0) rig.Pixels();
}

void Stage::Exit() {
    rig.Exit();
    ForgetRecords();
}

void Stage::CleanUp() {
    Engine::CleanUpAfterGame();
    rig.Step();
    ForgetRecords();
}

void Stage::ForgetRecords() {
    rig.log.entries.clear();
    rig.host.calls.clear();
    rig.host.events.clear();
    rig.server.ClearRequests();
}

}  // namespace fuzz
