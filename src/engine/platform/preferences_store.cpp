/*
 * Keeps typed values under text keys in an SQLite table, through one connection and a set of
 * prepared statements. Opening tries the file, moves an empty or damaged one aside to start
 * afresh, and otherwise falls back to memory. A write asks MayWrite, steps its statement and ends
 * in Written or WriteFailed; between Begin and the outermost End one failure undoes the whole
 * group. Reads of a single key go through Lookup, while a StatementReset in the caller releases
 * the row. OpenReadOnly reads a store without changing it, from a temporary copy when a log lies
 * beside it.
 */
#include "engine/platform/preferences_store.hpp"

#include <sqlite3.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/durable_storage.hpp"

namespace vora {
namespace {

// The kinds tell SetValue which one of its value arguments to bind; the others are ignored.
constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindString = 3;

// STRICT with an ANY column keeps each value's own storage class, so the type of a
// key is simply typeof(value).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";

// OpenFile turns extended result codes on, and these carry the primary code in their low byte:
// SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames without ever replacing an existing file.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These two mean that the flag or the call is not supported, so the slower way below is tried.
    // Any other error is final, and errno is left as it is for MoveAside, which reads it.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // The file system (or the C library: a browser's has no renameat2) cannot rename atomically
    // without replacing; check first.
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) {
        // Reports a taken name just as renameat2 does, because MoveAside goes on to its next name
        // on EEXIST alone.
        errno = EEXIST;
        return false;
    }
    if (ec) return false;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

// A blob has no preference type: TypeOf and HasKey then treat the key as absent, and Keys leaves
// it out.
std::optional<PreferenceType> TypeFromColumn(int column) {
    switch (column) {
        case SQLITE_INTEGER:
            return PreferenceType::Int;
        case SQLITE_FLOAT:
            return PreferenceType::Float;
        case SQLITE_TEXT:
            return PreferenceType::String;
        default:
            return std::nullopt;
    }
}

// Resets a statement when leaving scope so it never holds a read transaction open.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

}  // namespace

// An empty file_ afterwards marks a store whose values are not kept on disk.
PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {
    if (OpenFile()) return;
    file_.clear();
    OpenMemory();
}

std::optional<PreferencesStore> PreferencesStore::OpenReadOnly(const std::filesystem::path& file,
                                                               std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no store file";
        return std::nullopt;
    }
    if (std::filesystem::file_size(file, ec) == 0) {
        error = "the file is empty";
        return std::nullopt;
    }
    // Each early return below destroys this store, which closes the connection and deletes the
    // temporary copy if one was made.
    PreferencesStore store;
    std::filesystem::path opened = file;
    // Without a log beside it the file is all there is: "immutable" then reads it without the
    // shared-memory index (which would be created). With a log (the game running, or stopped
    // before it folded the log in) SQLite reads the log through that index and would create or
    // write it beside the file: the file and its log are read from a copy of their own instead.
    const std::filesystem::path log = file.string() + "-wal";
    const bool hasLog = std::filesystem::is_regular_file(log, ec) && std::filesystem::file_size(log, ec) > 0;
    if (hasLog) {
        if (!store.CopyForReading(file, error)) return std::nullopt;
        opened = store.snapshot_ / file.filename();
    }
    std::string uri = "file:";
    // These three characters have a meaning of their own in a URI. A file named "a#1.db" becomes
    // "a%231.db"; unescaped, SQLite would cut the name at the '#'.
    for (const char c : std::filesystem::absolute(opened, ec).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    uri += hasLog ? "?mode=ro" : "?mode=ro&immutable=1";
    int rc = sqlite3_open_v2(uri.c_str(), &store.db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(store.db_, 2000);
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(store.db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) {
            const int step = sqlite3_step(check);
            if (step != SQLITE_ROW) {
                rc = step;
            } else if (std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) !=
                       "ok") {
                // Copied into the string now, because the text belongs to the statement and is
                // gone once it is finalized.
                error = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
                rc = SQLITE_CORRUPT;
            }
        }
        sqlite3_finalize(check);
    }
    // Preparing the statements doubles as the test for the table, since none of them compiles
    // without it. No schema is created on this path.
    if (rc == SQLITE_OK && !store.Prepare()) {
        error = "it holds no preferences table";
        rc = SQLITE_ERROR;
    }
    if (rc != SQLITE_OK) {
        if (error.empty()) error = store.db_ ? sqlite3_errmsg(store.db_) : sqlite3_errstr(rc);
        return std::nullopt;
    }
    // The store reports the path it was asked for, even when the connection reads the copy.
    store.file_ = file;
    return store;
}

