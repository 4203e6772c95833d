/*
 * Keeps the recording's path and the scene that led to the record screen in one object per launch,
 * which the static methods read and write. The component adds nothing but itself, as the first
 * instance, so the rest works without one.
 */
#include "games/recorder/flow/PlayerData.h"

#include <optional>

#include "container/Debug.h"
#include "games/recorder/flow/SceneController.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/storage/Files.h"

namespace SigilIDCreator {

using namespace engine;

namespace {

struct Handover {
    // `DeleteVideo` turns a `FileError` into a warning, which matters here: an exception that left
    // a destructor would end the program.
    ~Handover() { DeleteVideo(); }

    void DeleteVideo() const {
        try {
            if (!videoPath.empty()) Files::Delete(videoPath);
        } catch (const FileError& error) {
            Debug::LogWarning(error.what());
        }
    }

    Ref<PlayerData> first;
    std::string videoPath;
    // Empty until the record screen is opened through here, and an empty optional equals no scene,
    // so both `ComingFrom` methods then return false.
    std::optional<SceneName> origin;
};

PerLaunch<Handover> handover;

void OpenRecordFrom(SceneName origin) {
    // Noted before the load, so that the new scene can already ask for it.
    handover->origin = origin;
    SceneController::LoadScene(SceneName::Record);
}

}  // namespace

Ref<PlayerData> PlayerData::instance() { return handover->first; }

const std::string& PlayerData::VideoPath() { return handover->videoPath; }

void PlayerData::SetVideoPath(std::string path) {
    // The same path set again must not delete the file that it names. A different one deletes the
    // earlier file while its path is still known.
    if (path != VideoPath()) DeleteVideo();
    handover->videoPath = std::move(path);
}

void PlayerData::DeleteVideo() { handover->DeleteVideo(); }

bool PlayerData::ComingFromLanding() { return handover->origin == SceneName::Landing; }

bool PlayerData::ComingFromResults() { return handover->origin == SceneName::Result; }

void PlayerData::OpenRecordFromLanding() { OpenRecordFrom(SceneName::Landing); }

void PlayerData::OpenRecordFromResults() { OpenRecordFrom(SceneName::Result); }

void PlayerData::MyFunction() { Log::Info("MyFunction called: {}", VideoPath()); }

void PlayerData::OnCreate() {
    if (!handover->first) handover->first = this;
}

}  // namespace SigilIDCreator
