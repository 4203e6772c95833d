/*
 * Holds the game's records in memory and mirrors them to files through a table of declared kinds,
 * each able to make, read and write one type. The first call that touches the records reads the
 * whole folder once; later lookups are answered from memory. A file is matched to its kind by
 * name, and one that matches none is deleted, so every kind must be declared before that first
 * call. Failures while loading or saving are logged and do not reach the caller.
 */
#include "frameworks/vyk/save/SaveGame.h"

#include <filesystem>
#include <regex>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"

namespace VYK {
namespace {

// The enciphered form, which other builds of the store wrote and nothing here writes, takes its password and salt
// from two stored settings; without them, the values those builds used.
constexpr std::string_view kCipherPasswordSetting = "SaveCipherPassword", kCipherSaltSetting = "SaveCipherSalt";
constexpr std::string_view kDefaultCipherPassword = "hV8sQ3nW6tJ1yR5uM0pX9cK2fL7gD4bZ";
constexpr std::string_view kDefaultCipherSalt = "Qm7pLx2RwZ9dKv4T";
// Part of the enciphered format: another count would derive another key, and existing enciphered
// files would no longer decipher.
constexpr int kCipherIterations = 1000;
constexpr std::string_view kBackupSuffix = SaveGame::BACKUP_SUFFIX;
constexpr std::string_view kDraftMark = ".draft-";

// The records are held by shared pointer, so a reference handed out by GetRecord stays good when
// the vector grows.
struct Store {
    bool loaded = false;
    std::vector<std::shared_ptr<BaseSave>> records;
    engine::Event<std::string> onError, onSuccess;
};
engine::PerLaunch<Store> store;

/// The declared kinds. They last for the whole run: they are the same in every launch.
std::vector<SaveGame::Kind>& Kinds() {
    static std::vector<SaveGame::Kind> kinds;
    return kinds;
}

// The pointer leads into the vector of kinds, so it holds only until another kind is declared.
const SaveGame::Kind* KindNamed(std::string_view name) {
    for (const SaveGame::Kind& kind : Kinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

// Matches the exact type: a class derived from a declared one needs a declaration of its own.
const SaveGame::Kind* KindOf(std::type_index type) {
    for (const SaveGame::Kind& kind : Kinds()) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

std::string DataFolder() { return engine::Application::Settings().dataFolder.string(); }

std::string PathOf(std::string_view fileName) { return engine::Files::Join(SaveGame::FolderPath(), fileName); }

std::string CipherSetting(std::string_view key, std::string_view fallback) {
    const std::string value = engine::StoredSettings::GetString(key);
    return value.empty() ? std::string(fallback) : value;
}

std::pair<engine::Bytes, engine::Bytes> CipherKeys() {
    const std::string password = CipherSetting(kCipherPasswordSetting, kDefaultCipherPassword);
    const std::string salt = CipherSetting(kCipherSaltSetting, kDefaultCipherSalt);
    // The 48 bytes are derived in one go: the first 32 are the AES-256 key, the remaining 16 the
    // CBC initialization vector. Encrypt and Decrypt must split them alike.
    const engine::Bytes secret =
        engine::Pbkdf2HmacSha1(engine::AsBytes(password), engine::AsBytes(salt), kCipherIterations, 48);
    return {engine::Bytes(secret.begin(), secret.begin() + 32), engine::Bytes(secret.begin() + 32, secret.end())};
}

/// The kind's name within a file name: "ProgressionSave-2" is a second "ProgressionSave".
std::string KindNameOf(std::string_view fileName) {
    // Drops a hyphen with the digits after it wherever it stands in the name, not just at the end.
    // It is static so that the pattern is compiled once.
    static const std::regex number("-\\d+");
    return std::regex_replace(std::string(fileName), number, "");
}

std::shared_ptr<BaseSave> ReadRecord(const SaveGame::Kind& kind, const std::string& path) {
    std::string text = engine::Files::ReadText(path);
    // A stored record begins with a brace, which Base64 text cannot contain, so the first
    // character tells the plain form from the enciphered one. Even a space before the brace would
    // send the text to Decrypt.
    if (!text.empty() && text.front() != '{') text = SaveGame::Decrypt(text);
    const engine::Json json = engine::Json::Parse(text);
    // Null stands for text that parses but is no object; other damage leaves as an exception. Both
    // callers take either for a damaged file.
    if (!json.IsObject()) return nullptr;
    std::shared_ptr<BaseSave> record = kind.make();
    kind.read(*record, json);
    // Checked before the record reaches the store, so that an oversized one is refused like a file
    // that does not parse.
    if (const std::string beyond = record->Beyond(); !beyond.empty())
        throw engine::FormatError("it holds more than the game has: " + beyond);
    return record;
}

/// Moves a damaged file beside the save folder, so that the next start neither loads nor deletes it.
void SetAside(const std::string& path, std::string_view fileName) {
    try {
        const std::string aside =
            engine::Files::Join(engine::Files::Join(DataFolder(), SaveGame::DAMAGED_FOLDER_NAME), fileName);
        engine::Files::MakeFolder(std::filesystem::path(aside).parent_path().string());
        if (engine::Files::Exists(aside)) engine::Files::SetAside(aside);
        engine::Files::Move(path, aside);
        engine::Log::Notice("The save {} cannot be used, and is kept as {}", fileName,
                            engine::Strings::Excerpt(engine::Files::SetAside(aside)));
    } catch (const std::exception& failure) {
        engine::Log::Error("Unable to set the damaged save {} aside: {}", fileName, failure.what());
    }
}

/// A record of the backup, or none; `failure` says why there is none.
std::shared_ptr<BaseSave> ReadBackup(const SaveGame::Kind& kind, const std::string& fileName) {
    const std::string path = PathOf(fileName) + std::string(kBackupSuffix);
    try {
        if (!engine::Files::Exists(path))
            throw engine::FileError("There is no backup " + engine::Strings::Excerpt(path));
        if (std::shared_ptr<BaseSave> record = ReadRecord(kind, path)) return record;
        engine::Log::Error("Unable to load save " + fileName + std::string(kBackupSuffix) + " due to corrupted file.");
        engine::Log::Error("Unable to load backup save {} with type {} due to corrupted file.", fileName, kind.name);
    } catch (const std::exception& failure) {
        engine::Log::Error("Unable to load backup save {} with type {} due to exception: {}", fileName, kind.name,
                           failure.what());
    }
    return nullptr;
}

void LoadFile(const SaveGame::Kind& kind, const std::string& fileName) {
    const std::string path = PathOf(fileName);
    try {
        if (std::shared_ptr<BaseSave> record = ReadRecord(kind, path)) {
            store->records.push_back(std::move(record));
            return;
        }
        engine::Log::Error("Unable to load save " + fileName + " due to corrupted file.");
        engine::Log::Error("Unable to load save {} with type {} due to corrupted file.", fileName, kind.name);
    } catch (const std::exception& failure) {
        engine::Log::Error("Unable to load save {} with type {} due to exception: {}", fileName, kind.name,
                           failure.what());
    }
    // The backup takes the main file's place for good, so that the next start finds the progress again.
    std::shared_ptr<BaseSave> backup = ReadBackup(kind, fileName);
    // The damaged file leaves its place before the backup is copied there, as the copy would
    // otherwise overwrite it.
    SetAside(path, fileName);
    if (!backup) {
        // The next save would write its empty backup over it.
        const std::string backupPath = path + std::string(kBackupSuffix);
        if (engine::Files::Exists(backupPath)) SetAside(backupPath, fileName + std::string(kBackupSuffix));
        return;
    }
    // When the copy fails, the record is kept in memory all the same, so the progress is there in
    // this launch and the next save can write it.
    try {
        engine::Files::Copy(path + std::string(kBackupSuffix), path);
    } catch (const std::exception& failure) {
        engine::Log::Error("Unable to restore save {} from its backup: {}", fileName, failure.what());
    }
    store->records.push_back(std::move(backup));
}

void LoadAll() {
    // The flag is set before the work, so a load that fails midway is not tried again, and the
    // records read up to then stay.
    if (std::exchange(store->loaded, true)) return;
    const std::string folder = SaveGame::FolderPath();
    try {
        engine::Files::MakeFolder(folder);
        engine::Files::DeleteAbandonedDraftsIn(folder);
        for (const std::string& path : engine::Files::FilesIn(folder)) {
            const std::string fileName(engine::Files::NameOf(path));
            // Neither name would match a kind, so both would be deleted below:
            // "OptionSave.draft-12" loses its "-12" and leaves "OptionSave.draft", which is not
            // "OptionSave".
            if (fileName.ends_with(kBackupSuffix) || fileName.find(kDraftMark) != std::string::npos) continue;
            if (const SaveGame::Kind* kind = KindNamed(KindNameOf(fileName))) {
                LoadFile(*kind, fileName);
            } else {
                engine::Files::Delete(path);
            }
        }
    } catch (const std::exception& failure) {
        // The store goes on in memory: records are handed out fresh, and writes log why they fail.
        engine::Log::Error("Unable to open the save folder {}: {}", engine::Strings::Excerpt(folder), failure.what());
    }
}

}  // namespace

void BaseSave::Describe(engine::Type<BaseSave>& type) { type.Field("m_Name", &BaseSave::m_Name); }

void BaseSave::Save() { SaveGame::Save(*this); }

void SaveGame::Declare(Kind kind) {
    // The first declaration of a type wins, even when a later one brings another name.
    if (!KindOf(kind.type)) Kinds().push_back(std::move(kind));
}

std::vector<std::shared_ptr<BaseSave>>& SaveGame::Loaded() {
    LoadAll();
    return store->records;
}

std::string SaveGame::FolderPath() { return engine::Files::Join(DataFolder(), SAVE_FOLDER_NAME); }

BaseSave& SaveGame::GetRecord(std::type_index type, const std::string_view* name) {
    for (const std::shared_ptr<BaseSave>& record : Loaded()) {
        const BaseSave& stored = *record;
        // The type must be exactly the one asked for, which makes the static_cast in Get valid and
        // keeps a derived record from being taken for its base.
        if (std::type_index(typeid(stored)) != type || (name && record->m_Name != *name)) continue;
        // Runs at each lookup that finds a record, not just after reading, so Update must bear
        // being called again and again.
        record->Update();
        return *record;
    }
    const Kind* kind = KindOf(type);
    // This one is thrown to the caller, as without a kind there is nothing to make a record with.
    if (!kind) throw std::logic_error(std::string("A save record of an undeclared kind: ") + type.name());
    std::shared_ptr<BaseSave> fresh = kind->make();
    // The name is set before Reset, which can therefore read it. A Reset that cleared it would
    // make the next lookup by name miss this record and add another.
    if (name) fresh->m_Name = *name;
    fresh->Reset();
    return *store->records.emplace_back(std::move(fresh));
}

void SaveGame::Save(const BaseSave& record) {
    try {
        // A save may be the first use of the store. Without this it would replace the file unread,
        // and the later load would add the record a second time.
        LoadAll();
        const Kind* kind = KindOf(typeid(record));
        if (!kind) throw std::logic_error("a record of an undeclared kind");
        const std::string path = PathOf(kind->name);
        const std::string backup = path + std::string(kBackupSuffix);
        // The main file is whole at every moment: the old content is copied to the backup before it is replaced.
        if (engine::Files::Exists(path)) {
            engine::Files::Copy(path, backup);
        } else {
            // With no main file there is no old content to keep. Emptying the backup also clears
            // what a deleted file left behind, so that old progress cannot come back from it.
            engine::Files::WriteText(backup, "");
        }
        engine::Files::WriteText(path, kind->write(record).Dump());
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
    }
}

void SaveGame::SaveAll() {
    for (const std::shared_ptr<BaseSave>& record : Loaded()) Save(*record);
}

void SaveGame::DeleteSaveGameFile(std::string_view fileName) {
    try {
        // Loading first brings the record into memory before its file goes.
        LoadAll();
        // A name that would lead out of the save folder is refused without a log line.
        if (!engine::Files::StaysInside(fileName)) return;
        engine::Files::Delete(PathOf(fileName));
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
    }
}

bool SaveGame::forceSyncData() {
    // Every write of the store is synced to the device before it replaces a file, so nothing waits in a buffer.
    store->onSuccess.Raise("Every save is written through to the device");
    return true;
}

engine::Event<std::string>& SaveGame::OnError() { return store->onError; }
engine::Event<std::string>& SaveGame::OnSuccess() { return store->onSuccess; }

std::string SaveGame::Encrypt(std::string_view text) {
    // Derived anew at each call, so a changed password or salt setting counts at once, and text
    // enciphered under the old one no longer deciphers.
    const auto [key, vector] = CipherKeys();
    return engine::ToBase64(engine::EncryptAes256Cbc(engine::AsBytes(text), key, vector));
}

std::string SaveGame::Decrypt(std::string_view text) {
    const std::optional<engine::Bytes> cipher = engine::FromBase64(text);
    if (!cipher) throw std::runtime_error("The save is not Base64 text");
    const auto [key, vector] = CipherKeys();
    const std::optional<engine::Bytes> plain = engine::DecryptAes256Cbc(*cipher, key, vector);
    if (!plain) throw std::runtime_error("The save does not decipher");
    return std::string(engine::AsText(*plain));
}

}  // namespace VYK
