#include "engine/prefs/Prefs.h"

#include <array>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/SqliteStore.h"

namespace engine {
namespace {

const char* TypeName(std::size_t typeIndex) {
    constexpr std::array kNames{"an int", "a float", "a string"};
    return kNames[typeIndex];
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

/// "<path>.corrupt-<UTC time>", with a count after it when a store went bad twice in one second.
std::string AsideName(const std::string& path) {
    const std::string stamped = path + ".corrupt-" + UtcStamp();
    std::string aside = stamped;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = stamped + "-" + std::to_string(n);
    return aside;
}

// The write-ahead log a killed run left beside the store. SQLite folds it into the main file and
// deletes it when it closes the store, damaged or not, so a hard link taken before the store is
// opened is what keeps it for a bug report; when the store is sound the link goes again.
class KeptLog {
public:
    explicit KeptLog(const std::string& path) : log_(path + "-wal"), kept_(path + "-wal.kept") {
        std::error_code error;
        std::filesystem::remove(kept_, error);
        if (!std::filesystem::exists(log_, error)) return;
        std::filesystem::create_hard_link(log_, kept_, error);
        held_ = !error;
    }
    ~KeptLog() {
        std::error_code error;
        if (held_) std::filesystem::remove(kept_, error);
    }
    /// The kept log goes beside the moved-aside store.
    void MoveBeside(const std::string& aside) {
        std::error_code error;
        if (held_) std::filesystem::rename(kept_, aside + "-wal", error);
        held_ = held_ && error;
    }

private:
    std::string log_, kept_;
    bool held_ = false;
};

// Moves a damaged store out of the way so that a fresh one can start; the old file and its log stay
// beside it for a bug report. A leftover write-ahead log cannot leak into the fresh store: SQLite
// folds it into the old file when closing it and ignores one beside an empty file. False when there
// is nothing to move or the directory does not allow it.
bool MoveAside(const std::string& path, const std::string& reason, KeptLog& log) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return false;
    const std::string aside = AsideName(path);
    std::filesystem::rename(path, aside, error);
    if (error) return false;
    log.MoveBeside(aside);
    Log::ErrorF("prefs: ", path, " is unreadable or corrupt (", reason, "); moved it to ", aside,
                " and started a fresh store");
    return true;
}

const char* ValueProblem(const PrefValue& value) {
    const auto* number = std::get_if<float>(&value);
    if (number && !std::isfinite(*number)) return "the value is not a finite number";
    const auto* text = std::get_if<std::string>(&value);
    if (text && !IsValidUtf8(*text)) return "the value is not valid UTF-8";
    if (text && text->size() > Prefs::kMaxStringBytes) return "the value is longer than 64 KiB";
    return nullptr;
}

bool Refuse(std::string_view key, std::string_view reason) {
    Log::ErrorF("prefs: \"", key, "\" not stored: ", reason);
    return false;
}

}  // namespace

std::unique_ptr<Prefs> Prefs::Open(const std::string& filePath) {
    KeptLog log(filePath);
    SqliteStore::Opened opened = SqliteStore::OpenFile(filePath);
    if (!opened.store && opened.damaged && MoveAside(filePath, opened.reason, log)) {
        opened = SqliteStore::OpenFile(filePath);
    }
    if (opened.store)
        return std::make_unique<Prefs>(Token{}, filePath, std::move(opened.store), opened.entries);
    // A store that can be read but not written (a read-only file or folder, a full disk) still
    // holds the player's progress: play on with it in memory rather than from an empty profile.
    if (opened.entries.empty()) {
        SqliteStore::Opened readable = SqliteStore::OpenFileReadOnly(filePath);
        if (readable.store) opened.entries = std::move(readable.entries);
    }
    Log::ErrorF("prefs: cannot save to ", filePath, ": ", opened.reason,
                "; preferences stay in memory for this session");
    auto prefs = std::make_unique<Prefs>(Token{}, std::string(), SqliteStore::OpenMemory(), opened.entries);
    prefs->saveProblem_ = opened.reason.empty() ? "the store cannot be written" : opened.reason;
    prefs->unsavedPath_ = filePath;
    prefs->nextRetry_ = std::chrono::steady_clock::now() + prefs->retryInterval_;
    return prefs;
}

std::unique_ptr<Prefs> Prefs::OpenReadOnly(const std::string& filePath, std::string& error) {
    std::error_code missing;
    if (!std::filesystem::exists(filePath, missing)) return OpenInMemory();  // nothing stored yet
    SqliteStore::Opened opened = SqliteStore::OpenFileReadOnly(filePath);
    if (!opened.store) {
        error = opened.reason;
        return nullptr;
    }
    return std::make_unique<Prefs>(Token{}, std::string(), SqliteStore::OpenMemory(), opened.entries);
}

std::unique_ptr<Prefs> Prefs::OpenInMemory() {
    return std::make_unique<Prefs>(Token{}, std::string(), SqliteStore::OpenMemory(),
                                   std::vector<PrefEntry>{});
}

Prefs::Prefs(Token, std::string path, std::unique_ptr<SqliteStore> store,
             const std::vector<PrefEntry>& entries)
    : path_(std::move(path)), store_(std::move(store)) {
    for (const auto& entry : entries) cache_.insert_or_assign(entry.key, entry.value);
}

Prefs::~Prefs() = default;

template <class T>
const T* Prefs::Find(std::string_view key, const char* getter) const {
    const auto found = cache_.find(key);
    if (found == cache_.end()) return nullptr;
    if (const T* value = std::get_if<T>(&found->second)) return value;
    Log::ErrorF("prefs: ", getter, "(\"", key, "\") gives the default: the key holds ",
                TypeName(found->second.index()));
    return nullptr;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find<int>(key, "GetInt");
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key, "GetFloat");
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key, "GetString");
    return value ? *value : std::string(defaultValue);
}

