/*
 * Checks a preferences store kept in an SQLite file by writing through one connection and reading
 * through another, or after reopening, so that what counts is what reached the file and not what
 * one object remembers. The plain tests cover types, fallbacks and keys; the group tests nest,
 * drop and block transactions and compare both connections. Parameterised tests damage the file
 * first and expect a writable store to move it aside and start afresh, while a read-only one
 * refuses it. The read-only tests compare snapshots of the whole folder, taken before opening,
 * with what is there afterwards.
 */
#include "engine/platform/preferences_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/temp_dir.hpp"

namespace vora {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Googletest builds a new fixture for each test, so every test starts with a folder of its own and
// no preferences file.
class PreferencesStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / "prefs.db"; }
    // Finds the damaged files the store renamed. A write-ahead log moved along with its database
    // ends in "-wal" and is left out, so that one damaged store counts once. Directory order is
    // unspecified, so callers can't tell from the position which file was moved first.
    std::vector<std::filesystem::path> MovedAside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal"))
                found.push_back(entry.path());
        }
        return found;
    }

    TempDir dir;
};

TEST_F(PreferencesStoreTest, ValuesSurviveReopening) {
    // The explicit length keeps all three bytes; built from the plain literal, the string would
    // end at the NUL.
    const std::string withNul("a\0b", 3);
    {
        // The inner scope closes the store, so the reads below come from the file.
        PreferencesStore store(File());
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.SetInt("Economy.Currency", 450));
        // The two limits show that the full 64-bit range is kept, with no detour through a
        // narrower or floating type.
        EXPECT_TRUE(store.SetInt("Big", std::numeric_limits<int64_t>::max()));
        EXPECT_TRUE(store.SetInt("Small", std::numeric_limits<int64_t>::min()));
        // Compared exactly further down: widening a float to a double and narrowing it again gives
        // the same float, so storage has no excuse for a difference.
        EXPECT_TRUE(store.SetFloat("Volume", 0.1f));
        // A whole number is the case where a float could come back as an integer, hence the check
        // of its type after reopening.
        EXPECT_TRUE(store.SetFloat("Whole", 2.0f));
        EXPECT_TRUE(store.SetString("Text", "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7"));
        EXPECT_TRUE(store.SetString("Empty", ""));
        EXPECT_TRUE(store.SetString("Nul", withNul));
        EXPECT_TRUE(store.SetString("Digits", "123"));
    }
    PreferencesStore store(File());
    EXPECT_EQ(store.GetInt("Economy.Currency"), 450);
    EXPECT_EQ(store.GetInt("Big"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(store.GetInt("Small"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.TypeOf("Whole"), PreferenceType::Float);
    EXPECT_EQ(store.GetString("Text"), "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7");
    // An empty string is a stored value, not a missing one: the key exists and the fallback is not
    // used.
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "fallback"), "");
    EXPECT_EQ(store.GetString("Nul"), withNul);
    // Text that looks like a number stays text.
    EXPECT_EQ(store.TypeOf("Digits"), PreferenceType::String);
}

TEST_F(PreferencesStoreTest, WriteIsVisibleToAnotherConnectionAtOnce) {
    PreferencesStore writer(File());
    ASSERT_TRUE(writer.SetString("Libring.accessCode", "abc"));
    // The writer is still open here, so the value must have been committed by the time `SetString`
    // returned, not when the store closes.
    PreferencesStore reader(File());
    EXPECT_EQ(reader.GetString("Libring.accessCode"), "abc");
}

