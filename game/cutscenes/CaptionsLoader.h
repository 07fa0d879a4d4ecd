#pragma once
// Reads the words of the radio voice lines: {"start_0.wav": "Move out! Clear the area.", …}, one
// caption (at most 200 characters of text) per clip file of the voice folder. A bad file gives one
// line naming the file and the entry, e.g. "captions.json: kill_0.wav: expected a non-empty string…".
#include <string>
#include <string_view>
#include <unordered_map>

struct CaptionsLoadResult {
    std::unordered_map<std::string, std::string> captions;  ///< the words by clip name (no ".wav")
    std::string error;                                      ///< set when loading failed

    explicit operator bool() const { return error.empty(); }
};

class CaptionsLoader {
public:
    static constexpr std::size_t kMaxBytes = 32 * 1024;
    static constexpr std::size_t kMaxCaptions = 200;
    static constexpr std::size_t kMaxCaptionLength = 200;
    static constexpr std::size_t kMaxFileNameLength = 64;
    static constexpr int kMaxDepth = 2;

    /// Read and check the file; errors name it by its file name.
    static CaptionsLoadResult Load(const std::string& path);
    /// Check `text`; errors begin with `sourceName`.
    static CaptionsLoadResult Parse(std::string_view text, std::string_view sourceName);
};