// Fills snapshot_ with a folder that holds the file and its log under matching names, so that
// SQLite pairs them up. On failure `error` says why, and the folder goes away with the store.
bool PreferencesStore::CopyForReading(const std::filesystem::path& file, std::string& error) {
    std::string folder = (std::filesystem::temp_directory_path() / "vora-prefs-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        error = std::string("cannot make a folder for a copy: ") + std::strerror(errno);
        return false;
    }
    // Set before anything is copied, so that Close removes the folder even when a copy fails
    // halfway.
    snapshot_ = folder;
    const std::filesystem::path log = file.string() + "-wal";
    const std::filesystem::path copy = snapshot_ / file.filename();
    const std::filesystem::path copyLog = copy.string() + "-wal";
    // A game that writes meanwhile changes the file or its log: the copy is then made again, so
    // it holds one state of both.
    const auto state = [&] {
        // Sizes and modification times of both files, joined into one text so that a single
        // comparison covers them all. A file that cannot be read by stat counts as zeros, with the
        // leading flag at 0.
        struct stat a {
        }, b{};
        const bool ok = ::stat(file.c_str(), &a) == 0 && ::stat(log.c_str(), &b) == 0;
        return std::to_string(ok) + ":" + std::to_string(a.st_size) + ":" + std::to_string(a.st_mtim.tv_sec) +
               "." + std::to_string(a.st_mtim.tv_nsec) + ":" + std::to_string(b.st_size) + ":" +
               std::to_string(b.st_mtim.tv_sec) + "." + std::to_string(b.st_mtim.tv_nsec);
    };
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string before = state();
        std::error_code ec;
        const auto options = std::filesystem::copy_options::overwrite_existing;
        if (!std::filesystem::copy_file(file, copy, options, ec) ||
            !std::filesystem::copy_file(log, copyLog, options, ec)) {
            error = "cannot copy the store: " + ec.message();
            return false;
        }
        // Equal states before and after mean that no change to either file was seen during the
        // copy. Otherwise both are copied again, over the earlier copies.
        if (state() == before) return true;
    }
    error = "the store kept changing while it was copied";
    return false;
}
PreferencesStore PreferencesStore::InMemory() {
    PreferencesStore store;
    store.OpenMemory();
    return store;
}

PreferencesStore::~PreferencesStore() {
    Close();
}

PreferencesStore::PreferencesStore(PreferencesStore&& other) noexcept {
    *this = std::move(other);
}

// A Transaction holds the address of its store, so a store must not be moved while one is open:
// the open group moves along, but the Transaction would still end the emptied store, where End
// finds depth 0 and returns false.
PreferencesStore& PreferencesStore::operator=(PreferencesStore&& other) noexcept {
    if (this != &other) {
        Close();
        file_ = std::exchange(other.file_, {});
        snapshot_ = std::exchange(other.snapshot_, {});
        db_ = std::exchange(other.db_, nullptr);
        get_ = std::exchange(other.get_, nullptr);
        set_ = std::exchange(other.set_, nullptr);
        delete_ = std::exchange(other.delete_, nullptr);
        deleteAll_ = std::exchange(other.deleteAll_, nullptr);
        keys_ = std::exchange(other.keys_, nullptr);
        transactionDepth_ = std::exchange(other.transactionDepth_, 0);
        transactionFailed_ = std::exchange(other.transactionFailed_, false);
    }
    return *this;
}

// Statements go first, since sqlite3_close refuses a connection that still has some, and the copy
// goes last, when nothing has it open. file_ is kept because OpenFile calls this between its
// attempts. Calling it twice does no harm: each handle is cleared once released.
void PreferencesStore::Close() {
    for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &deleteAll_, &keys_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    if (!snapshot_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(snapshot_, ec);
        snapshot_.clear();
    }
}

