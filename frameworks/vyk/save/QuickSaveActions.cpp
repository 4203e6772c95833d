/*
 * Deletes save files together with their backups, and logs a standard exception instead of passing
 * it to the caller.
 */
#include "frameworks/vyk/save/QuickSaveActions.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace VYK::SaveGameTools {
namespace {

std::string Folder() { return engine::Files::Join(engine::Application::Settings().dataFolder.string(), "savegame"); }

}  // namespace

bool DeleteFile(const std::string& fileName) {
    try {
        engine::Files::Delete(fileName);
        // The backup is found by the bare file name: savegame/a.json has its backup at
        // savegame/backup/a.json. It is reached only when the first delete did not throw.
        const std::string backup =
            engine::Files::Join(engine::Files::Join(Folder(), "backup"), engine::Files::NameOf(fileName));
        engine::Log::Info(engine::Strings::Excerpt(backup));
        engine::Files::Delete(backup);
        engine::Log::Info("delete " + engine::Strings::Excerpt(fileName));
        return true;
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
        return false;
    }
}

void QuickDeleteSaves() {
    try {
        if (!engine::Files::FolderExists(Folder())) return;
        for (const std::string& file : engine::Files::FilesIn(Folder())) {
            // DeleteFile catches its own failures, so one file that cannot be deleted does not end
            // the loop.
            DeleteFile(file);
            engine::Log::Info("delete " + engine::Strings::Excerpt(file));
        }
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
    }
}

}  // namespace VYK::SaveGameTools
