/*
 * Puts a save file into a known state, loads it through `SavedRecord`, and checks the record
 * returned, the file left on disk, the copy set aside and the log. A table runs the states, from a
 * missing file to one that the caller's own check refuses or mends. `Read` is tested apart,
 * because it must not create a file.
 */
#include "frameworks/pavo/app/SavedRecord.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/core/Type.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo {
namespace {

using engine::SaveFile;

constexpr int kVersion = 2;
constexpr const char* kFile = "pavo/save.dat";
constexpr int kFresh = -1;  ///< The stars of a fresh record.

struct Progress {
    static void Describe(engine::Type<Progress>& type) {
        type.Field("dataVersion", &Progress::dataVersion).Field("stars", &Progress::stars);
    }

    int dataVersion = kVersion;
    int stars = 0;
};

struct SavedRecords : testing::Test, rig::TestEngine {
    SavedRecord<Progress> saved{kFile,
                                kVersion,
                                [] { return Progress{.stars = kFresh}; },
                                {.damaged = "Saved data damaged.", .outdated = "Saved data out of date."}};
};

// Reads the file without going through `saved`, so it shows what is on disk and not what `Load`
// returned. The file must hold a readable record.
int StarsOnFile() { return SaveFile::ReadBinary<Progress>(kFile).record.value().stars; }

TEST_F(SavedRecords, CarryOnWithTheFileOrSetItAsideForAFreshOneWrittenAtOnce) {
    using Refusal = SavedRecord<Progress>::Refusal;
    // A refusal returns the reason for setting the file aside. An empty text accepts the record,
    // which the function may first change in place.
    const Refusal tooMany = [](Progress& progress) { return progress.stars > 3 ? "too many stars" : ""; };
    const Refusal mends = [](Progress& progress) {
        progress.stars = std::min(progress.stars, 3);
        return "";
    };
    const struct {
        const char* file;
        Refusal refuses;
        int stars;            ///< Of the record that the game carries on with.
        const char* because;  ///< What the log says of the file set aside; none when it stays.
    } cases[] = {
        {"missing", {}, kFresh, nullptr},
        {"whole", {}, 5, nullptr},
        {"damaged", {}, kFresh, "Saved data damaged."},
        {"outdated", {}, kFresh, "Saved data out of date."},
        {"whole", tooMany, kFresh, "too many stars"},
        {"whole", mends, 3, nullptr},
    };
    for (const auto& [file, refuses, stars, because] : cases) {
        SCOPED_TRACE(file);
        // The previous case may have left either file behind, and an old copy would look as if
        // this case had set one aside.
        for (const char* name : {kFile, "pavo/save.dat.damaged"}) SaveFile::Delete(name);
        // `file` is a `const char*`, so comparing it with a literal directly would compare
        // addresses; the view compares the text.
        if (file == std::string_view("whole")) SaveFile::WriteBinary(kFile, Progress{.stars = 5});
        if (file == std::string_view("outdated")) SaveFile::WriteBinary(kFile, Progress{.dataVersion = 1, .stars = 5});
        // JSON where a binary record is expected is what makes this file damaged.
        if (file == std::string_view("damaged")) SaveFile::WriteJson(kFile, Progress{.stars = 5});
        // The log may already hold this reason, so only a higher count shows that this load wrote
        // it.
        const int before = because ? log.Count(because) : 0;

        EXPECT_EQ(saved.Load(refuses).stars, stars);
        EXPECT_EQ(SaveFile::Exists("pavo/save.dat.damaged"), because != nullptr);
        if (because) EXPECT_GT(log.Count(because), before);
        // A fresh record is on file at once; a mended one only when the game writes it.
        EXPECT_EQ(StarsOnFile(), stars == kFresh ? kFresh : 5);
    }
}

TEST_F(SavedRecords, ReadGivesNoneWhereLoadWouldStartAfresh) {
    // With no file there, `Read` returns nothing and leaves the disk as it was, where `Load` would
    // write a fresh record.
    EXPECT_FALSE(saved.Read());
    EXPECT_FALSE(SaveFile::Exists(kFile));
    EXPECT_TRUE(saved.Write(Progress{.stars = 4}));
    EXPECT_EQ(saved.Read().value().stars, 4);
}

}  // namespace
}  // namespace Pavo
