#pragma once

#include <string>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/saves/SaveStore.h"
#include "platform/core/PerLaunch.h"
#include "platform/storage/Files.h"

namespace Quillstep {

/// The one live save record of an app, read once at start and written whole: "Save.json" in the app's save folder.
/// `Record` names its app in `kApp`, and has `Reset` and `CopyFrom`.
///
///     using SaveGame = Quillstep::SaveGame<FerritSaveData>;
///     SaveGame::Load();
///     SaveGame::SaveData().SetNewFlag("oven", false);
///     SaveGame::Save();
///
/// Once loaded, the record is also written when the app pauses, quits or hands back to the host, so no change is lost;
/// it is never written before it was loaded, which would put defaults over the child's progress.
template <class Record>
class SaveGame {
public:
    static constexpr const char* SAVE_FILENAME = "Save.json";

    static Record& SaveData() { return live->record; }
    static bool IsLoaded() { return live.Exists() && live->loaded; }

    static std::string GetPathToSaveFolder() { return App::Of(Record::kApp).SaveFolder(); }
    static std::string GetPathToSaveFile() { return SaveStore::Join(GetPathToSaveFolder(), SAVE_FILENAME); }

    /// The fields that the file has replace those of the live record; on failure it stays as it was. Returns whether
    /// a record was read.
    static bool Load() {
        Record& record = SaveData();
        live->loaded = true;
        App::Of(Record::kApp).writeLoadedSave = [] { Save(); };
        std::optional<Record> read = SaveStore::Read<Record>(GetPathToSaveFile());
        if (read) record.CopyFrom(*read);
        return read.has_value();
    }
    /// Writes the record, unless the file already holds what this launch last wrote: the synced write would cost a
    /// scene change several milliseconds for nothing.
    static bool Save() {
        const std::string path = GetPathToSaveFile();
        std::string text = SaveStore::ToText(SaveData());
        if (text == live->written && engine::Files::Exists(path)) return true;
        // A folder that cannot be made is reported as such; the write is still tried, and reports its own failure.
        if (const std::string folder = GetPathToSaveFolder(); !engine::Files::FolderExists(folder)) {
            SaveStore::CreateFolder(folder);
        }
        if (!SaveStore::WriteText(path, text)) return false;
        live->written = std::move(text);
        return true;
    }
    static void Clear() {
        SaveData().Reset();
        Save();
    }

private:
    struct Live {
        Record record;
        bool loaded = false;
        std::string written;  ///< The text of this launch's last write.
    };
    static inline engine::PerLaunch<Live> live;
};

}  // namespace Quillstep
