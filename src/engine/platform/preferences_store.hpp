#pragma once
// The preferences store: small values under string keys in one SQLite file.
//
// Durability: the file runs in WAL journal mode with synchronous=FULL, so every
// write is fsynced to the log before the call returns (one sync per write, cheaper
// than a rollback journal's several). A file that SQLite rejects as not a database
// or corrupt, or an empty (0-byte) file, is renamed to "<name>.corrupt-<UTC timestamp>"
// with an error logged and a fresh store is started; a file that cannot be opened for
// other reasons (locked, no permission)
// is left alone and the store runs in memory for this run.
//
// Writes that belong together (a payment and the claim it pays for) go into one
// Transaction: the file then holds all of them or none, whenever the process stops.
//
// Not thread-safe: use from the main thread only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vora {

/// File name of the store inside the persistent data path.
inline constexpr const char* kPreferencesFileName = "preferences.db";

/// The kind of value stored under a key.
enum class PreferenceType { Int, Float, String };

/// One key of the store and the kind of its value.
struct PreferenceKey {
    std::string key;
    PreferenceType type;
    bool operator==(const PreferenceKey&) const = default;
};

/// Persistent key-value store of 64-bit integers, floats and strings.
class PreferencesStore {
public:
    /// Groups the writes made while it is open into one commit: the file holds every one of them
    /// or, when one fails or the group is dropped without Commit, none. A group opened inside
    /// another joins it, and the outermost one commits the lot. Once a write of the group failed,
    /// the group takes no more writes. The store is not moved while a group is open.
    class Transaction {
    public:
        explicit Transaction(PreferencesStore& store);
        /// Rolls back unless committed.
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        /// Ends the group; true when every write of it reached the file (an inner group: so far).
        /// False after a failed write or commit, with everything of the outermost group rolled back.
        bool Commit();

    private:
        PreferencesStore* store_;
        bool open_ = true;
    };

    /// Opens (or creates) the store file; never throws for a bad file.
    explicit PreferencesStore(std::filesystem::path file);
    /// A store that lives in memory only (tools, tests of other modules).
    static PreferencesStore InMemory();
    /// Opens an existing store file for reading only (tools that look): no byte and no
    /// modification time of the file's folder changes, also while the game has the store open.
    /// A store with a log beside it is read from a copy in a temporary folder, removed again
    /// when the store closes. None, with `error` saying why, when the file cannot be read as a
    /// store: missing, empty, damaged or not a store at all.
    static std::optional<PreferencesStore> OpenReadOnly(const std::filesystem::path& file,
                                                        std::string& error);
    ~PreferencesStore();
    PreferencesStore(PreferencesStore&& other) noexcept;
    PreferencesStore& operator=(PreferencesStore&& other) noexcept;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    /// Stores the value, replacing any value of any type under the key; false on failure.
    bool SetInt(std::string_view key, int64_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    /// The stored value, or `fallback` when the key is missing or holds another type.
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// The type stored under the key, if any.
    std::optional<PreferenceType> TypeOf(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    /// Removes the key; a missing key is no error.
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    /// Every key with its type, sorted by key.
    std::vector<PreferenceKey> Keys() const;

    /// The file in use; empty when the store runs in memory.
    const std::filesystem::path& File() const { return file_; }
    /// False when the file could not be used and values are kept in memory only.
    bool IsPersistent() const { return !file_.empty(); }

private:
    PreferencesStore() = default;
    bool OpenFile();
    bool OpenMemory();
    /// Copies `file` and its log into a fresh temporary folder (`snapshot_`).
    bool CopyForReading(const std::filesystem::path& file, std::string& error);
    bool Prepare();
    void Close();
    bool MoveAside(const std::string& reason);
    bool SetValue(std::string_view key, int kind, int64_t i, double f, std::string_view s);
    std::optional<PreferenceType> Lookup(std::string_view key, sqlite3_stmt** row) const;
    void LogFailure(std::string_view what) const;
    void Begin();
    bool End(bool commit);
    /// A write failed: an open transaction can no longer commit.
    void WriteFailed();
    /// A write that succeeded: true, and outside a transaction handed to lasting storage.
    bool Written();
    /// False inside a transaction that can no longer commit.
    bool MayWrite() const;

    std::filesystem::path file_;
    /// The temporary folder of a copy read instead of the file; empty when the file is read.
    std::filesystem::path snapshot_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    /// Open transactions (nested ones join the outermost) and whether one of their writes failed.
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
};

}  // namespace vora
