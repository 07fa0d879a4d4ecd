#include "engine/prefs/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <type_traits>

namespace engine {
namespace {

// kMigrations[n] takes a store from schema version n to n + 1. Each step copies values forward before
// it drops an old table, so every value a player has earned survives an update. A brand-new file
// counts as an empty version-0 store.
// The first layout kept every value as text in `kv` (type 0 int, 1 float, 2 string); its rows as
// typed entries, the last row of a key winning.
#define VASK_LEGACY_ROWS                                                                              \
    "SELECT key, CASE type WHEN 0 THEN 0 WHEN 1 THEN 1 ELSE 2 END,"                                   \
    "       CASE type WHEN 0 THEN CAST(COALESCE(value, 0) AS INTEGER)"                                \
    "                 WHEN 1 THEN CAST(COALESCE(value, 0) AS REAL) ELSE COALESCE(value, '') END"      \
    "  FROM kv WHERE key IS NOT NULL AND key <> '' ORDER BY rowid"

constexpr std::array kMigrations{
    // 0 -> 1: values are now stored typed, one row per key.
    "CREATE TABLE IF NOT EXISTS kv(key TEXT, value TEXT, type INT);"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK(type IN (0, 1, 2)),"
    "                   value NOT NULL) WITHOUT ROWID;"
    "INSERT OR REPLACE INTO prefs(key, type, value) " VASK_LEGACY_ROWS ";"
    "DROP TABLE kv;",
};
static_assert(kMigrations.size() == Prefs::kSchemaVersion, "one migration step per schema version");

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PrefEntry ReadEntry(sqlite3_stmt* row) {
    PrefEntry entry{ColumnText(row, 0), static_cast<PrefType>(sqlite3_column_int(row, 1)), 0};
    switch (entry.type) {
        case PrefType::Int:
            entry.value = sqlite3_column_int(row, 2);
            break;
        case PrefType::Float:
            entry.value = static_cast<float>(sqlite3_column_double(row, 2));
            break;
        case PrefType::String:
            entry.value = ColumnText(row, 2);
            break;
    }
    return entry;
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                sqlite3_bind_int(statement, index, v);
            else if constexpr (std::is_same_v<T, float>)
                sqlite3_bind_double(statement, index, v);
            else
                sqlite3_bind_text(statement, index, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        },
        value);
}

}  // namespace

void SqliteStore::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqliteStore::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStore::Opened SqliteStore::OpenFile(const std::string& path) {
    Opened opened;
    auto store = std::make_unique<SqliteStore>();
    const bool checked = store->OpenChecked(path);
    const int version = checked ? store->UserVersion() : -1;
    if (version > Prefs::kSchemaVersion) {
        store->ReadAll(opened.entries);
        opened.reason = "it was written by a newer version of the game (schema " + std::to_string(version) +
                        ", this one knows " + std::to_string(Prefs::kSchemaVersion) + ")";
        return opened;
    }
    if (version >= 0 && store->Migrate(version) && store->ReadAll(opened.entries) && store->PreparePut()) {
        opened.store = std::move(store);
        return opened;
    }
    opened.entries.clear();
    opened.damaged = store->damaged();
    opened.reason = store->error();
    return opened;
}

SqliteStore::Opened SqliteStore::OpenFileReadOnly(const std::string& path) {
    Opened opened;
    auto store = std::make_unique<SqliteStore>();
    const bool checked = store->Connect(path.c_str(), SQLITE_OPEN_READONLY) && store->PassesQuickCheck();
    const int version = checked ? store->UserVersion() : -1;
    const bool read = version >= 1 ? store->ReadAll(opened.entries) : version == 0 && store->ReadLegacy(opened.entries);
    if (read) {
        opened.store = std::move(store);
    } else {
        opened.entries.clear();
        opened.damaged = store->damaged();
        opened.reason = store->error();
    }
    return opened;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenMemory() {
    auto store = std::make_unique<SqliteStore>();
    if (store->Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) && store->Migrate(0))
        store->PreparePut();
    return store;
}