TEST_F(PreferencesStoreTest, MissingKeyOrOtherTypeReadsFallback) {
    PreferencesStore store(File());
    store.SetString("S", "text");
    store.SetInt("I", 7);
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    // A value of another type is treated like a missing one and is not converted: the integer 7
    // reads as neither 7.0 nor "7", and each getter returns its fallback.
    EXPECT_EQ(store.GetInt("S", -1), -1);
    EXPECT_EQ(store.GetFloat("I", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("I", "none"), "none");
    EXPECT_FALSE(store.TypeOf("missing").has_value());
}

TEST_F(PreferencesStoreTest, WritingAnotherTypeReplacesTheValue) {
    PreferencesStore store(File());
    store.SetInt("Key", 1);
    store.SetString("Key", "one");
    EXPECT_EQ(store.TypeOf("Key"), PreferenceType::String);
    // A key has one value whatever its type; were the types stored side by side, two entries would
    // be listed here.
    EXPECT_EQ(store.Keys().size(), 1u);
}

TEST_F(PreferencesStoreTest, KeysDeleteAndDeleteAll) {
    PreferencesStore store(File());
    store.SetString("b", "x");
    store.SetInt("a", 1);
    store.SetFloat("c", 1.5f);
    // Written in the order b, a, c and listed as a, b, c: the keys come back sorted.
    EXPECT_EQ(store.Keys(),
              (std::vector<PreferenceKey>{
                  {"a", PreferenceType::Int}, {"b", PreferenceType::String}, {"c", PreferenceType::Float}}));
    EXPECT_TRUE(store.DeleteKey("b"));
    // Deleting a key that is not there counts as success, so callers need not ask first.
    EXPECT_TRUE(store.DeleteKey("never-there"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_TRUE(store.Keys().empty());
}

TEST_F(PreferencesStoreTest, KeysAreDataNeverSql) {
    PreferencesStore store(File());
    store.SetInt("Keep", 1);
    // Pasted into a statement, this key would end it and drop the table; bound as a value it is
    // just an odd name.
    const std::string hostile = "x'); DROP TABLE preferences; --";
    EXPECT_TRUE(store.SetString(hostile, "v"));
    EXPECT_EQ(store.GetString(hostile), "v");
    // As a LIKE pattern "%" would match every key. Deletion has to compare for equality, so both
    // keys are still there at the end.
    EXPECT_TRUE(store.DeleteKey("%"));
    EXPECT_EQ(store.GetInt("Keep"), 1);
    EXPECT_EQ(store.Keys().size(), 2u);
}

// The file holds every write of a group or none: another connection (what is left after the process
// is killed) sees nothing of it before the commit, and nothing at all of a group dropped, joined by a
// dropped inner group, or holding a write that failed.
TEST_F(PreferencesStoreTest, AGroupOfWritesReachesTheFileWholeOrNotAtAll) {
    PreferencesStore store(File());
    // A second connection sees only what has been committed, so it stands for what a killed
    // process would leave behind.
    PreferencesStore other(File());
    store.SetInt("Coins", 10);
    {
        PreferencesStore::Transaction step(store);
        store.SetInt("Coins", 30);
        store.SetString("Claim", "2");
        EXPECT_EQ(store.GetInt("Coins"), 30) << "the group reads its own writes";
        // The group has already written 30, but until the commit the other connection must still
        // read 10.
        EXPECT_EQ(other.GetInt("Coins"), 10);
        EXPECT_FALSE(other.HasKey("Claim"));
        EXPECT_TRUE(step.Commit());
        EXPECT_FALSE(step.Commit()) << "a group commits once";
    }
    EXPECT_EQ(other.GetInt("Coins"), 30);
    EXPECT_EQ(other.GetString("Claim"), "2");

    struct Case {
        const char* name;
        std::function<void()> inside;  // runs in the outer group after its first write
        // What the outer `Commit` is expected to return, and so whether 40 and "3" reach the file
        // or 30 and "2" remain.
        bool commits;
    };
    const Case cases[] = {
        {"an inner group joins the outer one",
         [&] {
             PreferencesStore::Transaction inner(store);
             store.SetString("Claim", "3");
             EXPECT_TRUE(inner.Commit());
         },
         true},
        {"an inner group dropped undoes the outer one too",
         [&] {
             // Never committed: its destructor runs when this function returns, before the outer
             // `Commit`, which must then fail.
             PreferencesStore::Transaction inner(store);
             store.SetString("Claim", "3");
         },
         false},
        // A key without any text binds as NULL, which the table refuses.
        {"a failed write undoes the writes before it", [&] { EXPECT_FALSE(store.SetString({}, "x")); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from 30 and "2", because a case that commits leaves 40 and "3" behind.
        store.SetInt("Coins", 30);
        store.SetString("Claim", "2");
        ScopedLogCapture log;
        {
            PreferencesStore::Transaction step(store);
            store.SetInt("Coins", 40);
            c.inside();
            EXPECT_EQ(step.Commit(), c.commits);
        }
        // In the failed-write case, for example, 40 was accepted inside the group, yet the file
        // must show 30 again because a later write was refused.
        EXPECT_EQ(other.GetInt("Coins"), c.commits ? 40 : 30);
        EXPECT_EQ(other.GetString("Claim"), c.commits ? "3" : "2");
        // A group that was undone must leave no state behind that would refuse or hold back single
        // writes.
        EXPECT_TRUE(store.SetInt("After", 1)) << "the store writes again outside a group";
    }
    {
        // Leaving the scope without a commit rolls back. The last case above ended with 30, so 99
        // must not show up in any connection.
        PreferencesStore::Transaction dropped(store);
        store.SetInt("Coins", 99);
    }
    EXPECT_EQ(other.GetInt("Coins"), 30);
    EXPECT_EQ(PreferencesStore(File()).GetInt("Coins"), 30);
}

// Without its transaction (another connection held the file's write lock for longer than the
// store waits) the group's writes would each reach the file alone; they are refused instead.
TEST_F(PreferencesStoreTest, AGroupThatCannotBeginTakesNoWrites) {
    PreferencesStore store(File());
    PreferencesStore other(File());
    store.SetInt("Coins", 10);
    ScopedLogCapture log;
    {
        // Held by pointer so that this group can be ended while `step`, declared after it, is
        // still alive.
        auto holder = std::make_unique<PreferencesStore::Transaction>(other);
        // A write inside the group makes certain that the file's write lock is held when the next
        // group tries to begin.
        other.SetInt("Other", 1);
        PreferencesStore::Transaction step(store);  // waits for the lock, then gives up
        // The lock has to be released before the next write is tried. Otherwise its refusal could
        // come from the lock and would say nothing about the group that failed to begin.
        EXPECT_TRUE(holder->Commit());
        holder.reset();
        EXPECT_FALSE(store.SetInt("Coins", 30)) << "the lock is free again, but the group has no transaction";
        EXPECT_FALSE(step.Commit());
    }
    EXPECT_TRUE(log.Contains("Could not begin a transaction"));
    EXPECT_EQ(PreferencesStore(File()).GetInt("Coins"), 10);
    EXPECT_TRUE(store.SetInt("Coins", 40)) << "outside a group it writes again";
}

TEST_F(PreferencesStoreTest, AGroupOnAStoreThatCannotWriteCommitsNothing) {
    // The temporary store creates the file and closes it at the end of the statement, so the
    // reader below finds a finished one.
    PreferencesStore(File()).SetInt("Coins", 1);
    std::string error;
    auto reader = PreferencesStore::OpenReadOnly(File(), error);
    ASSERT_TRUE(reader) << error;
    ScopedLogCapture log;
    PreferencesStore::Transaction step(*reader);
    reader->SetInt("Coins", 2);
    // The refused write makes the commit fail too, so a caller that checks only `Commit` still
    // learns that nothing was stored.
    EXPECT_FALSE(step.Commit());
    EXPECT_EQ(reader->GetInt("Coins"), 1);
    // SQLite's own message, so the refusal comes from the database opened read-only.
    EXPECT_TRUE(log.Contains("attempt to write a readonly database"));
}

// One way to spoil the preferences file. The name also becomes part of the test's name, so it may
// hold only characters googletest accepts there.
struct DamagedCase {
    const char* name;
    void (*damage)(const std::filesystem::path& file);
};

// Googletest finds this by argument lookup and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills 4096 bytes by formula, so each run gets the same ones. They start 11, 48, 85; as 37 is
// odd, all 256 values appear before the pattern repeats. The first byte already differs from the
// "S" that opens an SQLite file.
void WriteGarbage(const std::filesystem::path& file) {
    std::string bytes;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 37 + 11) & 0xff);
    WriteFile(file, bytes);
}

void WriteTruncatedDatabase(const std::filesystem::path& file) {
    {
        // Closed before the cut, so the log is merged into the main file. The values alone are 400
        // times 300, or 120000 bytes, spread over many pages; halving the file keeps a valid
        // header but loses pages it counts on.
        PreferencesStore store(file);
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(300, 'v'));
    }
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

// Only 15 bytes: the header of an SQLite file is 100 bytes long, and its opening text has a NUL as
// sixteenth byte.
void WriteShortHeader(const std::filesystem::path& file) {
    WriteFile(file, "SQLite format 3");
}

// SQLite itself accepts an empty file as a new database, so this case passes only if the store
// treats it as damaged on its own account.
void WriteEmptyFile(const std::filesystem::path& file) {
    WriteFile(file, "");
}

/// A database of another program: valid, but without the store's table.
void WriteForeignDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE other (x INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

/// Every file of the folder with its bytes.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    // The map sorts by file name, so two snapshots compare equal whatever order the directory is
    // listed in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

// Joins the fixture with a parameter, so that each test below runs once for every kind of damage.
class DamagedStoreTest : public PreferencesStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreIsUsed) {
    GetParam().damage(File());
    // Read before the store opens, because afterwards a fresh database stands under this name.
    const std::string damaged = ReadFile(File());
    ScopedLogCapture log;

    PreferencesStore store(File());

    ASSERT_TRUE(store.IsPersistent());
    const auto aside = MovedAside();
    ASSERT_EQ(aside.size(), 1u);
    // The damaged bytes must survive unchanged under the new name, so that something can still be
    // recovered from them.
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    EXPECT_TRUE(log.Contains(File().string()));
    EXPECT_TRUE(log.Contains(aside[0].string()));
    EXPECT_EQ(log.Entries().back().level, LogLevel::Error);
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(store.SetInt("After", 3));
    // A new connection reads the value, so the replacement is a real file and not a store in
    // memory.
    EXPECT_EQ(PreferencesStore(File()).GetInt("After"), 3);
}

// Reading only: a damaged file is reported and stays exactly as it is, nothing beside it.
TEST_P(DamagedStoreTest, ReadOnlyOpeningRefusesItAndTouchesNothing) {
    GetParam().damage(File());
    const auto before = FolderContents(dir.Path());
    ScopedLogCapture log;
    std::string error;
    EXPECT_FALSE(PreferencesStore::OpenReadOnly(File(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FolderContents(dir.Path()), before);
}

// Two tests with four kinds of damage give eight runs. A new kind needs a function that writes the
// file and a line here.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(DamagedCase{"Garbage", WriteGarbage},
                                           DamagedCase{"TruncatedDatabase", WriteTruncatedDatabase},
                                           DamagedCase{"ShortHeader", WriteShortHeader},
                                           DamagedCase{"Empty", WriteEmptyFile}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesStoreTest, SecondDamagedFileDoesNotReplaceTheFirstMovedAside) {
    ScopedLogCapture log;
    WriteFile(File(), "first garbage, long enough to be a header of nothing at all.......................");
    { PreferencesStore store(File()); }
    WriteFile(File(), "second garbage, long enough to be a header of nothing at all......................");
    { PreferencesStore store(File()); }
    // Both openings can fall within the same second, so a name built from the time alone would not
    // be enough to keep the two files apart.
    const auto aside = MovedAside();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
}

TEST_F(PreferencesStoreTest, UnopenablePathFallsBackToMemoryAndTouchesNothing) {
    // A folder in the file's place can't be opened as a database. That is not damage: the folder
    // must be neither renamed nor emptied, and the store goes on in memory.
    std::filesystem::create_directories(File());
    WriteFile(File() / "inside.txt", "keep");
    ScopedLogCapture log;

    PreferencesStore store(File());

    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("kept in memory"));
    EXPECT_TRUE(store.SetInt("Works", 1));
    EXPECT_EQ(store.GetInt("Works"), 1);
    EXPECT_EQ(ReadFile(File() / "inside.txt"), "keep");
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(PreferencesStoreTest, ReadOnlyOpeningReadsWithoutWritingAnything) {
    {
        PreferencesStore store(File());
        store.SetInt("Closed", 1);
    }
    const auto closed = FolderContents(dir.Path());
    std::string error;
    {
        auto reader = PreferencesStore::OpenReadOnly(File(), error);
        ASSERT_TRUE(reader) << error;
        EXPECT_EQ(reader->GetInt("Closed"), 1);
        EXPECT_FALSE(reader->SetInt("Tried", 2));
        // Still one key, so the refused write left nothing behind in the reader either.
        EXPECT_EQ(reader->Keys().size(), 1u);
    }
    EXPECT_EQ(FolderContents(dir.Path()), closed);
    // While the game has the store open, the newest write is seen.
    PreferencesStore game(File());
    game.SetString("Open", "yes");
    // The game's store is still open, so its newest value may be in the write-ahead log alone; a
    // reader that looked only at the main file would miss it.
    auto reader = PreferencesStore::OpenReadOnly(File(), error);
    ASSERT_TRUE(reader) << error;
    EXPECT_EQ(reader->GetString("Open"), "yes");
    // Not a store at all, or nothing there.
    WriteForeignDatabase(dir / "other.db");
    EXPECT_FALSE(PreferencesStore::OpenReadOnly(dir / "other.db", error));
    EXPECT_EQ(error, "it holds no preferences table");
    EXPECT_FALSE(PreferencesStore::OpenReadOnly(dir / "none.db", error));
    // By default SQLite creates a missing file when it opens one, which a read-only opening must
    // not do.
    EXPECT_FALSE(std::filesystem::exists(dir / "none.db"));
}

/// Every file of the folder with its size, a hash of its bytes and its modification time, and the
/// folder's own time: "name: 4096 bytes, hash 123, time 456".
std::vector<std::string> FolderState(const std::filesystem::path& folder) {
    const auto time = [](std::filesystem::file_time_type t) {
        return std::to_string(t.time_since_epoch().count());
    };
    // A folder's own time changes when an entry is created, removed or renamed, so this line gives
    // away even a temporary file that is gone again.
    std::vector<std::string> state{".: time " + time(std::filesystem::last_write_time(folder))};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // A subfolder counts as zero bytes, but its time is still recorded. The main test folder
        // has such entries once the copies are made.
        const std::string bytes = entry.is_regular_file() ? ReadFile(entry.path()) : "";
        state.push_back(entry.path().filename().string() + ": " + std::to_string(bytes.size()) +
                        " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes)) + ", time " +
                        time(entry.last_write_time()));
    }
    // Only the files are sorted, since directory order is unspecified; the folder's line stays
    // first.
    std::sort(state.begin() + 1, state.end());
    return state;
}

// Looking changes nothing in the folder, not even a time: a store that was closed, one the game
// holds open (its log and shared-memory index beside it), and the files a killed game left, with
// and without the index. The newest write is seen in each.
TEST_F(PreferencesStoreTest, ReadOnlyOpeningChangesNoByteAndNoTimeOfTheFolder) {
    // Copies the database with its side files while the game has it open. As no write is running,
    // the copy matches what a killed game leaves: the newest values still in the log. Without the
    // index, "-shm" is left out.
    const auto leftBehind = [&](const std::string& name, bool withIndex) {
        const std::filesystem::path folder = dir / name;
        std::filesystem::create_directories(folder);
        for (const char* suffix : {"", "-wal", "-shm"})
            if (withIndex || std::string(suffix) != "-shm")
                std::filesystem::copy_file(File().string() + suffix,
                                           folder / (File().filename().string() + suffix));
        return folder / File().filename();
    };
    {
        PreferencesStore store(dir / "closed.db");
        store.SetInt("Value", 1);
    }
    PreferencesStore game(File());
    ASSERT_TRUE(game.SetInt("Value", 1));
    ASSERT_TRUE(game.SetString("Newest", "yes"));
    // The copies below need this log. If the store had already merged it, the cases of a killed
    // game would test nothing.
    ASSERT_TRUE(std::filesystem::exists(File().string() + "-wal"));
    const std::filesystem::path killed = leftBehind("killed", true);
    const std::filesystem::path killedWithoutIndex = leftBehind("killed-no-index", false);
    // Times an hour back, so a touched file shows a newer one even on a coarse clock.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
        std::filesystem::last_write_time(entry.path(), past);
    // The recursive iterator visits what is inside the folder but not the folder itself, so its
    // time is set separately.
    std::filesystem::last_write_time(dir.Path(), past);

    for (const std::filesystem::path& file : {dir / "closed.db", File(), killed, killedWithoutIndex}) {
        SCOPED_TRACE(file.string());
        // closed.db and the game's file share a folder, so for either of them the snapshot covers
        // both stores.
        const auto before = FolderState(file.parent_path());
        std::string error;
        {
            auto reader = PreferencesStore::OpenReadOnly(file, error);
            ASSERT_TRUE(reader) << error;
            EXPECT_EQ(reader->GetInt("Value"), 1);
            // closed.db was given only "Value", so there is no newest write to look for.
            if (file != dir / "closed.db") {
                EXPECT_EQ(reader->GetString("Newest"), "yes");
            }
            EXPECT_FALSE(reader->SetInt("Tried", 2));
            // Checked once with the reader open and again after it has closed, since side files
            // could be created at one point and removed at the other.
            EXPECT_EQ(FolderState(file.parent_path()), before) << "while it is open";
        }
        EXPECT_EQ(FolderState(file.parent_path()), before);
    }
}

TEST_F(PreferencesStoreTest, MissingFolderIsCreated) {
    // Neither a nor b exists yet, so the store has to create both levels.
    PreferencesStore store(dir / "a/b/prefs.db");
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(std::filesystem::exists(dir / "a/b/prefs.db"));
}

TEST(PreferencesStoreMemoryTest, InMemoryStoreWorksAndMoves) {
    PreferencesStore store = PreferencesStore::InMemory();
    store.SetInt("a", 1);
    // These values have no file behind them, so the move must hand over the open database itself;
    // reopening would yield an empty one.
    PreferencesStore moved = std::move(store);
    EXPECT_EQ(moved.GetInt("a"), 1);
    EXPECT_FALSE(moved.IsPersistent());
}

}  // namespace
}  // namespace vora
