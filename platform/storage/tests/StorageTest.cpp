/*
 * Checks the storage layer against real files, real processes and published cipher values, from
 * single file operations up to settings and saves. The plain tests call Files and the encoding
 * functions directly, in temporary folders where they need the disk. Tests on the Storage fixture
 * run an engine, and restart it to tell what reached the disk from what was only in memory.
 * Helpers fork children that are killed or left asleep, since a draft is judged by the process
 * that wrote it. To damage a save, a test writes bytes through Files, beneath the SaveFile calls
 * it then checks.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>

#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/FullDisk.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

// The default of 7 tells a field that was absent from the file from one that was read as zero.
struct Progress {
    static void Describe(Type<Progress>& type) { type.Field("best", &Progress::best).Field("toys", &Progress::toys); }

    std::int64_t best = 7;
    std::vector<std::string> toys;
};

// Shares a field name with Progress, so its save is well formed and still has to be refused when
// read as Progress.
struct Diary {
    static void Describe(Type<Diary>& type) { type.Field("best", &Diary::best); }

    int best = 0;
};

struct Storage : testing::Test, rig::TestEngine {};

TEST(Files, TellsNamesThatLeaveTheirFolder) {
    for (const char* name : {"a", "a/b.c", "..a", "a b"}) EXPECT_TRUE(Files::StaysInside(name)) << name;
    // A part that is ".." is refused even where the path would end up inside, as in "a/../b";
    // "..a" above is an ordinary name.
    for (const char* name : {"", "/a", "..", "a/../b", "a/.", "a//b", "a/", "a\\b", "a\n"}) {
        EXPECT_FALSE(Files::StaysInside(name)) << name;
    }
}

TEST(Files, AMoveReplacesItsTargetOrLeavesBothAsTheyWere) {
    const rig::TempFolder folder;
    const std::string from = Files::Join(folder.path(), "a.png"), to = Files::Join(folder.path(), "b/c.png");
    Files::WriteText(from, "new");
    // Folder b is not there yet, so this write has to make it.
    Files::WriteText(to, "old");
    Files::Move(from, to);
    EXPECT_FALSE(Files::Exists(from));
    EXPECT_EQ(Files::ReadText(to), "new");

    // The source went with the first move, so this one must fail without touching the target.
    EXPECT_THROW(Files::Move(from, to), FileError);
    EXPECT_EQ(Files::ReadText(to), "new");
}

TEST(Files, TellsWhenAFileWasMadeAndNotWhenItWasLastWritten) {
    const rig::TempFolder folder;
    const std::string older = folder / "older", newer = folder / "newer";
    Files::WriteText(older, "a");
    // File times advance in steps. Two writes within one step would get equal times and fail the
    // strict comparison.
    folder.WaitUntilFileTimesMoveOn();
    Files::WriteText(newer, "b");
    EXPECT_LT(Files::CreationTime(older), Files::CreationTime(newer));
    EXPECT_EQ(Files::CreationTime(folder / "none"), 0);

    // A rewrite renames a new file into place, so the older name now holds the newest file.
    folder.WaitUntilFileTimesMoveOn();
    Files::WriteText(older, "c");
    EXPECT_GT(Files::CreationTime(older), Files::CreationTime(newer));
}

// The cache marks a bundle's last use on the file's time alone, with nothing to sync.
TEST(Files, ATouchMakesAnEmptyMarkerOrMovesTheTimeOfAFileAndKeepsWhatItHolds) {
    const rig::TempFolder folder;
    const std::string marker = folder / "marker", kept = folder / "kept";
    Files::Touch(marker);
    EXPECT_TRUE(Files::Exists(marker));
    EXPECT_EQ(Files::ReadText(marker), "");

    Files::WriteText(kept, "held");
    // The file becomes 3600 seconds old, so a touch that sets the present time clears the 3000
    // checked below with room to spare.
    std::filesystem::last_write_time(kept, std::filesystem::last_write_time(kept) - std::chrono::hours(1));
    const double before = Files::LastWriteTime(kept);
    Files::Touch(kept);
    EXPECT_GT(Files::LastWriteTime(kept), before + 3000);
    EXPECT_EQ(Files::ReadText(kept), "held");
    // Unlike a write, a touch does not make missing folders.
    EXPECT_THROW(Files::Touch(folder / "no/folder"), FileError);
}

/// A child process. A failed fork throws, since -1 given to `kill` would signal every process that this one may.
pid_t Fork() {
    const pid_t id = ::fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    return id;
}

/// Kills processes that write `file` over and over, until one dies with its draft beside the file. Each is killed
/// once its draft is seen there, however slowly it started; one that has renamed its draft by then is tried again.
void KillAWriterHalfway(const rig::TempFolder& folder, const std::string& file) {
    using Clock = std::chrono::steady_clock;
    // Eight MiB make each write last, which widens the time in which its draft can be seen.
    const Bytes big(8 << 20, 'x');
    // `file` must exist by now: a finished write then leaves the count as it was, and only a draft
    // raises it. In the test below it goes from 2 to 3.
    const std::size_t before = Files::FilesIn(folder.path()).size();
    const auto hasADraft = [&] { return Files::FilesIn(folder.path()).size() > before; };
    for (int attempt = 0; !hasADraft(); ++attempt) {
        // A failed ASSERT returns from this helper alone; the test that called it runs on.
        ASSERT_LT(attempt, 100) << "no writer was ever caught halfway";
        const pid_t writer = Fork();
        // The child never leaves this loop, so it cannot run on into the rest of the tests.
        if (writer == 0) {
            while (true) Files::WriteBytes(file, big);
        }
        // Ends at the first sight of a draft or after ten seconds. The writer is killed either
        // way, and the outer loop then looks again, as the rename may have come before the signal.
        for (const auto giveUp = Clock::now() + std::chrono::seconds(10); !hasADraft() && Clock::now() < giveUp;) {
            std::this_thread::yield();
        }
        ::kill(writer, SIGKILL);
        // Once the child is reaped its id names no process and the folder no longer changes, so
        // the next look at it is final.
        waitpid(writer, nullptr, 0);
    }
}

TEST(Files, AWriteTakesAwayWhatAKilledWriterLeftAndNothingOfALiveOne) {
    const rig::TempFolder folder;
    const std::string file = folder / "save.dat", backup = folder / "save.dat.backup";
    Files::WriteText(backup, "kept");

    std::atomic<int> failures = 0;
    const auto writeOften = [&] {
        for (int i = 0; i < 100; ++i) {
            try {
                // Both threads write the same path, 200 writes in all, so each keeps meeting
                // drafts of the other that are still in use.
                Files::WriteBytes(file, Bytes(1 << 20, static_cast<std::uint8_t>(i)));
            } catch (const FileError&) {
                // An exception that left the thread's function would end the whole program, so
                // failures are counted here and checked after the join.
                ++failures;
            }
        }
    };
    std::thread other(writeOften);
    writeOften();
    other.join();
    EXPECT_EQ(failures, 0) << "one writer took away the other's draft";

    KillAWriterHalfway(folder, file);
    Files::WriteText(file, "new");
    // The backup's name also begins with "save.dat", yet it is no draft and has to stay.
    EXPECT_THAT(Files::FilesIn(folder.path()), testing::ElementsAre(file, backup));
    EXPECT_EQ(Files::ReadText(file), "new");
}

TEST(Files, ADraftThatTakesItsFoldersAwayLeavesThoseOfAnotherDraft) {
    const rig::TempFolder folder;
    std::atomic<int> failures = 0;
    const auto writeOften = [&](char name) {
        for (int i = 0; i < 5000; ++i) {
            try {
                // The draft is a temporary, destroyed at the end of this statement without having
                // been completed. Four threads thus make and remove the same two folders while
                // others are creating files in them.
                Files::Draft(folder / "bundle/version/" + name).Append(AsBytes("x"));
            } catch (const FileError&) {
                ++failures;
            }
        }
    };
    std::vector<std::jthread> writers;
    for (const char name : {'a', 'b', 'c', 'd'}) writers.emplace_back(writeOften, name);
    // Destroying a jthread joins it, so the count is final when it is read.
    writers.clear();
    EXPECT_EQ(failures, 0);
}

/// A process that runs, doing nothing, for as long as this lasts.
class Sleeper {
public:
    // The child stays in the constructor for good. `pause` returns after a handled signal, hence
    // the loop around it.
    Sleeper() : id(Fork()) {
        if (id == 0)
            while (true) ::pause();
    }
    // A copy would signal and await the same id twice, and by the second time that id may belong
    // to another process.
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;
    ~Sleeper() {
        ::kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    const pid_t id;
};

TEST(Files, ADraftIsDeletedOnceNoProcessThatCanHaveWrittenItRuns) {
    // Starts before any draft is written, so a draft counts as older than this process only when
    // its time is set back.
    const Sleeper later;
    const pid_t gone = Fork();
    // `_exit` skips the exit handlers and buffered output that the child inherited from the test
    // program. The wait that follows frees the id.
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);

    struct Case {
        const char* what;
        pid_t writer;
        bool isOld;  ///< Last written before `later` and this process started.
        bool isAbandoned;
    };
    // A running process with the right id is not enough to keep a draft: in the second and third
    // cases it started after the draft was last written, so it cannot be the writer.
    const Case cases[] = {
        {"its writer is gone", gone, false, true},
        {"its writer's id went to a process that started later", later.id, true, true},
        {"it is of an earlier process with this one's id", ::getpid(), true, true},
        {"its writer runs", later.id, false, false},
        {"this process writes it", ::getpid(), false, false},
    };
    using Paths = std::vector<std::string>;
    // Both ways must judge alike. The first is given only the top folder and has to find the
    // drafts one level down.
    const std::pair<const char*, std::function<void(const std::string&, const Paths&)>> cleanUps[] = {
        {"the clean-up of a folder", [](const std::string& top, const Paths&) { Files::DeleteAbandonedDraftsIn(top); }},
        {"a write of each file",
         [](const std::string&, const Paths& files) {
             for (const std::string& file : files) Files::WriteText(file, "whole");
         }},
    };
    for (const auto& [cleanUp, run] : cleanUps) {
        const rig::TempFolder folder;
        Paths files, drafts;
        for (const Case& each : cases) {
            files.push_back(folder / fmt::format("{}/save.dat", drafts.size()));
            // The writer's id is part of the name: for writer 123 the first case gives
            // "0/save.dat.draft-123-Ab12Cd". Each case has a folder of its own, so no write cleans
            // up for another.
            drafts.push_back(fmt::format("{}.draft-{}-Ab12Cd", files.back(), each.writer));
            Files::WriteText(drafts.back(), "half");
            namespace fs = std::filesystem;
            // An hour back is before the start of both processes as long as this test program has
            // run for less than that.
            if (each.isOld)
                fs::last_write_time(drafts.back(), fs::last_write_time(drafts.back()) - std::chrono::hours(1));
        }
        run(folder.path(), files);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(Files::Exists(drafts[i]), !cases[i].isAbandoned) << cases[i].what << ", after " << cleanUp;
        }
    }
}

TEST(Encoding, MatchesThePublishedExamples) {
    EXPECT_EQ(Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // One, two and three bytes cover the three endings: two padding signs, one, and none.
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
    // Three characters are no whole group of four, and "!" is not in the alphabet. Both give an
    // empty result instead of an exception.
    EXPECT_FALSE(FromBase64("Zg="));
    EXPECT_FALSE(FromBase64("Z!=="));
}

std::string Hex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// Takes two digits per byte, so "60" becomes 96. The text needs an even length, as a last digit on
// its own would become a byte too.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

TEST(Encoding, DerivesKeysAsPublished) {
    const struct {
        int iterations;
        const char* key;
    } cases[] = {{1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
                 {2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
                 {4096, "4b007901b765489abead49d926f721d065a429c1"}};
    for (auto [iterations, key] : cases) {
        // Twenty bytes are one SHA-1 result, shown as 40 digits.
        EXPECT_EQ(Hex(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), iterations, 20)), key) << iterations;
    }
    EXPECT_THROW(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 0, 20), std::invalid_argument);
}

TEST(Encoding, EnciphersAsPublishedAndRefusesWhatItCannotDecipher) {
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes vector = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes cipher = EncryptAes256Cbc(FromHex("6bc1bee22e409f96e93d7e117393172a"), key, vector);
    ASSERT_EQ(cipher.size(), 32) << "a whole block of padding follows a whole block";
    EXPECT_EQ(Hex(ByteView(cipher).first(16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");

    // These are 0, 16 and 32 bytes long. Each gains a whole block of padding, which makes 16, 32
    // and 48.
    for (const std::string_view plain : {"", "{\"musicOn\":true}", "a text of exactly 32 characters."}) {
        const Bytes sealed = EncryptAes256Cbc(AsBytes(plain), key, vector);
        EXPECT_EQ(sealed.size() % 16, 0);
        EXPECT_EQ(DecryptAes256Cbc(sealed, key, vector), ToBytes(plain)) << plain;
    }
    // One changed key bit garbles the deciphered padding, and that is how the wrong key is
    // noticed. Another key could pass this check by chance, but with fixed inputs the outcome is
    // the same on every run.
    Bytes otherKey = key;
    otherKey[0] ^= 1;
    EXPECT_FALSE(DecryptAes256Cbc(cipher, otherKey, vector).has_value());
    // Twenty bytes are not whole blocks, and even an empty text enciphers to one block, so neither
    // this nor an empty cipher can be genuine.
    EXPECT_FALSE(DecryptAes256Cbc(ByteView(cipher).first(20), key, vector).has_value());
    EXPECT_FALSE(DecryptAes256Cbc({}, key, vector).has_value());
    // A key or vector of the wrong size is the caller's mistake and throws, while bad cipher data
    // gives an empty result.
    EXPECT_THROW(EncryptAes256Cbc(cipher, ByteView(key).first(16), vector), std::invalid_argument);
    EXPECT_THROW(DecryptAes256Cbc(cipher, key, ByteView(vector).first(8)), std::invalid_argument);
}

TEST_F(Storage, SettingsOutlastARestartAndKeepTheirKinds) {
    StoredSettings::SetInt("score", -3);
    StoredSettings::SetFloat("volume", 0.1f);
    // A whole number must still come back as a float; the read as an int below gets the fallback
    // 9, not 2.
    StoredSettings::SetFloat("whole", 2);
    StoredSettings::SetString("name", "Zoë \"Z\"");
    StoredSettings::SetInt("gone", 1);
    StoredSettings::Delete("gone");
    Restart();

    EXPECT_EQ(StoredSettings::GetInt("score"), -3);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.1f);
    EXPECT_EQ(StoredSettings::GetFloat("whole"), 2);
    EXPECT_EQ(StoredSettings::GetInt("whole", 9), 9);
    EXPECT_EQ(StoredSettings::GetString("name"), "Zoë \"Z\"");
    EXPECT_FALSE(StoredSettings::Has("gone"));
}

TEST_F(Storage, SettingsAreWrittenByThemselvesAndOnlyWhenChanged) {
    StoredSettings::SetInt("score", 1);
    // Just over the second within which changes are written without a call to Flush.
    RunFor(1.1f);
    ASSERT_TRUE(SaveFile::Exists("settings.json"));

    // With the file gone, any write would bring it back. Setting the value it already has is no
    // change, so Flush must write nothing.
    SaveFile::Delete("settings.json");
    StoredSettings::SetInt("score", 1);
    StoredSettings::Flush();
    EXPECT_FALSE(SaveFile::Exists("settings.json"));
}

TEST_F(Storage, DamagedSettingsAreSetAside) {
    // Both closing braces are missing, so nothing can be read. The fresh settings must not
    // overwrite these bytes.
    Files::WriteText(SaveFile::PathOf("settings.json"), R"({"ints": {"score": 4)");
    EXPECT_FALSE(StoredSettings::Has("score"));
    StoredSettings::SetInt("score", 1);
    StoredSettings::Flush();
    EXPECT_EQ(Files::ReadText(SaveFile::PathOf("settings.json.damaged")), R"({"ints": {"score": 4)");
}

TEST_F(Storage, AValueThatCannotBeUsedIsSetAsideWhereItWas) {
    // The first value takes "progress.damaged", so the second goes to "progress.damaged2".
    for (const char* unreadable : {"{oops", "[1"}) {
        StoredSettings::SetString("progress", unreadable);
        StoredSettings::SetAside("progress", "no reason");
    }
    EXPECT_EQ(StoredSettings::SetAside("nothing", "no reason"), "");
    StoredSettings::SetString("progress", "{}");
    Restart();
    EXPECT_EQ(StoredSettings::GetString("progress.damaged"), "{oops");
    EXPECT_EQ(StoredSettings::GetString("progress.damaged2"), "[1");
    EXPECT_EQ(StoredSettings::GetString("progress"), "{}");

    SaveFile::WriteJson("save.json", Progress{.best = 3});
    // A save keeps its contents when set aside and can be read under its new name.
    EXPECT_EQ(SaveFile::SetAside("save.json", "its version is 3"), SaveFile::PathOf("save.json.damaged"));
    EXPECT_EQ(SaveFile::ReadJson<Progress>("save.json.damaged").record->best, 3);
}

// A name may come from content or a save, and be of any length: what is said of it quotes its beginning.
TEST_F(Storage, WhatIsSaidOfALongNameQuotesItsBeginning) {
    const std::string name(900'000, 'n');
    const struct {
        const char* path;
        std::function<void()> act;
    } cases[] = {
        {"a setting set aside",
         [&] {
             StoredSettings::SetString(name, "{oops");
             StoredSettings::SetAside(name, "no reason");
         }},
        {"a save that leaves the data folder", [&] { SaveFile::PathOf("../" + name); }},
        {"a file that cannot be read", [&] { Files::ReadText(SaveFile::PathOf(name)); }},
        {"a save set aside",
         [&] {
             const std::string kept(200, 's');  // As long as a file's name may be.
             SaveFile::WriteJson(kept, Progress{.best = 3});
             SaveFile::SetAside(kept, "no reason");
         }},
    };
    for (const auto& [path, act] : cases) {
        // Only entries logged from here on count for this case.
        const std::size_t before = log.entries.size();
        std::string failure;
        try {
            act();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // A case that neither logs nor throws would pass the length checks without testing
        // anything.
        EXPECT_TRUE(log.entries.size() > before || !failure.empty()) << path << " says nothing";
        EXPECT_LT(failure.size(), 400u) << path << ": " << failure.substr(0, 400);
        EXPECT_EQ(log.LineOfAtLeast(400, before), "") << path;
    }
}

TEST_F(Storage, AFullDiskLosesNothing) {
    SaveFile::WriteJson("save.json", Progress{.best = 1});
    StoredSettings::SetInt("score", 2);
    log.ExpectError("save.json");
    log.ExpectError("settings.json");
    {
        // The disk is full only while this object lives; the end of the block gives the room back.
        const rig::FullDisk full;
        EXPECT_FALSE(SaveFile::WriteJson("save.json", Progress{.best = 2}));
        EXPECT_FALSE(StoredSettings::Flush());
    }
    // Neither a draft nor a settings file is left, so until now the score exists only in memory.
    // It survives the restart because the failed flush kept it.
    EXPECT_THAT(Files::FilesIn(folder / "data"), testing::ElementsAre(SaveFile::PathOf("save.json")));
    Restart();
    EXPECT_EQ(SaveFile::ReadJson<Progress>("save.json").record->best, 1);
    EXPECT_EQ(StoredSettings::GetInt("score"), 2);
}

TEST_F(Storage, RecordsComeBackAsTheyWereWritten) {
    EXPECT_EQ(SaveFile::ReadBinary<Progress>("save.dat").state, SaveState::Missing);
    // The value needs more than 32 bits, so any narrowing would show.
    SaveFile::WriteBinary("orchard/save.dat", Progress{.best = 1LL << 60, .toys = {"kite"}});
    const Progress read = SaveFile::ReadBinary<Progress>("orchard/save.dat").record.value();
    EXPECT_EQ(read.best, 1LL << 60);
    EXPECT_THAT(read.toys, testing::ElementsAre("kite"));

    // The text opens with a UTF-8 byte order mark, which has to be skipped, and lacks "best",
    // which keeps its default.
    Files::WriteText(SaveFile::PathOf("old.json"), "\xEF\xBB\xBF{\"toys\": []}");
    EXPECT_EQ(SaveFile::ReadJson<Progress>("old.json").record->best, 7);
    EXPECT_THROW(SaveFile::ReadJson<Progress>("../old.json"), FileError);
}

TEST_F(Storage, EveryDamagedSaveIsKept) {
    const std::string path = SaveFile::PathOf("save.dat");
    SaveFile::WriteBinary("save.dat", Diary());
    const Bytes otherClass = Files::ReadBytes(path);
    SaveFile::WriteBinary("save.dat", Progress());
    Bytes flipped = Files::ReadBytes(path);
    flipped.back() ^= 1;

    // Each read moves the file away under the next free name, so the order here fixes the numbers:
    // `flipped` is third and ends in ".damaged3".
    for (const Bytes& bytes : {Bytes(), ToBytes(std::string(100, 'x')), flipped, otherClass}) {
        Files::WriteBytes(path, bytes);
        EXPECT_EQ(SaveFile::ReadBinary<Progress>("save.dat").state, SaveState::Damaged);
    }
    // A parser that calls itself for each of these 100,000 nested arrays could exhaust the stack;
    // the save must simply count as damaged.
    Files::WriteText(path, std::string(100'000, '['));
    EXPECT_EQ(SaveFile::ReadJson<Progress>("save.dat").state, SaveState::Damaged);

    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::FilesIn(folder / "data").size(), 5u);
    EXPECT_EQ(Files::ReadBytes(path + ".damaged3"), flipped);
}

}  // namespace
}  // namespace engine
