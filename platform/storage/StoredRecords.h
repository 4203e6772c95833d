#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A record that a game keeps between launches: a file of the data folder, or a stored setting.
/// A game declares each in its `Register`, so that the checks over every sample can hand it a damaged copy, one of
/// another data version and one that claims far more than the game holds, and see that none crashes it or is lost.
///
///     StoredRecords::Declare({.name = "orchard/save.dat", .writeForeign = [] { WriteSave({.version = 99}); }});
/// The names of the data assets of a type ("Level") in the bundles that a game is served.
using ServedAssets = std::function<std::vector<std::string>(std::string_view type)>;

struct StoredRecord {
    enum class Kind {
        File,
        Setting,  ///< Of a text.
        Number,   ///< A setting of a number. The store reads no other kind into it, so only its size can be strange.
    };

    Kind kind = Kind::File;
    std::string name;  ///< Inside the data folder, or the setting's key.
    /// Writes a readable record of a data version that the game does not use; none if its records have no versions.
    std::function<void()> writeForeign;
    /// Writes a readable record of this version whose count, size or index lies far beyond what the game's data
    /// allows, which the game sets aside as damaged, and says where; none if nothing in the record claims an amount.
    std::function<void()> writeOversized;
    /// For a game whose rules bound such an amount where they read it, and go on with the record: the checks let
    /// the oversized one stay, no larger than it was, in place of asking that it be set aside.
    bool boundsOversized = false;
    /// Where a copy that cannot be used is set aside ("KEPT.damaged", numbered when that is taken), when that is not
    /// beside the record.
    std::string keptAs;
    /// For records that the game names as it goes, after a level, a skill or a painting: `name` begins the name of
    /// each ("Gallery/", "Score."). The checks damage those of its kind that a first visit leaves (and set numbers
    /// to the highest of their kind), and plant a damaged "damaged.json" in a folder of such records ("Gallery/"),
    /// for a game that lists the folder.
    bool isPrefix = false;
    /// For records under a prefix that stand where a plain "damaged.json" would not be read (in a folder named after
    /// the screen's size, or after a page of the game's content, say): the names, inside the data folder, of those
    /// that the game would read now, given the names of the data assets of a type that it is served. The checks plant
    /// a damaged one at each, and an oversized one where `writeOversizedAt` is given.
    std::function<std::vector<std::string>(const ServedAssets& served)> namesToRead;
    /// For files under a prefix: writes a readable one at `name`, inside the data folder, whose size lies far beyond
    /// what the game allows, which the game sets aside.
    std::function<void(const std::string& name)> writeOversizedAt;
    /// For files under a prefix that the game reads only where another record lists them (a gallery's list of its
    /// paintings): lists those that `namesToRead` gives there, as the game would have. Where that record is itself
    /// strange, the game cannot read the list, and this lists nothing.
    std::function<void(const ServedAssets& served)> list;
    /// For a copy that the game writes and never reads back (of its content, say): the checks plant none.
    bool isNeverRead = false;
};

struct StoredRecords {
    /// Declaring a record again, by the same name, changes nothing.
    static void Declare(StoredRecord record);
    /// Those of every game that has been registered in this run.
    static const std::vector<StoredRecord>& All();
};

}  // namespace engine
