/*
 * Checks each setting against its limits on the way out of the store and on the way in. Reads pass
 * a sentinel as the store's default, INT_MIN or NaN, and then ask HasKey whether the key is absent
 * or holds something unusable. An absent key yields the default and stays absent; an unusable
 * value is replaced and logged, so the next read finds a good one. Writes limit the value
 * silently.
 */
#include "game/persistence/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Must stay outside every setting's range and the frame rate list, or a real value would be taken
// for a missing one.
constexpr int kNoInt = std::numeric_limits<int>::min();

// The type of `value` selects the int or float store call, so callers must pass the setting's own
// type.
template <class T>
void Correct(std::string_view key, const std::string& held, T value) {
    engine::Log::InfoF("Settings: \"", key, "\" held ", held, "; set back to ", value);
    if constexpr (std::is_same_v<T, int>)
        engine::PlayerPrefs::ReplaceInt(key, value);
    else
        engine::PlayerPrefs::ReplaceFloat(key, value);
}

/// The stored float, or nullopt-like NaN when absent; a value of another type is corrected.
float CheckedFloat(std::string_view key, float fallback, float min, float max) {
    const float stored = engine::PlayerPrefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(stored)) {
        if (engine::PlayerPrefs::HasKey(key)) Correct(key, "a value of another type", fallback);
        return fallback;
    }
    if (stored >= min && stored <= max) return stored;
    Correct(key, std::to_string(stored), fallback);
    return fallback;
}

}  // namespace

int GameSettings::Read(const Int& s) {
    const int stored = engine::PlayerPrefs::GetInt(s.key, kNoInt);
    if (stored == kNoInt) {
        if (engine::PlayerPrefs::HasKey(s.key)) Correct(s.key, "a value of another type", s.fallback);
        return s.fallback;
    }
    if (stored >= s.min && stored <= s.max) return stored;
    // A GameQuality of 5 becomes 2, the nearest end, while a FieldOfView of 120 becomes the
    // default 65, not 100.
    const int corrected = s.clampToRange ? std::clamp(stored, s.min, s.max) : s.fallback;
    Correct(s.key, std::to_string(stored), corrected);
    return corrected;
}

float GameSettings::Read(const Float& s) {
    return CheckedFloat(s.key, s.fallback, s.min, s.max);
}

void GameSettings::Write(const Int& s, int value) {
    engine::PlayerPrefs::SetInt(s.key, std::clamp(value, s.min, s.max));
}

void GameSettings::Write(const Float& s, float value) {
    // NaN compares false with both limits and would pass through std::clamp unchanged, so it is
    // replaced first.
    if (std::isnan(value)) value = s.fallback;
    engine::PlayerPrefs::SetFloat(s.key, std::clamp(value, s.min, s.max));
}

// The horizontal value is read first, and corrected if need be, to serve as the fallback. With no
// vertical key and a horizontal 2.6 the result is 2.6, and nothing is stored, so it keeps
// following.
float GameSettings::LookSensitivityY() {
    return CheckedFloat(keys::ControllerSensitivityY, Read(LookSensitivityX), kMinLook, kMaxLook);
}

void GameSettings::SetLookSensitivityY(float value) {
    Write(Float{keys::ControllerSensitivityY, LookSensitivityX.fallback, kMinLook, kMaxLook}, value);
}

int GameSettings::FrameRateCap() {
    const int stored = engine::PlayerPrefs::GetInt(keys::FrameRateCap, kNoInt);
    if (stored == kNoInt && !engine::PlayerPrefs::HasKey(keys::FrameRateCap)) return kDefaultFrameRateCap;
    // Valid caps are a list, not a range: 90 lies between two of them and still becomes 60, while
    // 0 is accepted as unlimited.
    if (std::ranges::find(kFrameRateCaps, stored) != kFrameRateCaps.end()) return stored;
    Correct(keys::FrameRateCap,
            stored == kNoInt ? std::string("a value of another type") : std::to_string(stored),
            kDefaultFrameRateCap);
    return kDefaultFrameRateCap;
}

void GameSettings::SetFrameRateCap(int framesPerSecond) {
    const bool known = std::ranges::find(kFrameRateCaps, framesPerSecond) != kFrameRateCaps.end();
    engine::PlayerPrefs::SetInt(keys::FrameRateCap, known ? framesPerSecond : kDefaultFrameRateCap);
}
