// Diagnostic log. The game writes fixed lines here ("Dosya Yok", "Offline: 12");
// they are never shown to the player. Sinks receive every line: the console
// sink for developers, a capturing sink for tests and the script runner.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
   public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Echo lines to standard error (on by default; the headless runner turns it off
    // so that a script's output holds only what it asked for).
    static void SetConsoleEcho(bool on);
};

// Collects every line written while it lives; sinks nest, the newest is outermost.
class LogCapture {
   public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    std::vector<LogLine> TakeLines();  // returns the lines and forgets them
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;

   private:
    friend class Log;
    std::vector<LogLine> lines_;
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
