// The headless runner's script language, parsed and checked apart from any
// engine, so that a whole script is known good before its first frame runs
// (and so that the parser can be tried on any text without a game).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    std::vector<double> numbers;  // the numeric arguments, parsed
};

// The largest number a script may write: it keeps every count of frames, every
// preference and every index the game takes within the integers they become.
constexpr double kLargestScriptNumber = 1e9;

// Whether `name` is one of the runner's own commands (ScriptRunner.h lists them).
bool IsRunnerCommand(std::string_view name);

// Parses every line of `text` into `out`; `gameCommands` gives the game's own
// commands and how many numbers each takes (a runner command of the same name
// wins). False with `error` naming the first bad line; `out` then holds the
// lines before it.
bool ParseScript(std::string_view text, const std::map<std::string, int, std::less<>>& gameCommands,
                 std::vector<ScriptCommand>& out, std::string& error);

// "script line N: what".
std::string ScriptLineError(int line, const std::string& what);

}  // namespace engine