bool PreferencesStore::OpenFile() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        Log::Error("[Preferences] Cannot create the folder of '" + file_.string() + "': " + ec.message() +
                   ". Values are kept in memory for this run.");
        return false;
    }
    // SQLite takes an empty file for a new database; here it is what is left of a store.
    if (std::filesystem::is_regular_file(file_, ec) && std::filesystem::file_size(file_, ec) == 0 && !ec) {
        if (!MoveAside("the file is empty")) return false;
    }
    // The second round is for the fresh file after a damaged one was moved aside. If that fails as
    // well, the error is logged and the caller turns to memory.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::string failure;
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db_, 2000);
            sqlite3_extended_result_codes(db_, 1);
            // Switching to the write-ahead log has to read the file, so one that is not a database
            // can already fail here with SQLITE_NOTADB, which leads to MoveAside below. FULL syncs
            // the log at each commit.
            rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                              nullptr);
        }
        if (rc == SQLITE_OK) {
            // quick_check reads every page, so a truncated or damaged file shows here and
            // not as a surprise in the middle of a game.
            sqlite3_stmt* check = nullptr;
            rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
            if (rc == SQLITE_OK) {
                int step = sqlite3_step(check);
                // An intact database answers with the single row "ok"; a damaged one answers with
                // rows that describe the damage, the first of which becomes the reason in the log.
                const bool ok =
                    step == SQLITE_ROW &&
                    std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok" &&
                    sqlite3_step(check) == SQLITE_DONE;
                if (!ok) {
                    failure = step == SQLITE_ROW
                                  ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                                  : sqlite3_errmsg(db_);
                    // A step that returned a row or finished is no error code, so the bad answer
                    // is turned into SQLITE_CORRUPT. Real errors such as SQLITE_BUSY keep their
                    // code, so that a file that is merely locked is not moved aside as damaged.
                    rc = (step == SQLITE_ROW || step == SQLITE_DONE) ? SQLITE_CORRUPT : step;
                }
            }
            sqlite3_finalize(check);
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK && !Prepare()) rc = SQLITE_CORRUPT;  // a foreign table of the same name
        if (rc == SQLITE_OK) return true;

        // Fetched before Close, because the message lives in the connection.
        if (failure.empty()) failure = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        if (attempt == 0 && IsCorruption(rc)) {
            if (!MoveAside(failure)) return false;
            continue;
        }
        Log::Error("[Preferences] Cannot open '" + file_.string() + "': " + failure +
                   ". Values are kept in memory for this run.");
        return false;
    }
    return false;
}

bool PreferencesStore::MoveAside(const std::string& reason) {
    const std::string base = file_.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    bool moved = false;
    // Names are tried in turn while they are taken: first the plain one, then "-2", "-3" and so on
    // up to "-98". Any other error ends the search at once.
    for (int n = 2; n < 100 && !(moved = RenameNoReplace(file_, aside)); ++n) {
        if (errno != EEXIST) break;
        aside = base + "-" + std::to_string(n);
    }
    if (!moved) {
        Log::Error("[Preferences] The store '" + file_.string() + "' is unusable (" + reason +
                   ") and could not be moved aside. Values are kept in memory for this run.");
        return false;
    }
    // The log and journal belong to the old file; the shared-memory index is rebuilt.
    std::error_code ec;
    for (const char* side : {"-wal", "-journal"}) {
        std::filesystem::path from = file_.string() + side;
        // The suffix follows the new name, so SQLite still finds the log if the moved file is
        // opened later. A failure here is not reported.
        if (std::filesystem::exists(from, ec)) RenameNoReplace(from, aside.string() + side);
    }
    std::filesystem::remove(file_.string() + "-shm", ec);
    Log::Error("[Preferences] The store '" + file_.string() + "' is unusable (" + reason +
               "); moved it to '" + aside.string() + "' and started a fresh one.");
    return true;
}

bool PreferencesStore::OpenMemory() {
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && Prepare()) {
        return true;
    }
    // Logged before Close, which would take the error message away with the connection.
    LogFailure("open in memory");
    Close();
    return false;
}

