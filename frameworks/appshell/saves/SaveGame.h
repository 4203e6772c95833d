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

    /// The fields that the file has replace those of the live record; on failure it stays as it was. A file that a
    /// newer version wrote, or that holds more than any app's content (`Record::Beyond`), is kept aside first, as one
    /// that cannot be read is. Returns whether a record was read.
    static bool Load() {
        Record& record = SaveData();
        live->loaded = true;
        App& app = App::Of(Record::kApp);
        app.writeLoadedSave = [] { Save(); };
        app.beginSaveWrite = [] { SaveInBackground(); };
        app.finishSaveWrite = [] { FinishWrite(); };
        const std::string path = GetPathToSaveFile();
        std::optional<Record> read = SaveStore::Read<Record>(path);
        if (!read) return false;
        if (const std::string why = WhyUnusable(*read); !why.empty()) {
            SaveStore::KeepAside(path, why);
            return false;
        }
        record.CopyFrom(*read);
        return true;
    }
    /// Writes the record, unless the file already holds what this launch last wrote: the synced write would cost a
    /// scene change several milliseconds for nothing. A write begun by `SaveInBackground` ends first.
    static bool Save() {
        FinishWrite();
        std::string text;
        if (!NeedsWriting(text)) return true;
        if (!SaveStore::WriteText(GetPathToSaveFile(), text)) return false;
        live->written = std::move(text);
        return true;
    }
    /// `Save`, with the synced write on a worker; `FinishWrite` (or the next `Save`) waits for it and logs its failure.
    static void SaveInBackground() {
        FinishWrite();
        std::string text;
        if (!NeedsWriting(text)) return;
        live->pending = SaveStore::BackgroundWrite(GetPathToSaveFile(), text);
        live->pendingText = std::move(text);
    }
    /// Whether the write begun in the background succeeded; true when none was under way.
    static bool FinishWrite() {
        if (!live.Exists() || !live->pending.IsPending()) return true;
        if (!live->pending.Finish()) return false;
        live->written = std::move(live->pendingText);
        return true;
    }
    static void Clear() {
        SaveData().Reset();
        Save();
    }

private:
    static std::string WhyUnusable(const Record& read) {
        if (SaveStore::IsNewer(read.m_version, Record::kVersion))
            return fmt::format("its version {} is newer than this app's {}", read.m_version, Record::kVersion);
        if (std::string beyond = read.Beyond(); !beyond.empty()) return "it holds more than the app has: " + beyond;
        return {};
    }

    /// Makes the folder when it is missing. A folder that cannot be made is reported as such; the write is still
    /// tried, and reports its own failure.
    static bool NeedsWriting(std::string& text) {
        text = SaveStore::ToText(SaveData());
        if (text == live->written && engine::Files::Exists(GetPathToSaveFile())) return false;
        if (const std::string folder = GetPathToSaveFolder(); !engine::Files::FolderExists(folder)) {
            SaveStore::CreateFolder(folder);
        }
        return true;
    }

    struct Live {
        Record record;
        bool loaded = false;
        std::string written;                 ///< The text of this launch's last write.
        SaveStore::BackgroundWrite pending;  ///< Dropped with the launch, it waits for its worker.
        std::string pendingText;
    };
    static inline engine::PerLaunch<Live> live;
};

}  // namespace Quillstep
