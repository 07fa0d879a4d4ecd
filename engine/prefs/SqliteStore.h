#pragma once
// Private to the prefs kit: the SQLite database behind Prefs — schema, migrations, loading and the
// prepared write statement. It reports failures; Prefs decides what to do and logs them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore {
public:
    struct Opened;

    /// Opens the file, checks it, brings an older schema up to date and reads every entry. A file
    /// from a newer version is read as far as this layout understands it and left untouched.
    static Opened OpenFile(const std::string& path);
    /// Reads every entry of the file without writing to it or creating it; `store` is set (but
    /// must not be written to) when the entries could be read.
    static Opened OpenFileReadOnly(const std::string& path);
    /// A fresh store that lives in memory; it cannot fail short of running out of memory.
    static std::unique_ptr<SqliteStore> OpenMemory();

    /// Inserts or replaces one entry through bound parameters; false on failure (see error()).
    bool Put(std::string_view key, const PrefValue& value);
    bool Begin();
    bool Commit();
    void Rollback();
    /// The last failure, and whether it means the file itself is unusable (corrupt, not a database,
    /// cannot be opened) rather than a passing condition.
    const std::string& error() const { return lastError_; }
    bool damaged() const;

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    bool Fail();
    bool Connect(const char* path, int flags);
    bool Exec(const char* sql);
    Statement Prepare(const char* sql);
    bool OpenChecked(const std::string& path);
    bool PassesQuickCheck();
    int UserVersion();
    bool Migrate(int fromVersion);
    bool ReadAll(std::vector<PrefEntry>& entries);
    bool ReadLegacy(std::vector<PrefEntry>& entries);
    bool HasTable(const char* name);
    bool PreparePut();

    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement put_;
    std::string lastError_;
    int lastCode_ = 0;
};

struct SqliteStore::Opened {
    std::unique_ptr<SqliteStore> store;  ///< null when the file cannot be written to
    std::vector<PrefEntry> entries;
    bool damaged = false;  ///< the file is corrupt, not a database, or cannot be opened at all
    std::string reason;    ///< why there is no store
};

}  // namespace engine