bool Prefs::SetInt(std::string_view key, int value) {
    return Write(key, value);
}
bool Prefs::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}
bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

bool Prefs::Write(std::string_view key, PrefValue value) {
    if (key.empty() || !IsValidUtf8(key)) {
        Log::Error("prefs: a write with an empty or non-UTF-8 key was refused");
        return false;
    }
    if (const char* problem = ValueProblem(value)) return Refuse(key, problem);
    if (groupFailed_) return false;  // the group is lost already; its failure was reported once
    if (transactionDepth_ == 0) RetrySaveWhenDue();
    const auto found = cache_.find(key);
    if (found != cache_.end() && found->second.index() != value.index()) {
        return Refuse(key, Log::Join("the key holds ", TypeName(found->second.index()), ", not ",
                                     TypeName(value.index())));
    }
    if (!store_->Put(key, value)) {
        // Inside a group SQLite may have rolled the whole group back already: writing on would
        // commit the rest one by one, so the group stops here and is dropped whole.
        groupFailed_ = grouped_;
        return Refuse(key, "the write failed: " + store_->error());
    }
    if (found != cache_.end()) {
        found->second = std::move(value);
    } else {
        cache_.emplace(key, std::move(value));
    }
    return true;
}

void Prefs::SetSaveRetryInterval(std::chrono::steady_clock::duration interval) {
    retryInterval_ = interval;
    nextRetry_ = std::chrono::steady_clock::now() + interval;
}

void Prefs::RetrySaveWhenDue() {
    if (unsavedPath_.empty() || std::chrono::steady_clock::now() < nextRetry_) return;
    nextRetry_ = std::chrono::steady_clock::now() + retryInterval_;
    // The same checks as at start-up: a damaged file or one of a newer version is never written.
    SqliteStore::Opened opened = SqliteStore::OpenFile(unsavedPath_);
    if (!opened.store || !SaveSessionTo(*opened.store)) return;
    store_ = std::move(opened.store);
    path_ = std::exchange(unsavedPath_, {});
    saveProblem_.clear();
    Log::InfoF("prefs: ", path_, " can be written again; this session's progress is saved there");
}

bool Prefs::SaveSessionTo(SqliteStore& file) {
    if (!file.Begin()) return false;
    for (const auto& [key, value] : cache_) {
        if (!file.Put(key, value)) {
            file.Rollback();
            return false;
        }
    }
    return file.Commit();
}

bool Prefs::Replace(std::string_view key, PrefValue value) {
    const auto found = cache_.find(key);
    if (found != cache_.end() && found->second.index() != value.index()) cache_.erase(found);
    return Write(key, std::move(value));
}

bool Prefs::HasKey(std::string_view key) const {
    return cache_.contains(key);
}

std::vector<PrefEntry> Prefs::All() const {
    std::vector<PrefEntry> entries;
    entries.reserve(cache_.size());
    for (const auto& [key, value] : cache_)
        entries.push_back({key, static_cast<PrefType>(value.index()), value});
    return entries;
}

void Prefs::Transaction(const std::function<void()>& writes) {
    if (transactionDepth_ > 0) {
        writes();
        return;
    }
    RetrySaveWhenDue();
    grouped_ = store_->Begin();
    if (!grouped_)
        Log::ErrorF("prefs: cannot group writes (", store_->error(), "); each is saved on its own");
    auto before = cache_;
    ++transactionDepth_;
    writes();
    --transactionDepth_;
    if (grouped_ && (groupFailed_ || !store_->Commit())) {
        Log::ErrorF("prefs: a group of writes was not saved (", store_->error(), "); none of them were kept");
        store_->Rollback();
        cache_ = std::move(before);
    }
    grouped_ = groupFailed_ = false;
}

}  // namespace engine
