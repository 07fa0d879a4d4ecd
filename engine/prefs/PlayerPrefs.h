#pragma once
// Static access to the current engine's store, as gameplay code reads and writes it. Without a
// store kit every read gives its default and writes are refused with an error.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Prefs;

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    /// Store over a value of another type (repairing a damaged entry).
    static bool ReplaceInt(std::string_view key, int value);
    static bool ReplaceFloat(std::string_view key, float value);
    static void Transaction(const std::function<void()>& writes);

    /// The current engine's store, or null.
    static Prefs* Store();
};

}  // namespace engine