// Stops at the first statement that does not compile and returns false; those already made are
// left for Close to finalize. The table must exist before this runs.
bool PreferencesStore::Prepare() {
    auto prep = [this](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    };
    return prep("SELECT value FROM preferences WHERE key = ?1", &get_) &&
           prep("INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)", &set_) &&
           prep("DELETE FROM preferences WHERE key = ?1", &delete_) &&
           prep("DELETE FROM preferences", &deleteAll_) &&
           prep("SELECT key, value FROM preferences ORDER BY key", &keys_);
}

void PreferencesStore::LogFailure(std::string_view what) const {
    Log::Error("[Preferences] Could not " + std::string(what) + ": " +
               (db_ ? sqlite3_errmsg(db_) : "the store is not open") + ".");
}

bool PreferencesStore::MayWrite() const {
    // A group that cannot commit takes no more writes: without its transaction (it did not begin,
    // or SQLite ended it on a failure) each would reach the file on its own.
    return transactionDepth_ == 0 || !transactionFailed_;
}

// Returns true so that a successful write can end in `return Written()`. For three writes in one
// group PersistDurableWrites runs once, at the commit, not three times.
bool PreferencesStore::Written() {
    // A write outside a transaction is a step of its own; inside one, the commit is.
    if (transactionDepth_ == 0) PersistDurableWrites();
    return true;
}

void PreferencesStore::WriteFailed() {
    if (transactionDepth_ > 0) transactionFailed_ = true;
}

void PreferencesStore::Begin() {
    // The depth rises even if BEGIN fails below, so each Begin still needs its End. Inner groups
    // open nothing in SQLite; they join the outermost one.
    if (transactionDepth_++ > 0) return;
    transactionFailed_ = false;
    // IMMEDIATE takes the write lock now, so the commit cannot meet a busy file halfway.
    if (!db_ || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        LogFailure("begin a transaction");
        transactionFailed_ = true;
    }
}

bool PreferencesStore::End(bool commit) {
    if (transactionDepth_ <= 0) return false;
    // Giving up an inner group dooms the outer one: with End(false) at depth 2 and then End(true)
    // at depth 1, the second call rolls back and returns false.
    if (!commit) transactionFailed_ = true;
    // For an inner group, true means just that nothing has failed so far; the values are committed
    // when the outermost group ends.
    if (--transactionDepth_ > 0) return !transactionFailed_;
    bool committed = false;
    // Autocommit is on when no transaction is open, either because BEGIN failed or because SQLite
    // rolled back by itself after an error. There is nothing to commit then, and the result stays
    // false.
    if (db_ && !sqlite3_get_autocommit(db_)) {
        if (!transactionFailed_) {
            committed = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
            if (!committed) LogFailure("commit a transaction");
            if (committed) PersistDurableWrites();
        }
        // A failed commit (or a failed write) may leave the transaction open; nothing of it stays.
        if (!committed && !sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    transactionFailed_ = false;
    return committed;
}

PreferencesStore::Transaction::Transaction(PreferencesStore& store) : store_(&store) {
    store_->Begin();
}

// Leaving the scope without Commit, by an early return or an exception, gives the whole group up.
// The store has to outlive this object.
PreferencesStore::Transaction::~Transaction() {
    if (open_) store_->End(false);
}

bool PreferencesStore::Transaction::Commit() {
    if (!open_) return false;
    // Cleared before End, so the destructor does not end the group a second time, even when the
    // commit fails.
    open_ = false;
    return store_->End(true);
}

// Replaces both the value and its type: after SetInt and then SetFloat on one key, GetInt answers
// with its fallback. A write that is refused or fails inside a group also marks the group as
// failed.
bool PreferencesStore::SetValue(std::string_view key, int kind, int64_t i, double f, std::string_view s) {
    if (!set_ || !MayWrite()) {
        WriteFailed();
        return false;
    }
    StatementReset reset{set_};
    // SQLITE_TRANSIENT makes SQLite take its own copy, and the length is passed because a
    // string_view need not end in a zero byte.
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (kind == kKindInt) sqlite3_bind_int64(set_, 2, i);
    if (kind == kKindFloat) sqlite3_bind_double(set_, 2, f);
    if (kind == kKindString)
        sqlite3_bind_text(set_, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(set_) == SQLITE_DONE) return Written();
    LogFailure("write '" + std::string(key) + "'");
    WriteFailed();
    return false;
}

bool PreferencesStore::SetInt(std::string_view key, int64_t value) {
    return SetValue(key, kKindInt, value, 0, {});
}

// Widening a float to the stored double is exact, so GetFloat's cast back returns the number that
// was set.
bool PreferencesStore::SetFloat(std::string_view key, float value) {
    return SetValue(key, kKindFloat, 0, value, {});
}

bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
    return SetValue(key, kKindString, 0, 0, value);
}

// Steps the shared get_ statement and leaves it on the row, so the caller must hold a
// StatementReset and read the value before that goes out of scope. `row` is set just when the key
// was found.
std::optional<PreferenceType> PreferencesStore::Lookup(std::string_view key, sqlite3_stmt** row) const {
    if (!get_) return std::nullopt;
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
        *row = get_;
        return TypeFromColumn(sqlite3_column_type(get_, 0));
    }
    // SQLITE_DONE is the plain case of a missing key and is not logged. A failed read is logged
    // but looks the same to the caller.
    if (rc != SQLITE_DONE) LogFailure("read '" + std::string(key) + "'");
    return std::nullopt;
}

