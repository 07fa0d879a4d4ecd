#pragma once
// The persistent typed key/value store: int, float and string values under string keys, kept in a
// SQLite file. Reads come from a cache loaded at open; every write is on disk when it returns.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Kit.h"

namespace engine {

class SqliteStore;

/// The order matches the alternatives of PrefValue, so a value's index() is its PrefType.
enum class PrefType { Int, Float, String };
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefType type;
    PrefValue value;
};

class Prefs : public Kit {
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr int kSchemaVersion = 1;
    /// No setting or name comes near this; a longer string is refused rather than stored.
    static constexpr std::size_t kMaxStringBytes = 64 * 1024;

    /// Opens (or creates) the store file. Never fails: a corrupt, truncated or unreadable file is moved
    /// aside to "<name>.corrupt-<UTC time>" and a fresh store starts; when no file can be used at all
    /// (directory not writable) the store lives in memory for this session. A file from a newer version
    /// of the game is read but never migrated down or written: this session's changes stay in memory.
    /// Each of these cases logs one error.
    static std::unique_ptr<Prefs> Open(const std::string& filePath);
    static std::unique_ptr<Prefs> OpenInMemory();
    /// The values of a store file, read without changing it in any way (no move aside, no migration,
    /// no new file); writes go to memory only. Null, and `error` says why, when it cannot be read.
    static std::unique_ptr<Prefs> OpenReadOnly(const std::string& filePath, std::string& error);

    /// Built only by Open / OpenInMemory.
    Prefs(Token, std::string path, std::unique_ptr<SqliteStore> store, const std::vector<PrefEntry>& entries);
    ~Prefs() override;

    /// The stored value, or the default when the key is absent or holds another type (logged).
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    /// Stores the value; false (and one logged error) when refused: empty or non-UTF-8 key, a key
    /// that holds another type, a non-finite float, a non-UTF-8 string or one over kMaxStringBytes,
    /// or a failed disk write.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    /// Stores the value even over one of another type: the repair of an entry found damaged.
    bool Replace(std::string_view key, PrefValue value);
    bool HasKey(std::string_view key) const;
    /// Every entry, sorted by key (byte order, which for UTF-8 is code point order).
    std::vector<PrefEntry> All() const;

    /// Runs several writes as one transaction: after a crash either all of them are on disk or none.
    /// The writes are durable when Transaction returns; a nested call joins the outer transaction.
    /// After one failed write the rest of the group is not attempted and the whole group is dropped.
    void Transaction(const std::function<void()>& writes);

    /// The file behind the store; empty when it lives in memory.
    const std::string& path() const { return path_; }
    /// Why this session's progress cannot be saved (the store file could not be written); empty
    /// when all is well or when the store was meant to live in memory.
    const std::string& saveProblem() const { return saveProblem_; }
    /// While the store file cannot be written, writes try it again at most this often; once it
    /// can be (space freed, permissions back), the whole session is saved to it in one go.
    void SetSaveRetryInterval(std::chrono::steady_clock::duration interval);

private:
    template <class T>
    const T* Find(std::string_view key, const char* getter) const;
    bool Write(std::string_view key, PrefValue value);
    /// Try the store file again when it is time to; on success it holds every value of the session.
    void RetrySaveWhenDue();
    bool SaveSessionTo(SqliteStore& file);

    std::string path_;
    std::unique_ptr<SqliteStore> store_;
    std::map<std::string, PrefValue, std::less<>> cache_;
    std::string saveProblem_;
    std::string unsavedPath_;  ///< the file this session should be saved to, while it cannot be
    std::chrono::steady_clock::duration retryInterval_ = std::chrono::seconds(30);
    std::chrono::steady_clock::time_point nextRetry_{};
    int transactionDepth_ = 0;
    bool grouped_ = false;      ///< the running group is one SQLite transaction
    bool groupFailed_ = false;  ///< a write of the running group failed: the rest are not attempted
};

}  // namespace engine
