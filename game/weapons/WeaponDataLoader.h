#pragma once
// Reads the weapon table and checks every field. A bad file gives one line naming the file and the
// field, e.g. "weapons.json: weapons[3].magazine: expected a number from 1 to 500".
#include <string>
#include <string_view>
#include <vector>

#include "game/weapons/WeaponData.h"

struct WeaponLoadResult {
    std::vector<WeaponData> weapons;  ///< in the order of the file
    std::string error;                ///< set when loading failed

    explicit operator bool() const { return error.empty(); }
};

class WeaponDataLoader {
public:
    static constexpr int kMaxWeaponID = 31;
    static constexpr std::size_t kMaxBytes = 1u << 20;
    static constexpr int kMaxDepth = 8;

    /// Read and check the file; errors name it by its file name.
    static WeaponLoadResult Load(const std::string& path);
    /// Check `text`; errors begin with `sourceName`.
    static WeaponLoadResult Parse(std::string_view text, std::string_view sourceName);
};