// The stored type has to match and nothing is converted: a key written by SetFloat with 2.0 gives
// the fallback here. An empty Lookup result compares unequal to Int, so a missing key takes the
// same way.
int64_t PreferencesStore::GetInt(std::string_view key, int64_t fallback) const {
    sqlite3_stmt* row = nullptr;
    StatementReset reset{get_};
    return Lookup(key, &row) == PreferenceType::Int ? sqlite3_column_int64(row, 0) : fallback;
}

float PreferencesStore::GetFloat(std::string_view key, float fallback) const {
    sqlite3_stmt* row = nullptr;
    StatementReset reset{get_};
    return Lookup(key, &row) == PreferenceType::Float ? static_cast<float>(sqlite3_column_double(row, 0))
                                                      : fallback;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
    sqlite3_stmt* row = nullptr;
    StatementReset reset{get_};
    if (Lookup(key, &row) != PreferenceType::String) return std::string(fallback);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    // Built from the byte count, so a zero byte inside the text does not cut it short. The copy is
    // made before `reset` releases the row that `text` points into.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
}

std::optional<PreferenceType> PreferencesStore::TypeOf(std::string_view key) const {
    sqlite3_stmt* row = nullptr;
    StatementReset reset{get_};
    return Lookup(key, &row);
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return TypeOf(key).has_value();
}

// Deleting a key that does not exist also ends in SQLITE_DONE and counts as success.
bool PreferencesStore::DeleteKey(std::string_view key) {
    if (!delete_ || !MayWrite()) {
        WriteFailed();
        return false;
    }
    StatementReset reset{delete_};
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(delete_) == SQLITE_DONE) return Written();
    LogFailure("delete '" + std::string(key) + "'");
    WriteFailed();
    return false;
}

bool PreferencesStore::DeleteAll() {
    if (!deleteAll_ || !MayWrite()) {
        WriteFailed();
        return false;
    }
    StatementReset reset{deleteAll_};
    if (sqlite3_step(deleteAll_) == SQLITE_DONE) return Written();
    LogFailure("delete all keys");
    WriteFailed();
    return false;
}

// Keys come sorted by their bytes, SQLite's default order, so "Zoo" stands before "apple". If a
// step fails midway, the error is logged and the keys read up to then are returned.
std::vector<PreferenceKey> PreferencesStore::Keys() const {
    std::vector<PreferenceKey> keys;
    if (!keys_) return keys;
    StatementReset reset{keys_};
    int rc;
    while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
        std::string key(text, static_cast<size_t>(sqlite3_column_bytes(keys_, 0)));
        if (auto type = TypeFromColumn(sqlite3_column_type(keys_, 1)))
            keys.push_back({std::move(key), *type});
    }
    if (rc != SQLITE_DONE) LogFailure("list the keys");
    return keys;
}

}  // namespace vora