bool SqliteStore::OpenChecked(const std::string& path) {
    // WAL with synchronous=NORMAL: a commit is appended to the log and handed to the OS without
    // waiting for the flash, so it survives the game being killed at any moment (which the phone does
    // to background apps all the time) and the file stays consistent. Only a power cut or kernel crash
    // can lose the last commits. FULL would also survive that, but it syncs the flash on every commit,
    // which costs milliseconds per write on a phone — a hitch each time the game saves a coin.
    return Connect(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) && Exec("PRAGMA journal_mode = WAL") &&
           Exec("PRAGMA synchronous = NORMAL") && PassesQuickCheck();
}

bool SqliteStore::PassesQuickCheck() {
    Statement check = Prepare("PRAGMA quick_check(1)");
    if (!check) return false;
    if (sqlite3_step(check.get()) != SQLITE_ROW) return Fail();
    std::string verdict = ColumnText(check.get(), 0);
    if (verdict == "ok") return true;
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the report is logged as one line
    lastError_ = "integrity check: " + verdict;
    lastCode_ = SQLITE_CORRUPT;
    return false;
}

int SqliteStore::UserVersion() {
    Statement query = Prepare("PRAGMA user_version");
    if (query && sqlite3_step(query.get()) == SQLITE_ROW) return sqlite3_column_int(query.get(), 0);
    Fail();
    return -1;
}

bool SqliteStore::Migrate(int fromVersion) {
    for (int version = fromVersion; version < Prefs::kSchemaVersion; ++version) {
        // PRAGMA takes no bound parameters; the number is our own constant, never outside input.
        const std::string stamp = "PRAGMA user_version = " + std::to_string(version + 1);
        if (!Begin() || !Exec(kMigrations[version]) || !Exec(stamp.c_str()) || !Commit()) {
            Rollback();
            return false;
        }
    }
    return true;
}

bool SqliteStore::ReadAll(std::vector<PrefEntry>& entries) {
    Statement query = Prepare("SELECT key, type, value FROM prefs");
    if (!query) return false;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query.get())) == SQLITE_ROW) entries.push_back(ReadEntry(query.get()));
    return result == SQLITE_DONE || Fail();
}

bool SqliteStore::HasTable(const char* name) {
    Statement query = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    if (!query) return false;
    sqlite3_bind_text(query.get(), 1, name, -1, SQLITE_STATIC);
    return sqlite3_step(query.get()) == SQLITE_ROW;
}

/// A first-layout store read as it stands, without migrating it; an empty file has no entries.
bool SqliteStore::ReadLegacy(std::vector<PrefEntry>& entries) {
    if (!HasTable("kv")) return true;
    Statement query = Prepare(VASK_LEGACY_ROWS);
    if (!query) return false;
    std::map<std::string, PrefEntry> latest;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(query.get())) == SQLITE_ROW) {
        PrefEntry entry = ReadEntry(query.get());
        latest.insert_or_assign(entry.key, std::move(entry));
    }
    for (auto& [key, entry] : latest) entries.push_back(std::move(entry));
    return result == SQLITE_DONE || Fail();
}

bool SqliteStore::PreparePut() {
    put_ = Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)");
    return put_ != nullptr;
}

bool SqliteStore::Put(std::string_view key, const PrefValue& value) {
    sqlite3_stmt* put = put_.get();
    // SQLITE_STATIC: the bound text only has to outlive the step, and the statement is reset below.
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put, 2, static_cast<int>(value.index()));
    BindValue(put, 3, value);
    const bool done = sqlite3_step(put) == SQLITE_DONE || Fail();
    sqlite3_reset(put);
    return done;
}

bool SqliteStore::Begin() {
    return Exec("BEGIN IMMEDIATE");
}
bool SqliteStore::Commit() {
    return Exec("COMMIT");
}
// Best effort, and silent so the failure that made us roll back stays the reported one.
void SqliteStore::Rollback() {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqliteStore::damaged() const {
    return lastCode_ == SQLITE_CORRUPT || lastCode_ == SQLITE_NOTADB || lastCode_ == SQLITE_CANTOPEN;
}

bool SqliteStore::Fail() {
    lastError_ = sqlite3_errmsg(db_.get());
    lastCode_ = sqlite3_errcode(db_.get()) & 0xFF;
    return false;
}

bool SqliteStore::Connect(const char* path, int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path, &db, flags, nullptr);
    db_.reset(db);
    return result == SQLITE_OK || Fail();
}

bool SqliteStore::Exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK || Fail();
}

SqliteStore::Statement SqliteStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    return Statement(statement);
}

}  // namespace engine
