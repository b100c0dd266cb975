// Diagnostic log: a list of capture sinks plus an optional echo to stderr.
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Passes each log line to the captures alive at that moment and, while the echo is on, to stderr.
// One shared state holds plain pointers to the captures, added by their constructors and removed
// by their destructors, so a capture sees only lines written during its lifetime.
struct LogState {
    std::vector<LogCapture*> captures;
    bool consoleEcho = true;
};
LogState& State() {
    // Built on first use, so a capture made during static initialization already finds it.
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    for (LogCapture* capture : state.captures) capture->lines_.push_back({level, std::string(text)});
    if (state.consoleEcho)
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetConsoleEcho(bool on) { State().consoleEcho = on; }

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    // Removal goes by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<LogLine> LogCapture::TakeLines() {
    std::vector<LogLine> taken;
    taken.swap(lines_);
    return taken;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
