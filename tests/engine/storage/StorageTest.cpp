/*
 * Checks that files and preferences survive failed writes, full disks, damaged contents and dead
 * processes. The file tests replace a file through WriteFileAtomically and read back what is left
 * under its name. The preference tests put a file in the data folder before the store is first
 * used, or quit and start again through Relaunch, because the store reads its file on first use
 * and writes it on pausing and quitting.
 */
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIo.h"
#include "engine/storage/Preferences.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class StorageTest : public testing_support::EngineTest {
protected:
    // The fault is switched off before the base class shuts down, so that a test that set one
    // cannot spoil writes made there or in the next test.
    void TearDown() override {
        faults::InjectWriteFault(faults::WriteFault::None);
        EngineTest::TearDown();
    }
    std::string Read(const std::filesystem::path& path) {
        // Files over 1 MiB and files that cannot be read give the fallback text, so a comparison
        // fails with a readable message instead of a thrown exception.
        return ReadFileBounded(path, 1 << 20).bytes.value_or("(no file)");
    }
};

TEST_F(StorageTest, AtomicWriteReplacesAndFailuresLeaveTheOldFileWhole) {
    const auto path = dataDir() / "save.bin";
    ASSERT_TRUE(WriteFileAtomically(path, "old contents"));
    ASSERT_TRUE(WriteFileAtomically(path, "new contents"));
    EXPECT_EQ(Read(path), "new contents");

    // The fault set at the top of each round is in force for the write that follows. Whichever way
    // the write fails, the name must still lead to the complete old contents.
    for (auto fault : {faults::WriteFault::BeforeRename, faults::WriteFault::ShortWrite}) {
        faults::InjectWriteFault(fault);
        IoResult result = WriteFileAtomically(path, "replacement that never lands");
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(Read(path), "new contents");
    }
}

TEST_F(StorageTest, FullDiskLeavesTheOldFile) {
    const std::filesystem::path mountPoint = dataDir() / "tiny";
    std::filesystem::create_directories(mountPoint);
    // Mounting needs rights that an ordinary user lacks, and then the test is skipped. After the
    // mount every check is an EXPECT, so a failure still lets the function reach the unmount at
    // its end.
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a tmpfs";
    const auto path = mountPoint / "save.bin";
    EXPECT_TRUE(WriteFileAtomically(path, std::string(20000, 'a')));
    // The disk holds 65536 bytes: the first file of 20000 fits, and 200000 cannot fit even on an
    // empty one.
    IoResult result = WriteFileAtomically(path, std::string(200000, 'b'));
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("No space"), std::string::npos) << result.error;
    EXPECT_EQ(Read(path), std::string(20000, 'a'));
    // Exactly one entry may remain, the old file. A half-written temporary would also keep the
    // little space there is occupied.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mountPoint), {}), 1) << "temporary left behind";
    ::umount(mountPoint.c_str());
}

TEST_F(StorageTest, BoundedReadRefusesLargeFilesAndReportsMissingOnes) {
    const auto path = dataDir() / "big.bin";
    ASSERT_TRUE(WriteFileAtomically(path, std::string(5000, 'x')));
    EXPECT_FALSE(ReadFileBounded(path, 4999).bytes);
    // The limit is inclusive: 5000 bytes pass a limit of 5000 and are refused at 4999.
    EXPECT_EQ(ReadFileBounded(path, 5000).bytes->size(), 5000u);
    ReadResult missing = ReadFileBounded(dataDir() / "nothing", 10);
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.bytes);
}

TEST_F(StorageTest, DataFolderFollowsOptionsAndXdgAndRefusesUnwritableFolders) {
    EXPECT_EQ(DataFolder(), dataDir());
    ::setenv("XDG_DATA_HOME", "/xdg/home", 1);
    // The variable is read at the time of the call, and the program's own folder name is added
    // below it.
    EXPECT_EQ(DefaultDataFolder(), std::filesystem::path("/xdg/home/hopyard"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PrepareDataFolder(dataDir() / "a" / "b"), "");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "a" / "b"));
    std::ofstream(dataDir() / "plain") << "a file, not a folder";
    // The path runs through a plain file, so the folder cannot be made whatever rights the process
    // has. A test built on permissions would behave differently for root.
    const std::string error = PrepareDataFolder(dataDir() / "plain" / "inside");
    EXPECT_NE(error.find("plain"), std::string::npos) << error;
}

