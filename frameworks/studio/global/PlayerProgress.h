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
    /// The most entries that a list of a record holds: each is a thing of the game's content (a collectible, a
    /// world, a bought object), of which none has more than a few hundred. The bound is fixed, not the content's
    /// count: the record is read as the game's manager starts, and this framework knows nothing of what the game's
    /// shop or worlds hold.
    static constexpr std::size_t kMostListed = 4096;
    /// Throws `engine::FormatError`, which `LoadInto` takes for an unreadable record, for a list longer than that.
    static void CheckListed(std::string_view list, std::size_t entries);
    void Store(const engine::Json& record) const;
    virtual int RecordVersion() const = 0;

private:
    Profile profile;
    std::string jsonData;  ///< The text of the last successful load.
};

}  // namespace Studio
