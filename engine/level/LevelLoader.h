#pragma once
// Reads a level layout from JSON and checks every field. A bad file gives one line naming the file
// and the field, e.g. "arena.json: boxes[3].size: expected 3 positive numbers up to 10000".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/level/LevelData.h"

namespace engine {

struct LevelLoadResult {
    std::optional<LevelData> level;
    std::string error;  ///< set when `level` is empty

    explicit operator bool() const { return level.has_value(); }
};

class LevelLoader {
public:
    /// Larger input is refused before parsing.
    static constexpr std::size_t kMaxBytes = 4u << 20;
    /// Arrays and objects nested deeper than this are refused while parsing.
    static constexpr int kMaxDepth = 16;

    /// Read and check the file; errors name the file by its file name.
    static LevelLoadResult Load(const std::string& path);
    /// Check `text`; errors begin with `sourceName`.
    static LevelLoadResult Parse(std::string_view text, std::string_view sourceName);
};

}  // namespace engine
