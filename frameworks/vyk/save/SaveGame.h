#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "frameworks/vyk/save/BaseSave.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"

namespace VYK {

/// The game's persistent records, one JSON file each in the folder "vyksavegame" of the data folder, named after the
/// record's kind. Every write moves the previous file to NAME.backup. A file that cannot be read is replaced by its
/// backup, and set aside in "vyksavegame-damaged" beside the folder, where the next start does not see it. Files
/// written enciphered are read too. All is loaded at the first use in a launch.
///
///     VYK::SaveGame::DeclareRecord<OptionSave>("OptionSave");  // Once, before the first use.
///     OptionSave& options = VYK::SaveGame::Get<OptionSave>();
///     options.musicOn = false;
///     options.Save();
class SaveGame {
public:
    static constexpr std::string_view SAVE_FOLDER_NAME = "vyksavegame";
    static constexpr std::string_view DAMAGED_FOLDER_NAME = "vyksavegame-damaged";
    static constexpr std::string_view BACKUP_SUFFIX = ".backup";

    /// Makes files named `name` (or `name` followed by "-" and a number) load as `T`. Declarations last for the
    /// whole run; declaring a kind again changes nothing.
    template <class T>
    static void DeclareRecord(std::string name) {
        Declare({std::move(name), typeid(T), [] { return std::make_shared<T>(); },
                 [](BaseSave& record, const engine::Json& json) { engine::ReadJson(static_cast<T&>(record), json); },
                 [](const BaseSave& record) { return engine::ToJson(static_cast<const T&>(record)); }});
    }

    /// The first record of exactly this kind, brought up to date; or a fresh one, reset, and kept (not written).
    template <class T>
    static T& Get() {
        return static_cast<T&>(GetRecord(typeid(T), nullptr));
    }
    template <class T>
    static T& GetByName(std::string_view name) {
        return static_cast<T&>(GetRecord(typeid(T), &name));
    }
    template <class T>
    static std::vector<T*> GetAllSaveOfType() {
        std::vector<T*> all;
        for (const std::shared_ptr<BaseSave>& record : Loaded()) {
            if (auto* typed = dynamic_cast<T*>(record.get())) all.push_back(typed);
        }
        return all;
    }

    /// Logs a failure; the record stays in memory.
    static void Save(const BaseSave& record);
    static void SaveAll();
    /// The main file only; its backup and the loaded record stay.
    static void DeleteSaveGameFile(std::string_view fileName);
    /// Flushes the file system's buffers to the device.
    static bool forceSyncData();

    static engine::Event<std::string>& OnError();
    static engine::Event<std::string>& OnSuccess();

    static std::string FolderPath();
    static std::string Encrypt(std::string_view text);
    /// Throws `std::runtime_error` for what is not such a text.
    static std::string Decrypt(std::string_view text);

    struct Kind {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<BaseSave>()> make;
        std::function<void(BaseSave&, const engine::Json&)> read;
        std::function<engine::Json(const BaseSave&)> write;
    };

private:
    static void Declare(Kind kind);
    static BaseSave& GetRecord(std::type_index type, const std::string_view* name);
    static std::vector<std::shared_ptr<BaseSave>>& Loaded();
};

}  // namespace VYK
