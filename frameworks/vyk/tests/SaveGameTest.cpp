/*
 * Exercises the save store against real files: records are created, written, reloaded, recovered
 * from backups and enciphered. The store keeps loaded records in memory, so a test writes files
 * before the first Get, or calls NextLaunch to have the folder read again. Expected errors are
 * announced to the log before the call that raises them. Later tests use very long paths to check
 * that messages are shortened, and the last one checks how a dictionary is stored as two lists.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "frameworks/vyk/save/QuickSaveActions.h"
#include "frameworks/vyk/save/SaveGame.h"
#include "frameworks/vyk/save/SerializableDictionary.h"
#include "platform/core/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace VYK {
namespace {

namespace Files = engine::Files;

struct Options : BaseSave {
    // Fields named here are the ones stored. The counter updates is left out, so it starts from 0
    // in each launch.
    static void Describe(engine::Type<Options>& type) {
        type.Base<BaseSave>().Field("musicOn", &Options::musicOn).Field("level", &Options::level);
    }
    // Differs from the member's initial 0, so a level of 1 shows that Reset has run.
    void Reset() override { level = 1; }
    void Update() override { ++updates; }
    // A non-empty answer makes the store refuse the loaded record and quote the text in its error.
    // Levels up to 99 pass.
    std::string Beyond() const override { return level > 99 ? "level " + std::to_string(level) : ""; }

    bool musicOn = true;
    int level = 0;
    int updates = 0;
};

struct Store : testing::Test, rig::TestEngine {
    // The record type must be declared under its file name before the first Get, since a file of
    // an undeclared kind is deleted on loading.
    Store() { SaveGame::DeclareRecord<Options>("OptionSave"); }

    std::string Main() const { return Files::Join(SaveGame::FolderPath(), "OptionSave"); }
    std::string Backup() const { return Main() + ".backup"; }
    std::string Damaged() const {
        return Files::Join(engine::Application::Settings().dataFolder.string(), SaveGame::DAMAGED_FOLDER_NAME);
    }
    /// The next launch, which loads the folder again.
    void NextLaunch() { CleanUp(); }
};

TEST_F(Store, AFreshRecordIsResetAndEachWriteKeepsThePreviousOneAsBackup) {
    Options& options = SaveGame::Get<Options>();
    EXPECT_EQ(options.level, 1);
    EXPECT_TRUE(Files::FolderExists(SaveGame::FolderPath()));
    // Creating a record makes the folder but no file; that waits for Save.
    EXPECT_FALSE(Files::Exists(Main()));
    EXPECT_EQ(&SaveGame::Get<Options>(), &options);

    options.musicOn = false;
    options.Save();
    EXPECT_EQ(Files::ReadText(Main()), R"({"m_Name":"","musicOn":false,"level":1})");
    EXPECT_EQ(Files::ReadText(Backup()), "");
    options.level = 2;
    options.Save();
    // The backup lags one write behind: the main file now holds level 2 and the backup still level
    // 1.
    EXPECT_EQ(Files::ReadText(Backup()), R"({"m_Name":"","musicOn":false,"level":1})");

    NextLaunch();
    const Options& read = SaveGame::Get<Options>();
    EXPECT_FALSE(read.musicOn);
    EXPECT_EQ(read.level, 2);
    // Loading a stored record calls Update once.
    EXPECT_EQ(read.updates, 1);
}

TEST_F(Store, ADamagedMainFileIsRebuiltFromItsBackupForLaterLaunchesToo) {
    Files::WriteText(Main(), "{not json");
    // The backup lacks musicOn, and a record with missing fields still loads.
    Files::WriteText(Backup(), R"({"level":5})");
    log.ExpectError("Unable to load save OptionSave with type OptionSave due to exception");

    EXPECT_EQ(SaveGame::Get<Options>().level, 5);
    // The main file gets the backup's text as it was, not a newly written record.
    EXPECT_EQ(Files::ReadText(Main()), R"({"level":5})");
    ASSERT_EQ(Files::FilesIn(Damaged()).size(), 1u);
    // The damaged text is moved aside unchanged, so it can still be examined.
    EXPECT_EQ(Files::ReadText(Files::FilesIn(Damaged())[0]), "{not json");
    EXPECT_TRUE(log.Has("The save OptionSave cannot be used, and is kept as " + Files::FilesIn(Damaged())[0]));

    // No further error is announced for this launch, as the main file can be read again.
    NextLaunch();
    EXPECT_EQ(SaveGame::Get<Options>().level, 5);
}

TEST_F(Store, WithBothFilesBadAFreshRecordIsHandedOut) {
    // The array is taken for enciphered text and fails as Base64. The last case parses well but is
    // refused by Beyond, as 1000000 is more than 99.
    const struct {
        const char* main;
        const char* error;
    } cases[] = {{"[1, 2]", "not Base64"},
                 {"", "due to exception"},
                 {"{\"level\": \"five\"}", "due to exception"},
                 {"{\"level\": 1000000}", "it holds more than the game has: level 1000000"}};
    for (const auto& test : cases) {
        Files::WriteText(Main(), test.main);
        // Without a backup the recovery fails too, which is why each case announces two errors.
        Files::Delete(Backup());
        log.ExpectError(test.error);
        log.ExpectError("Unable to load backup save OptionSave");
        EXPECT_EQ(SaveGame::Get<Options>().level, 1) << test.main;
        // The bad file is gone and the fresh record has not been written in its place.
        EXPECT_FALSE(Files::Exists(Main())) << test.main;
        // Makes the store forget its record, so that the next case's file is really read.
        NextLaunch();
    }
}

TEST_F(Store, ReadsNumberedAndEncipheredFilesAndDeletesUnknownKinds) {
    // The numbered file belongs to the same kind of record, and the store reads enciphered text as
    // well as plain JSON.
    Files::WriteText(Main() + "-2", SaveGame::Encrypt(R"({"level":7})"));
    Files::WriteText(Files::Join(SaveGame::FolderPath(), "Gone"), "{}");
    Files::WriteText(Files::Join(SaveGame::FolderPath(), "Gone.backup"), "{}");

    EXPECT_EQ(SaveGame::Get<Options>().level, 7);
    // The file's record is the one handed out; Get adds no fresh one beside it.
    EXPECT_EQ(SaveGame::GetAllSaveOfType<Options>().size(), 1u);
    EXPECT_FALSE(Files::Exists(Files::Join(SaveGame::FolderPath(), "Gone")));
    // Only the file of the undeclared kind is deleted, and its backup stays.
    EXPECT_TRUE(Files::Exists(Files::Join(SaveGame::FolderPath(), "Gone.backup")));
    EXPECT_EQ(SaveGame::Decrypt(SaveGame::Encrypt("héllo")), "héllo");
    EXPECT_THROW(SaveGame::Decrypt("not base64!"), std::runtime_error);
}

// The enciphered form of another build: by default its own password and salt, or those of the two stored settings.
TEST_F(Store, EnciphersWithThePasswordAndSaltOfItsSettings) {
    const struct {
        std::string password, salt, enciphered;
    } cases[] = {
        {"", "", "LqU7x72xhqJvnvkDjOK4PQ=="},
        {"Z9yX8wV7uT6sR5qP4oN3mL2kJ1iH0gFe", "A1b2C3d4E5f6G7h8", "cZOIW1TQpD5kYfiFdYZimA=="},
    };
    for (const auto& [password, salt, enciphered] : cases) {
        // Both settings are set before each call and take effect at once, so the cipher cannot
        // hold on to the values of the first case.
        engine::StoredSettings::SetString("SaveCipherPassword", password);
        engine::StoredSettings::SetString("SaveCipherSalt", salt);
        // Comparing with fixed text catches a change to the cipher that would still read its own
        // output but no longer older files.
        EXPECT_EQ(SaveGame::Encrypt(R"({"level":7})"), enciphered) << password;
        EXPECT_EQ(SaveGame::Decrypt(enciphered), R"({"level":7})") << password;
    }
}

TEST_F(Store, RecordsByName) {
    Options& first = SaveGame::GetByName<Options>("first");
    EXPECT_EQ(first.m_Name, "first");
    EXPECT_EQ(&SaveGame::GetByName<Options>("first"), &first);
    EXPECT_NE(&SaveGame::GetByName<Options>("second"), &first);
    // Get without a name returns the record made first, although two now exist.
    EXPECT_EQ(&SaveGame::Get<Options>(), &first);
}

// The host names the data folder, as long as the file system lets it be, and a saved file's name may be long: what the
// clean-up of the saves says of each file and its backup quotes the beginning.
TEST(QuickDeleteSaves, WhatItSaysOfALongPathQuotesItsBeginning) {
    // Declared before the engine, so it is destroyed after it and the data folder outlasts the
    // engine's use of it.
    rig::TempFolder root;
    std::string folder = root.Deep(3'500, 'd');
    rig::TestEngine test({}, {.dataFolder = folder});
    const std::string name(200, 'n'), backup = folder + "/savegame/backup/" + name;
    Files::WriteText(folder + "/savegame/" + name, "{}");
    Files::WriteText(backup, "{}");

    SaveGameTools::QuickDeleteSaves();
    EXPECT_FALSE(Files::Exists(backup));
    // Matches whole log entries: the first 100 characters of the path and the ellipsis, exactly
    // once.
    EXPECT_EQ(std::ranges::count(test.log.entries, backup.substr(0, 100) + "…", &engine::LogEntry::text), 1);
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

// What the store says of a damaged save in a long data folder quotes the beginning of each path: of the backup that
// it lacks and of where it keeps the save, and, in a later launch, of a save folder that it cannot open.
TEST(SaveMessages, InALongDataFolderQuoteTheBeginningOfEachPath) {
    rig::TempFolder root;
    std::string folder = root.Deep(3'500, 'd');
    rig::TestEngine test({}, {.dataFolder = folder});
    SaveGame::DeclareRecord<Options>("OptionSave");
    const std::string quoted = folder.substr(0, 100) + "…";
    Files::WriteText(Files::Join(SaveGame::FolderPath(), "OptionSave"), "{not json");
    test.log.AllowError("Unable to load ");
    EXPECT_EQ(SaveGame::Get<Options>().level, 1);
    EXPECT_TRUE(test.log.Has("There is no backup " + quoted));
    EXPECT_TRUE(test.log.Has("The save OptionSave cannot be used, and is kept as " + quoted));

    // Ends the first launch, so that the next Get has to open the save folder again.
    test.CleanUp();
    Files::Delete(SaveGame::FolderPath());
    // A file in the folder's place makes creating the folder fail.
    Files::WriteText(SaveGame::FolderPath(), "");  // Where the folder should be.
    test.log.ExpectError("Unable to open the save folder " + quoted + ": Cannot make the folder " + quoted);
    // Even without a usable folder the caller gets a reset record.
    EXPECT_EQ(SaveGame::Get<Options>().level, 1);
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

TEST(SerializableDictionary, StoresItsMapAsTwoListsAndChecksThemWhenRead) {
    DictionaryOfStringAndInt scores;
    scores["b"] = 2;
    // Added after "b" but written first, as the stored lists follow key order.
    scores["a"] = 1;
    // Fills the two lists from the map; it has to run before the JSON is made.
    scores.OnBeforeSerialize();
    EXPECT_EQ(engine::ToJson(scores).Dump(), R"({"keys":["a","b"],"values":[1,2]})");

    // Reading fills the lists without comparing them. The mismatch comes out when
    // OnAfterDeserialize pairs them up.
    DictionaryOfStringAndInt read =
        engine::FromJson<DictionaryOfStringAndInt>(engine::Json::Parse(R"({"keys":["x","y","z"],"values":[1,2]})"));
    EXPECT_THAT([&] { read.OnAfterDeserialize(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("there are 3 keys and 2 values")));
}

}  // namespace
}  // namespace VYK
