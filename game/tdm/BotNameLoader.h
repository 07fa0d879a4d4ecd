#pragma once
// Reads the pool of bot names that team matches draw both teams from: a JSON object
// {"names": ["Falcon", ...]} of plain names. A bad file gives one line naming the file and the
// entry, e.g. "bot_names.json: names[4]: expected a plain name of letters, digits, '_' or '-'".
#include <string>
#include <string_view>
#include <vector>

struct BotNameLoadResult {
    std::vector<std::string> names;  ///< in the order of the file
    std::string error;               ///< set when loading failed

    explicit operator bool() const { return error.empty(); }
};

class BotNameLoader {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr std::size_t kMaxNames = 500;
    static constexpr std::size_t kMaxNameLength = 20;  ///< fits a kill-feed row and a name tag
    static constexpr int kMaxDepth = 4;

    /// Read and check the file; errors name it by its file name.
    static BotNameLoadResult Load(const std::string& path);
    /// Check `text`; errors begin with `sourceName`.
    static BotNameLoadResult Parse(std::string_view text, std::string_view sourceName);
};
