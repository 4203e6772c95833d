/*
 * Keeps a game's progress as one JSON text under one key of the stored settings. LoadInto hands
 * the parsed record to the game's reader and remembers its text in jsonData, which IsOutdated
 * later examines, so a load has to come first.
 */
#include "frameworks/studio/global/PlayerProgress.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "platform/core/Strings.h"
#include "platform/storage/StoredSettings.h"

namespace Studio {

using namespace engine;

// DeleteAll is described by the game that binds it, if any.
void PlayerProgress::Describe(Type<PlayerProgress>& type) {
    type.Field("StoredPrefsIdString", &PlayerProgress::StoredPrefsIdString)
        .Field("currentVersion", &PlayerProgress::currentVersion)
        .Method("Save", &PlayerProgress::Save)
        .Method("Delete", &PlayerProgress::Delete);
}

PlayerProgress::PlayerProgress(Profile profile) : StoredPrefsIdString(profile.id), profile(profile) {}

bool PlayerProgress::LoadInto(const std::function<void(const Json&)>& read) {
    const std::string key = Key();
    if (!StoredSettings::Has(key)) {
        Debug::LogWarning("There is no saved data to load.");
        return false;
    }
    const std::string text = StoredSettings::GetString(key);
    try {
        // A FormatError from the parser or from the reader, such as one thrown by CheckListed,
        // ends in the same handler.
        read(Json::Parse(text));
    } catch (const FormatError& error) {
        const std::string message = fmt::format("{} cannot be read: {}", key, error.what());
        profile.unreadableIsError ? Debug::LogError(message) : Debug::LogWarning(message);
        StoredSettings::SetAside(key, error.what());
        return false;
    }
    // Set only after the reader has returned, so a failed load leaves the earlier text.
    jsonData = text;
    return true;
}

void PlayerProgress::CheckListed(std::string_view list, std::size_t entries, std::size_t contentHolds) {
    // The limit grows with the content: where the content holds 0, a single entry already throws.
    if (entries > contentHolds * kTimesTheContent)
        throw FormatError(
            fmt::format("{} holds {} entries, where the game's content has {}", list, entries, contentHolds));
}

// Leaves jsonData alone, so IsOutdated goes on judging the text last loaded.
void PlayerProgress::Store(const Json& record) const {
    StoredSettings::SetString(Key(), record.Dump());
    StoredSettings::Flush();
}

void PlayerProgress::Delete() const {
    StoredSettings::Delete(Key());
    if (profile.logsDelete) Debug::Log("delete called.");
}

bool PlayerProgress::IsOutdated() const {
    const std::string_view mark = profile.versionAnywhere ? "version" : "\"version\"";
    // With no text loaded, nothing is outdated. A text without the mark is outdated before
    // RecordVersion is asked; otherwise record version 2 against currentVersion 3 is outdated, and
    // 3 against 3 is not.
    return !jsonData.empty() && (!Strings::Contains(jsonData, mark) || RecordVersion() < currentVersion);
}

}  // namespace Studio
