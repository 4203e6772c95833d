/*
 * Feeds text to the save records of four apps to exercise parsing, changing and writing them.
 * Formats registers one target, whose seeds come from SaveSeeds and whose inputs RunSave sends to
 * a record type by their place name. Text that does not parse ends the case quietly, and the
 * written JSON is dropped, so a run shows failures along the way and not wrong results.
 */
#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveStore.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "testing/fuzz/Formats.h"

// The four apps' save files: a file is read as its app reads it, changed, and written back.
namespace fuzz::frameworks::appshell {
using namespace engine;
namespace {

template <class Record>
void ReadChangeAndWrite(const std::string& text) {
    std::optional<Record> record = Quillstep::SaveStore::TryParseJson<Record>(text);
    if (!record) return;
    // Each requires test is settled at compile time by what the record offers, so one template
    // serves records with different methods; a call the record lacks is left out.
    if constexpr (requires { record->SetNewFlag("fuzz", false); }) record->SetNewFlag("fuzz", false);
    if constexpr (requires { record->GetUnlockState("fuzz"); }) record->GetUnlockState("fuzz");
    if constexpr (requires { record->HasUnlockedOverlook(); }) record->HasUnlockedOverlook();
    // Called without such a test, so a record type used with this template must have it.
    record->OnBeforeSerialize();
    static_cast<void>(ToJson(*record).Dump());
}

// The first text of each seed is the place that RunSave compares with, so both have to be spelled
// alike.
std::vector<Input> SaveSeeds(Stage&) {
    return {
        {"Ferrit", R"({"m_newFlagKeys":["HTP-Oven"],"m_newFlagValues":[false],"m_propertiesKeys":["Pip_hat"],)"
                   R"("m_propertiesValues":["crown"],"m_version":"1.0.0","m_isAudioMuted":false})"},
        {"Dronkle", R"({"m_highScoresKeys":["Beach"],"m_highScoresValues":[40],"m_djName":"Kit"})"},
        {"ARSelfieApp", R"({"m_unlockedAssetsKeys":["g"],"m_unlockedAssetsValues":[2],"m_version":"0.1.0"})"},
        {"Varnel", R"({"m_locations":[3],"m_locationCompletion":[true],"m_match3Level":95,"Location":7})"},
    };
}

// The comparisons are exact, and an input whose place matches none of them does nothing.
void RunSave(Stage&, const Input& input) {
    AsGameCode([&] {
        if (input.place == "Ferrit") ReadChangeAndWrite<Quillstep::FerritSaveData>(input.content);
        if (input.place == "Dronkle") ReadChangeAndWrite<Quillstep::DronkleSaveData>(input.content);
        if (input.place == "ARSelfieApp") ReadChangeAndWrite<Quillstep::ARSaveData>(input.content);
        if (input.place == "Varnel") {
            // Its record writes at most changes, so it is only read and turned back to text here.
            std::optional<Quillstep::VarnelSaveData> record =
                Quillstep::SaveStore::TryParseJson<Quillstep::VarnelSaveData>(input.content);
            if (record) static_cast<void>(ToJson(*record).Dump());
        }
    });
}

}  // namespace

std::vector<Target> Formats() { return {{"shell-saves", SaveSeeds, RunSave}}; }

}  // namespace fuzz::frameworks::appshell
