/*
 * Sends each log line to up to three places: standard error, an optional file and the innermost
 * live LogCapture. The settings sit in one LogState shared by the whole process. Log::Write reads
 * them for every line, while a LogCapture swaps itself in when constructed and puts the former
 * settings back when destroyed.
 */
#include "engine/core/Log.h"

#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex writing;  ///< loaders on worker threads log too
    bool toStderr = true;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
    LogCapture* capture = nullptr;
};

// Built on first use, so code that logs during static initialisation already finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::SetStderr(bool on) { State().toStderr = on; }

bool Log::SetFile(const std::string& path) {
    auto& state = State();
    // The old file closes before the new one opens, so a failed open leaves file logging off.
    state.file.reset();
    if (path.empty()) return true;
    state.file.reset(std::fopen(path.c_str(), "a"));
    return state.file != nullptr;
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    const std::lock_guard lock(state.writing);
    const char* prefix = level == LogLevel::Error ? "ERROR " : "";
    if (state.toStderr) {
        // A string_view need not end in a null, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (state.file) {
        std::fprintf(state.file.get(), "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        // Flushed per line so that the text already written survives a crash.
        std::fflush(state.file.get());
    }
    if (state.capture) state.capture->lines_.push_back({level, std::string(text)});
}

// Captures nest and must end in reverse order, since each restores what it found.
LogCapture::LogCapture(bool alsoStderr) : previous_(State().capture), previousStderr_(State().toStderr) {
    State().capture = this;
    State().toStderr = alsoStderr;
}

LogCapture::~LogCapture() {
    State().capture = previous_;
    State().toStderr = previousStderr_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::CountErrors() const {
    int n = 0;
    for (const auto& line : lines_) n += line.level == LogLevel::Error;
    return n;
}

}  // namespace engine
