#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/scene/Component.h"

namespace Studio {

/// Keeps a game's progress record as one JSON text under its stored-settings key, `StoredPrefsIdString` followed by
/// "_PlayerProgress", and saves it whole after every change. Each game derives its own over its own record, which it
/// reads and writes through `LoadInto` and `Store`.
class PlayerProgress : public engine::Component {
public:
    static void Describe(engine::Type<PlayerProgress>& type);

    static constexpr std::string_view kKeySuffix = "_PlayerProgress";

    std::string Key() const { return StoredPrefsIdString + std::string(kKeySuffix); }

    virtual void Save() const = 0;
    void Delete() const;
    /// Removes this game's record only: the stored settings are the app's, shared with every other game.
    void DeleteAll() const { Delete(); }
    /// Whether the record that was loaded last is below `currentVersion` or has no version at all: it is to be wiped.
    bool IsOutdated() const;

    std::string StoredPrefsIdString;
    int currentVersion = 0;  ///< The lowest record version that the game accepts.

protected:
    /// What differs between the games.
    struct Profile {
        std::string_view id;            ///< `StoredPrefsIdString` until the scene sets another.
        bool versionAnywhere = false;   ///< "version" anywhere in the text counts as a version; else only a key does.
        bool unreadableIsError = true;  ///< A stored text that cannot be read is logged as an error, else a warning.
        bool logsDelete = false;        ///< "delete called."
    };

    explicit PlayerProgress(Profile profile);

    /// Hands the stored record to `read`, which makes it the live one. False when nothing is stored, and when what is
    /// stored cannot be read: that text is then logged and set aside, so that the next save does not write over what a
    /// player may still get back, and the live record stays as it was.
    bool LoadInto(const std::function<void(const engine::Json&)>& read);
    /// A list of a record names things of the game's content (a bought object, a found collectible, a world): at most
    /// this many times what the content holds, for a record may still name things that an older content had.
    static constexpr std::size_t kTimesTheContent = 2;
    /// Throws `engine::FormatError`, which `LoadInto` takes for an unreadable record, for a list of more `entries`
    /// than `kTimesTheContent` times the `contentHolds` things of its kind that the running game's content has.
    static void CheckListed(std::string_view list, std::size_t entries, std::size_t contentHolds);
    void Store(const engine::Json& record) const;
    virtual int RecordVersion() const = 0;

private:
    Profile profile;
    std::string jsonData;  ///< The text of the last successful load.
};

}  // namespace Studio