TEST_F(StorageTest, PreferencesRoundTripThroughQuitAndKeepTheirKinds) {
    {
        // The inner block ends this reference before Relaunch, since the store it points to goes
        // away with the old application.
        auto& prefs = AppStore<Preferences>();
        prefs.SetInt("coins", 12);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("name", "Hop");
    }
    // Save was not called, so the values can only return if quitting wrote them.
    Relaunch();
    auto& prefs = AppStore<Preferences>();
    EXPECT_EQ(prefs.GetInt("coins"), 12);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("name"), "Hop");
    EXPECT_TRUE(prefs.HasKey("name"));
    EXPECT_FALSE(prefs.HasKey("missing"));
    // Entries keep the kind they were stored with. Asking for another kind gives the caller's
    // fallback, just as a missing key does, and never a converted number.
    EXPECT_EQ(prefs.GetFloat("coins", -1.0f), -1.0f) << "an int is not read as a float";
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    prefs.SetString("name", "Hopper");
    app().SetPaused(true);  // pausing saves too
    EXPECT_NE(Read(prefs.path()).find("Hopper"), std::string::npos);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndReadAsEmptyWithAWarningNamingTheFile) {
    const std::string damaged = "{\"values\": {\"coins\": ";
    std::ofstream(dataDir() / "preferences.json") << damaged;
    std::vector<std::string> warnings;
    // The sink has to be in place before the store is first used, because that is when the file is
    // read and the warning given. It is removed right after, as it holds a reference to a local
    // list.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    auto& prefs = AppStore<Preferences>();
    Log::RemoveSink(sink);
    EXPECT_FALSE(prefs.HasKey("coins"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("preferences.json"), std::string::npos) << warnings[0];
    EXPECT_EQ(Read(dataDir() / "preferences.json.damaged"), damaged);  // kept beside, as it was
    // The damaged file was moved aside, so the store must be able to write a new one under the
    // ordinary name.
    prefs.SetInt("coins", 3);
    EXPECT_TRUE(prefs.Save());
    EXPECT_NE(Read(prefs.path()).find("coins"), std::string::npos);
}

TEST_F(StorageTest, OneBadPreferenceEntryKeepsEveryOtherAndIsNamed) {
    // Four entries are good and four are bad: a text where an int belongs, a bare number without a
    // kind, a number above the 32-bit limit of 2147483647, and an empty object.
    const std::string file = R"({"version": 1, "values": {
        "RemoveAds": {"int": 1},
        "wrongKind": {"int": "yes"},
        "pref_session": {"int": 4},
        "noKind": 7,
        "tooBig": {"int": 5000000000},
        "volume": {"float": 0.5},
        "emptyEntry": {},
        "name": {"string": "Hop"}}})";
    std::ofstream(dataDir() / "preferences.json") << file;
    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    auto& prefs = AppStore<Preferences>();
    Log::RemoveSink(sink);
    EXPECT_EQ(prefs.GetInt("RemoveAds"), 1);
    EXPECT_EQ(prefs.GetInt("pref_session"), 4);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.5f);
    EXPECT_EQ(prefs.GetString("name"), "Hop");
    for (const char* bad : {"wrongKind", "noKind", "tooBig", "emptyEntry"}) {
        EXPECT_FALSE(prefs.HasKey(bad)) << bad;
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [&](const std::string& line) { return line.find(bad) != std::string::npos; }))
            << bad << " is not named";
    }
    // A copy is kept, and the file stays in place until it is rewritten: a crash now loses nothing.
    EXPECT_EQ(Read(dataDir() / "preferences.json.damaged"), file);
    EXPECT_EQ(Read(dataDir() / "preferences.json"), file);
    // The good entries reach the file again without waiting for some other change.
    Relaunch();
    EXPECT_EQ(AppStore<Preferences>().GetInt("RemoveAds"), 1);
    // The bad entry is gone after the restart, which shows that the file was written again from
    // the entries that could be read.
    EXPECT_EQ(Read(dataDir() / "preferences.json").find("wrongKind"), std::string::npos);
}

TEST_F(StorageTest, AnAtomicWriteRemovesTemporariesThatDeadProcessesLeft) {
    // A process that crashed mid-write leaves its temporary, named by its id.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    // The child leaves through _exit, so it does not run the exit handlers or flush the buffers it
    // inherited from the test. The wait that follows matters too, because a finished child still
    // occupies its process id until its parent has collected it.
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const auto folder = dataDir() / "LFramework";
    std::filesystem::create_directories(folder);
    // The leftover belongs to another target than the file written below, so the clean-up has to
    // look at the whole folder.
    const auto stale = folder / ("Game.DataIap.tmp" + std::to_string(dead));
    // The parent of the test process is certainly another process and still running, so its
    // temporary must be left alone.
    const auto live = folder / ("Game.DataIap.tmp" + std::to_string(::getppid()));  // still writing
    // This name contains .tmp but no process id after it, so a loose match on the suffix would
    // delete a file that is not a temporary.
    const auto unrelated = folder / "notes.tmpfile";
    for (const auto& path : {stale, live, unrelated}) std::ofstream(path) << "half";
    ASSERT_TRUE(WriteFileAtomically(folder / "Game.DataMaster", "whole"));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(unrelated));
    EXPECT_EQ(Read(folder / "Game.DataMaster"), "whole");
}

}  // namespace
