#pragma once
// Debug log: information and error lines to standard error, optionally to a file, and
// capturable by tests. Process-wide, so loaders can report before an engine exists.
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    /// Join any streamable values into one line: Log::InfoF("Unlocked Levels :", n).
    template <class... Args>
    static void InfoF(const Args&... parts) { Info(Join(parts...)); }
    template <class... Args>
    static void ErrorF(const Args&... parts) { Error(Join(parts...)); }

    static void SetStderr(bool on);
    /// Also append every line to this file; an empty path closes it. False when it cannot open.
    static bool SetFile(const std::string& path);

    template <class... Args>
    static std::string Join(const Args&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }

private:
    friend class LogCapture;
    static void Write(LogLevel level, std::string_view text);
};

/// While alive, records every log line (tests read `lines()`); stderr output is muted unless asked.
class LogCapture {
public:
    explicit LogCapture(bool alsoStderr = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool ContainsError(std::string_view fragment) const;
    int CountErrors() const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* previous_;
    bool previousStderr_;
};

}  // namespace engine
