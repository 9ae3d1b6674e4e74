/*
 * Checks how data blocks are loaded, saved, forgotten and protected against bad files and failed
 * writes. A test touches a block through instance(), causes a save by pausing, quitting or calling
 * Save, then looks at the file itself, reads it into a separate object with ReadBack, or starts a
 * new launch with Relaunch. The fixture collects warnings from the engine log, since load and save
 * failures are reported there. Several tests plant files before the first instance() call, because
 * that call is what loads them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileIo.h"
#include "framework/data/LDataBlock.h"
#include "support/EngineFixture.h"

using namespace LFramework;

namespace SaveTest {

// A nested record needs no base class: a Fields template naming its members is enough for it to be
// stored inside a block.
struct Pose {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1, 0, 0, 0};
    template <class V>
    void Fields(V& field) {
        field("position", position);
        field("rotation", rotation);
    }
};

/// A block with every kind of field the game's blocks hold.
struct DataSample final : LDataBlock<DataSample> {
    // The defaults matter to the tests: 5 coins and the Starter skin are how they recognise a
    // block that took nothing from a file.
    LValue<int> coins{5};
    LValue<float> volume{0.5f};
    LValue<bool> vibration{true};
    std::string skin = "Starter";
    std::map<std::string, int> levels;
    std::vector<std::string> unlocked;
    Pose pose;
    int initRuns = 0;  // not saved: the work of one launch

    // The same list serves loading and saving. The names are the keys in the file, so renaming one
    // would orphan the stored value, and a member left out, such as initRuns, is not saved.
    template <class V>
    void Fields(V& field) {
        field("coins", coins);
        field("volume", volume);
        field("vibration", vibration);
        field("skin", skin);
        field("levels", levels);
        field("unlocked", unlocked);
        field("pose", pose);
    }

protected:
    // Counts how often the block is initialised; the tests expect one run per created block,
    // however often instance() is called.
    void Init() override {
        LDataBlock::Init();
        ++initRuns;
    }
};

/// The same block as an older version wrote it, before `skin` and `pose` existed.
struct DataSampleV1 {
    // These defaults differ from those of DataSample, so a value that was not really loaded would
    // show.
    LValue<int> coins{0};
    LValue<float> volume{0.0f};
    template <class V>
    void Fields(V& field) {
        field("coins", coins);
        field("volume", volume);
    }
};

// A second block, used to show that one block's saves and loads leave the other's file alone.
struct DataOther final : LDataBlock<DataOther> {
    int value = 1;
    template <class V>
    void Fields(V& field) {
        field("value", value);
    }
};

}  // namespace SaveTest

namespace {

using SaveTest::DataOther;
using SaveTest::DataSample;

// Uses the library's own encoder, so planted files have the format of real saves and differ only
// where a test makes them differ.
std::string Cbor(const nlohmann::json& document) { return LDataHelper::Encode(document); }

class SaveBlockTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) _warnings.emplace_back(line);
        });
    }
    // The sink captures this fixture, so it goes before the members do. The write fault is cleared
    // here as well, so that a test which stops early cannot pass it on to the next one.
    void TearDown() override {
        engine::Log::RemoveSink(_sink);
        engine::faults::InjectWriteFault(engine::faults::WriteFault::None);
        EngineTest::TearDown();
    }

    // The file is named after the block's type, with a dot in place of the namespace separator and
    // no extension.
    std::filesystem::path SamplePath() const { return dataDir() / "LFramework" / "SaveTest.DataSample"; }
    // The folder may not exist before the first save, so it is made here. The temporary stream
    // closes at the end of its statement, so the bytes are on file before a block is loaded.
    void WriteRaw(const std::string& bytes) {
        std::filesystem::create_directories(SamplePath().parent_path());
        std::ofstream(SamplePath(), std::ios::binary) << bytes;
    }
    std::string ReadRaw() const { return ReadRaw(SamplePath()); }
    // Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an
    // empty string.
    static std::string ReadRaw(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Matches the text anywhere in a captured warning, not just at its start.
    bool Warned(std::string_view prefix) const {
        for (const auto& line : _warnings)
            if (line.find(prefix) != std::string::npos) return true;
        return false;
    }
    /// What a later launch reads from the sample's file, without touching this launch's block.
    std::unique_ptr<DataSample> ReadBack(LoadStatus* status = nullptr) {
        // A failed load gives null, which is why callers assert the pointer before using it; the
        // status tells the reason.
        return LDataHelper::LoadFromDevice<DataSample>("SaveTest.DataSample", status);
    }

    std::vector<std::string> _warnings;
    int _sink = 0;
};

TEST_F(SaveBlockTest, FirstUseGivesDefaultsAndWritesNothingUntilPause) {
    DataSample& block = DataSample::instance();
    EXPECT_EQ(block.coins.value(), 5);
    EXPECT_EQ(block.skin, "Starter");
    EXPECT_EQ(block.initRuns, 1);
    // A second call returns the same object and does not run Init again.
    EXPECT_EQ(&DataSample::instance(), &block);
    EXPECT_EQ(block.initRuns, 1);
    EXPECT_FALSE(std::filesystem::exists(SamplePath()));
    app().SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(SamplePath()));
    // This block was never touched, so the pause has nothing to write for it.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "LFramework" / "SaveTest.DataOther"));
}

TEST_F(SaveBlockTest, EveryFieldKindSurvivesQuitAndRelaunch) {
    {
        // The reference is confined to this scope because the relaunch ends the block it points
        // to; a new one must be fetched afterwards.
        DataSample& block = DataSample::instance();
        block.coins.SetValue(42);
        block.volume.SetValue(0.25f);
        block.vibration.SetValue(false);
        block.skin = "Frog";
        block.levels = {{"race", 3}, {"lava", -1}};
        block.unlocked = {"Frog", "Duck"};
        block.pose = {{1, 2, 3}, engine::Euler(0, 90, 0)};
    }
    Relaunch();
    DataSample& block = DataSample::instance();
    EXPECT_EQ(block.coins.value(), 42);
    EXPECT_FLOAT_EQ(block.volume.value(), 0.25f);
    EXPECT_FALSE(block.vibration.value());
    EXPECT_EQ(block.skin, "Frog");
    EXPECT_EQ(block.levels, (std::map<std::string, int>{{"race", 3}, {"lava", -1}}));
    EXPECT_EQ(block.unlocked, (std::vector<std::string>{"Frog", "Duck"}));
    EXPECT_EQ(block.pose.position, engine::Vector3(1, 2, 3));
    // Compares the rotations by the angle between them, which allows for rounding in single
    // components.
    EXPECT_NEAR(engine::Angle(block.pose.rotation, engine::Euler(0, 90, 0)), 0.0f, 1e-3f);
    // The count is 1 and not 2 because the relaunch made a new block and the counter is not
    // stored.
    EXPECT_EQ(block.initRuns, 1);
}

TEST_F(SaveBlockTest, OlderFileLoadsStoredFieldsAndDefaultsTheMissingOnes) {
    SaveTest::DataSampleV1 old;
    old.coins.SetValue(9);
    old.volume.SetValue(0.75f);
    // Writes the old layout under the current block's name, so the instance() call below finds a
    // file with just coins and volume.
    ASSERT_TRUE(LDataHelper::SaveToDevice(old, "SaveTest.DataSample"));
    DataSample& block = DataSample::instance();
    EXPECT_EQ(block.coins.value(), 9);
    EXPECT_FLOAT_EQ(block.volume.value(), 0.75f);
    EXPECT_EQ(block.skin, "Starter");
    EXPECT_TRUE(block.vibration.value());
}

TEST_F(SaveBlockTest, ARecordLoadsFromAShippedAsset) {
    const TextAsset good("start", Cbor({{"coins", 30}}));
    EXPECT_EQ(LDataHelper::Load<DataSample>(good)->coins.value(), 30);
    const TextAsset bad("start", "\xff");
    LoadStatus status{};
    EXPECT_EQ(LDataHelper::Load<DataSample>(bad, &status), nullptr);
    EXPECT_EQ(status, LoadStatus::Damaged);
}

TEST_F(SaveBlockTest, ProjectFilesAreTheGamesOwnNotThePlayersSaves) {
    // A free-standing block can be saved under a chosen name without going through instance().
    DataSample sample;
    sample.coins.SetValue(12);
    ASSERT_TRUE(LDataHelper::SaveToDevice(sample, "Probe"));
    // The player's folder is not the game's: a save never shows through as shipped data.
    EXPECT_EQ(LDataHelper::LoadFromProject<DataSample>("LFramework/Probe"), nullptr);
    EXPECT_EQ(LDataHelper::LoadFromDevice<DataSample>("Probe")->coins.value(), 12);
}

TEST_F(SaveBlockTest, DamagedFilesGiveAFreshBlockThatTheNextPauseReplaces) {
    // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
    std::mt19937 noise(3);
    std::string random(4096, '\0');
    for (char& c : random) c = static_cast<char>(noise());
    // Holds values unlike the defaults, so the cases cut from it or added to it reveal any value
    // that slips through.
    std::string valid = Cbor({{"coins", 77}, {"skin", "Cat"}});
    // The cases cover broken encoding, well-formed data of the wrong type or range, and excessive
    // size. For the range case, 1 << 40 is about 1.1 * 10^12, far above the 2147483647 that a
    // 32-bit int can hold.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"cut short", valid.substr(0, valid.size() - 3)},
        {"random bytes", random},
        {"nested a million deep", std::string(1'000'000, '\x81') + '\x00'},
        {"int field holds a string", Cbor({{"coins", "lots"}})},
        {"int field holds a float", Cbor({{"coins", 1.5}})},
        {"int field out of range", Cbor({{"coins", 1LL << 40}})},
        {"map field holds an array", Cbor({{"levels", {1, 2}}})},
        {"vector of the wrong length", Cbor({{"pose", {{"position", {1, 2}}}}})},
        {"not a map at all", Cbor({1, 2, 3})},
        {"trailing bytes", valid + "x"},
        {"larger than any save", std::string(LDataHelper::kMaxFileBytes + 1, '\xa0')},
        // Found by fuzzing: a map that claims 2^62 entries made the reader throw out of the load.
        {"a map of impossible size", std::string("\xbb\x46\x46\x46\x46\xff\x3f\x26\xa4", 9)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Must come before WriteRaw: quitting saves the loaded block, which would replace the
        // planted bytes. It also drops the previous case's block, so instance() has to load again.
        Relaunch();
        // Without this, a warning from an earlier case could satisfy the checks below.
        _warnings.clear();
        WriteRaw(bytes);
        DataSample& block = DataSample::instance();
        // A damaged file is rejected as a whole. With trailing bytes, for example, coins 77 and
        // skin Cat are readable, yet the block must hold 5 and Starter.
        EXPECT_EQ(block.coins.value(), 5);
        EXPECT_EQ(block.skin, "Starter");
        EXPECT_TRUE(Warned("Load failed: ")) << "no load failure told";
        EXPECT_TRUE(Warned("SaveTest.DataSample")) << "the file is not named";
        // The damaged file is kept beside the save, as it was, for whoever wants to look.
        std::filesystem::path aside = SamplePath();
        aside += ".damaged";
        EXPECT_EQ(ReadRaw(aside), bytes);
        // Removed so that the next case cannot be checked against this copy.
        std::filesystem::remove(aside);
        // The value 6 is neither the default nor in a planted file, so reading it back proves that
        // the pause wrote this block.
        block.coins.SetValue(6);
        app().SetPaused(true);
        LoadStatus status{};
        auto back = ReadBack(&status);
        EXPECT_EQ(status, LoadStatus::Loaded);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->coins.value(), 6);
    }
}

TEST_F(SaveBlockTest, AFileThatCannotBeReadIsNotOverwrittenThatLaunch) {
    // A folder where the file should be: it exists but reads fail, as with a permission fault.
    std::filesystem::create_directories(SamplePath() / "inside");
    // An unreadable file still gives a usable block with defaults, but unlike a damaged one it
    // must not be replaced, since its contents may be good.
    EXPECT_EQ(DataSample::instance().coins.value(), 5);
    app().SetPaused(true);
    EXPECT_TRUE(Warned("Save failed: SaveTest.DataSample was unreadable at load and is kept"));
    EXPECT_TRUE(std::filesystem::exists(SamplePath() / "inside"));
}

TEST_F(SaveBlockTest, PausingWritesEachTimeAndResumingWritesNothing) {
    DataSample::instance().coins.SetValue(1);
    app().SetPaused(true);
    // With the file removed, its presence later can only come from a new write: none on resuming,
    // one on the second pause.
    std::filesystem::remove(SamplePath());
    app().SetPaused(false);
    EXPECT_FALSE(std::filesystem::exists(SamplePath()));
    app().SetPaused(true);
    EXPECT_TRUE(std::filesystem::exists(SamplePath()));
}

TEST_F(SaveBlockTest, UntouchedBlockKeepsItsOldFile) {
    // Holds a single field. Had the block been loaded and saved, all seven fields would be written
    // and the bytes would differ.
    const std::string before = Cbor({{"coins", 12}});
    WriteRaw(before);
    DataOther::instance().value = 3;
    app().SetPaused(true);
    Relaunch();
    EXPECT_EQ(ReadRaw(), before);
}

TEST_F(SaveBlockTest, SaveOfAnUnloadedBlockCreatesAndWritesIt) {
    // Saving without a prior instance() call creates the block by the same route, Init included,
    // so the file receives the defaults.
    DataSample::Save();
    EXPECT_TRUE(DataSample::IsLoaded());
    EXPECT_EQ(DataSample::instance().initRuns, 1);
    ASSERT_TRUE(ReadBack());
    EXPECT_EQ(ReadBack()->coins.value(), 5);
}

TEST_F(SaveBlockTest, ClearDeviceDataForgetsBlocksAndThePauseWritesDefaultsOfLoadedOnesOnly) {
    // Leaves files for both blocks, so that the clear has one file of a loaded block and one of an
    // unloaded block to delete.
    DataSample::instance().coins.SetValue(50);
    DataOther::instance().value = 8;
    app().SetPaused(true);
    app().SetPaused(false);
    Relaunch();
    DataSample::instance().coins.SetValue(51);  // DataOther is not loaded in this launch
    LDataBlockHelper::ClearDeviceData();
    EXPECT_FALSE(DataSample::IsLoaded());
    EXPECT_FALSE(std::filesystem::exists(SamplePath()));
    // The sample has gone from 50 on file to 51 in memory to forgotten. The pause writes it afresh
    // with the default 5, because it was in use in this launch; DataOther was not and gets no
    // file.
    app().SetPaused(true);
    ASSERT_TRUE(ReadBack());
    EXPECT_EQ(ReadBack()->coins.value(), 5);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "LFramework" / "SaveTest.DataOther"));
}

// A screen may hold a cell of a block (a course HUD follows its saved pad). Forgetting the block
// must not pull the cell from under it: the holder keeps the old cell, the block gets new ones.
TEST_F(SaveBlockTest, ACellHeldAcrossAForgetStaysTheOldCell) {
    // Lambdas without captures convert to plain function pointers, so both ways of forgetting run
    // through the same checks.
    const std::vector<std::pair<const char*, void (*)()>> forgets{
        {"Delete", [] { DataSample::Delete(); }},
        {"ClearDeviceData", [] { LDataBlockHelper::ClearDeviceData(); }},
    };
    for (const auto& [name, forget] : forgets) {
        SCOPED_TRACE(name);
        Relaunch();
        // This reference is used after the block is forgotten, so the cell has to outlive the
        // block's hold on it.
        LValue<int>& held = DataSample::instance().coins;
        std::vector<int> heard;
        const engine::ListenerId id = held.eventValueChanged.Add([&](int v) { heard.push_back(v); });
        held.SetValue(9);
        forget();
        EXPECT_EQ(held.value(), 9);
        // The old cell still stores values and notifies its listeners: 9 was heard before the
        // forget and 10 after it, while the new block starts at 5.
        held.SetValue(10);
        // The listener writes to a vector local to this pass, so it is removed before that vector
        // goes.
        held.eventValueChanged.Remove(id);
        EXPECT_EQ(heard, (std::vector<int>{9, 10}));
        EXPECT_EQ(DataSample::instance().coins.value(), 5);  // the new block's own cell
    }
}

/// Touches a block for the first time while the game quits, after the dispatcher has gone.
struct LateSaver final : engine::Component {
    void OnApplicationQuit() override {
        // A null instance means the dispatcher has already been torn down, so the save below
        // cannot depend on its callbacks.
        dispatcherGone = MonoCallback::Instance() == nullptr;
        DataOther::instance().value = 4;
        DataOther::Save();
    }
    // Static because the component does not outlive the quit, while the test reads the flag
    // afterwards.
    static inline bool dispatcherGone = false;
};

TEST_F(SaveBlockTest, ABlockFirstTouchedWhileQuittingStillSaves) {
    (void)MonoCallback::Instance();
    // The dispatcher is requested above while the game still runs, so a null seen by the component
    // means that quitting removed it.
    engine::GameObject::Create("late").Add<LateSaver>();
    Relaunch();
    EXPECT_TRUE(LateSaver::dispatcherGone);
    EXPECT_EQ(DataOther::instance().value, 4);
}

TEST_F(SaveBlockTest, DeleteForgetsTheBlockAndItsFile) {
    DataSample::instance().coins.SetValue(20);
    DataSample::Save();
    DataSample::Delete();
    EXPECT_FALSE(std::filesystem::exists(SamplePath()));
    // With the file gone, the next use starts from the default 5, not the saved 20.
    EXPECT_EQ(DataSample::instance().coins.value(), 5);
}

TEST_F(SaveBlockTest, ACutWriteLeavesTheOldFileWhole) {
    DataSample::instance().coins.SetValue(1);
    DataSample::Save();
    // One fault cuts the data short, the other stops before the finished data takes the real
    // file's name. In both passes memory holds 2 while the file must still hold 1.
    for (auto fault : {engine::faults::WriteFault::ShortWrite, engine::faults::WriteFault::BeforeRename}) {
        _warnings.clear();
        DataSample::instance().coins.SetValue(2);
        engine::faults::InjectWriteFault(fault);
        DataSample::Save();
        // Cleared at once, so that the fault affects just the one save.
        engine::faults::InjectWriteFault(engine::faults::WriteFault::None);
        EXPECT_TRUE(Warned("Save failed: "));
        auto back = ReadBack();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->coins.value(), 1);
    }
}

/// A file-size limit makes writes fail with "file too large" exactly as a full disk fails them.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        // By default SIGXFSZ ends the process. Ignoring it before the limit drops makes an
        // oversized write return an error instead.
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = _saved;
        // Lowers just the soft limit; the hard limit stays, so the destructor can raise it again
        // without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk() {
        // The limit is lifted before the old handler returns, so the signal cannot strike in
        // between.
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _saved{};
    void (*_handler)(int) = nullptr;
};

TEST_F(SaveBlockTest, AFullDiskLeavesTheOldFileWhole) {
    DataSample::instance().skin = "Small";
    DataSample::Save();
    DataSample::instance().skin = std::string(64 * 1024, 'x');
    {
        // 64 KiB of skin cannot fit under a 16 KiB limit, so this save must fail. The scope ends
        // before the checks, which lets the later save succeed.
        FullDisk full(16 * 1024);
        DataSample::Save();
    }
    EXPECT_TRUE(Warned("Save failed: "));
    auto back = ReadBack();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->skin, "Small");
    // The block stays in memory and is written whole at the next chance.
    DataSample::Save();
    EXPECT_EQ(ReadBack()->skin.size(), 64u * 1024u);
}

TEST_F(SaveBlockTest, AProcessKilledWhileSavingLeavesOneWholeGeneration) {
    // Two lengths and two letters make a mixed or cut file easy to tell from a whole one.
    const std::string small(10'000, 's');
    const std::string large(300'000, 'L');
    DataSample::instance().skin = small;
    DataSample::Save();
    // The child reports through this pipe, so the parent kills it after saving has begun and not
    // while it is starting up.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child gets a copy of the loaded block and saves to the same path, so its writes land in
    // the file that the parent reads afterwards.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Saves forever, alternating two sizes, and says when it has started; the parent kills it
        // wherever it happens to be.
        close(ready[0]);
        for (int i = 0;; ++i) {
            DataSample::instance().skin = i % 2 == 0 ? large : small;
            DataSample::Save();
            // The byte is sent after the fourth save, so both sizes have been written by then.
            // _exit leaves without running the test framework's cleanup in the child.
            if (i == 3 && write(ready[1], "x", 1) != 1) _exit(1);
        }
    }
    // The parent drops its write end so that read returns 0 if the child dies early, instead of
    // waiting forever.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a save.
    kill(child, SIGKILL);
    // Waits until the child is really gone; reading sooner could race with its last write.
    waitpid(child, nullptr, 0);
    LoadStatus status{};
    auto back = ReadBack(&status);
    EXPECT_EQ(status, LoadStatus::Loaded);
    ASSERT_TRUE(back);
    // Either generation is acceptable, since the kill may land before or after a replacement; what
    // must not appear is a partial or mixed one.
    EXPECT_TRUE(back->skin == small || back->skin == large);
}

}  // namespace
