/*
 * Forwards static preference calls to the Prefs kit of the current engine. The kit is looked up
 * again on each call, so no pointer here can outlive its engine. Reads fall back quietly when
 * there is no store, while writes go through StoreOrReport, which logs the key.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

Prefs* StoreOrReport(std::string_view key) {
    Prefs* store = PlayerPrefs::Store();
    if (!store) Log::ErrorF("No store for writing '", key, "'");
    return store;
}

}  // namespace

// HasCurrent is checked first so that a call made with no engine running gives null.
Prefs* PlayerPrefs::Store() {
    return Engine::HasCurrent() ? Engine::Current().GetKit<Prefs>() : nullptr;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    Prefs* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    Prefs* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Prefs* store = Store();
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    Prefs* store = StoreOrReport(key);
    // The && returns false without touching a null store, already logged by StoreOrReport.
    return store && store->SetInt(key, value);
}

bool PlayerPrefs::ReplaceInt(std::string_view key, int value) {
    // Unlike SetInt, Prefs::Replace first drops a cached value of another type, so the type check
    // in its write does not refuse the new one.
    Prefs* store = StoreOrReport(key);
    return store && store->Replace(key, value);
}

bool PlayerPrefs::ReplaceFloat(std::string_view key, float value) {
    Prefs* store = StoreOrReport(key);
    return store && store->Replace(key, value);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    Prefs* store = StoreOrReport(key);
    return store && store->SetFloat(key, value);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Prefs* store = StoreOrReport(key);
    return store && store->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Prefs* store = Store();
    return store && store->HasKey(key);
}

// Without a store the callback still runs, so its other effects happen and each write inside
// reports its own refusal.
void PlayerPrefs::Transaction(const std::function<void()>& writes) {
    if (Prefs* store = Store())
        store->Transaction(writes);
    else
        writes();
}

}  // namespace engine
