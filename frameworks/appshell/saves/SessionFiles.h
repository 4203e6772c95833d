#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/saves/ListBounds.h"
#include "frameworks/appshell/saves/SaveStore.h"
#include "frameworks/appshell/util/Utils.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace Quillstep {

/// The DJ app's recorded sessions, one JSON file each in the save folder's "sessions". `Session` is the DJ game's
/// record: it has the texts `m_levelName`, `m_recordDate` and `m_recordTime`, and `FilePath`, which is not saved;
/// `Beyond()`, which says what a session holds beyond what the game can have recorded, or nothing; `kMostBytes`, the
/// size of the largest file that the game can have written; and, if it has lists, `kLists`, the most
/// entries of each.
///
///     SessionFiles<SessionData>::SaveSession(session);
///     for (const std::string& file : SessionFiles<SessionData>::GetSessionFiles()) Show(LoadSession(file));
template <class Session>
struct SessionFiles {
    static constexpr const char* SESSION_FOLDER = "sessions";
    static constexpr const char* SESSION_FILENAME_BASE = "session";

    static std::string GetPathToSessionFolder() {
        return engine::Files::Join(App::Of(kApp).SaveFolder(), SESSION_FOLDER);
    }
    static bool DoesSessionFolderExist() { return engine::Files::FolderExists(GetPathToSessionFolder()); }
    static void CreateSessionFolder() { SaveStore::CreateFolder(GetPathToSessionFolder()); }

    /// "session_LEVEL_DATE_TIME.json". A separator, a colon or ".." in the level, date or time becomes "_", so that
    /// no part of a session can lead its file out of the folder.
    static std::string GetPathToSessionFile(const Session& session) {
        const std::string name = fmt::format("{}_{}_{}_{}.json", SESSION_FILENAME_BASE, Safe(session.m_levelName),
                                             Safe(session.m_recordDate), Safe(session.m_recordTime));
        return engine::Files::Join(GetPathToSessionFolder(), name);
    }

    /// Whether the file was written; logs the error "Failed to write JSON: {0}" when it was not.
    static bool SaveSession(Session& session) {
        if (!DoesSessionFolderExist()) CreateSessionFolder();
        return SaveStore::Write(GetPathToSessionFile(session), session, SaveStore::Severity::Error);
    }

    /// None, with the failure logged, for a file that cannot be read or parsed. A file that cannot be read just now
    /// stays where the gallery found it; one that was read and cannot be parsed, or holds more than any session, is
    /// set aside out of the folder, so that the gallery neither shows nor counts it again. So is one larger than any
    /// session, before it is read, and one whose list holds more entries than any session's, before it is parsed:
    /// parsing it would cost time and memory in proportion to its size.
    static std::optional<Session> LoadSession(const std::string& sessionFilePath) {
        if (const std::int64_t bytes = engine::Files::SizeOf(sessionFilePath);
            bytes > static_cast<std::int64_t>(Session::kMostBytes)) {
            SaveStore::Refuse(
                sessionFilePath,
                fmt::format("it is {} bytes long, more than the {} of the largest jam", bytes, Session::kMostBytes),
                SaveStore::Severity::Error, SaveStore::Aside::OutOfItsFolder);
            return std::nullopt;
        }
        std::string text;
        if (!SaveStore::TryReadJson(sessionFilePath, text, SaveStore::Unreadable::LeaveInPlace)) {
            Debug::LogError("Failed to read json " + engine::Strings::Excerpt(sessionFilePath));
            return std::nullopt;
        }
        if (const std::optional<ListBound> beyond = ListBeyondItsBound(text)) {
            SaveStore::Refuse(
                sessionFilePath,
                fmt::format("{} holds more than the {} entries that a jam keeps", beyond->place, beyond->most),
                SaveStore::Severity::Error, SaveStore::Aside::OutOfItsFolder);
            return std::nullopt;
        }
        std::optional<Session> session = SaveStore::TryParseJson<Session>(
            text, sessionFilePath, SaveStore::Severity::Error, SaveStore::Aside::OutOfItsFolder,
            [](const Session& read) { return read.Beyond(); });
        if (!session) return std::nullopt;
        session->FilePath = sessionFilePath;
        return session;
    }

    static std::vector<std::string> GetSessionFiles() { return FilesNewestFirst(GetPathToSessionFolder()); }
    static int GetSessionRecordingCount() {
        return DoesSessionFolderExist() ? static_cast<int>(engine::Files::FilesIn(GetPathToSessionFolder()).size()) : 0;
    }

private:
    static constexpr const char* kApp = "Dronkle";

    static std::optional<ListBound> ListBeyondItsBound(std::string_view text) {
        if constexpr (requires { Session::kLists; }) {
            return FirstListBeyondItsBound(text, Session::kLists);
        } else {
            return std::nullopt;
        }
    }

    static std::string Safe(std::string part) {
        for (char& c : part) {
            if (c == '/' || c == '\\' || c == ':' || c == ';') c = '_';
        }
        for (std::size_t at = part.find(".."); at != std::string::npos; at = part.find("..", at))
            part.replace(at, 2, "_");
        return part;
    }
};

}  // namespace Quillstep
