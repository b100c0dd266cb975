// Script parsing: every line checked for its command, its argument count and
// its numbers before the run begins.
#include "engine/runner/ScriptParser.h"

#include <cmath>
#include <sstream>

#include "engine/core/NumberText.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {

// The number range is inclusive and counts from 0 after the command name. For "slide", {2, 1, 1}
// means two arguments, of which only the second is parsed as a number.
struct Shape {
    int words;        // arguments after the command name
    int firstNumber;  // index of the first numeric argument, -1 for none
    int lastNumber;   // index of the last numeric argument
};

// The transparent std::less<> lets find() take a string_view without building a string first.
const std::map<std::string, Shape, std::less<>>& Shapes() {
    static const std::map<std::string, Shape, std::less<>> shapes = {
        {"frames", {1, 0, 0}},       {"wait", {1, 0, 0}},        {"stick", {2, 0, 1}},
        {"key", {2, -1, -1}},        {"tap", {2, 0, 1}},         {"hold", {3, 0, 2}},
        {"tap-object", {1, -1, -1}}, {"press", {1, -1, -1}},     {"slide", {2, 1, 1}},
        {"pause", {1, -1, -1}},      {"focus", {1, -1, -1}},     {"quit", {0, -1, -1}},
        {"clock", {1, 0, 0}},        {"pref", {2, 1, 1}},        {"dump", {0, -1, -1}},
        {"log", {0, -1, -1}},        {"type", {1, -1, -1}},      {"tap-ground", {2, 0, 1}},
        {"drag", {5, 0, 4}},         {"drag-ground", {5, 0, 4}},
    };
    return shapes;
}

// A number, or a problem to report: a word that is no number, or one so large that
// the whole number the game makes of it would overflow.
bool ParseNumber(const std::string& text, double& value, std::string& problem) {
    std::string_view s = text;
    // One leading plus is dropped before parsing, while the messages below still quote the word as
    // written.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // Testing for finite values here matters because NaN would pass the size check below: every
    // comparison with it is false.
    if (!ParseWholeNumber(s, value) || !std::isfinite(value)) {
        problem = "'" + text + "' is not a number";
        return false;
    }
    if (std::abs(value) > kLargestScriptNumber) {
        problem = "'" + text + "' is beyond the largest number a script takes (1e9)";
        return false;
    }
    return true;
}

// Splitting on runs of whitespace also drops the carriage return of a Windows line ending, and a
// blank line gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    for (std::string w; stream >> w;) words.push_back(w);
    return words;
}

// Checks the arguments that are not plain numbers.
bool CheckWords(const ScriptCommand& c, std::string& problem) {
    auto onOff = [&](const std::string& w) { return w == "on" || w == "off"; };
    if (c.name == "key" && c.args[1] != "down" && c.args[1] != "up")
        problem = "expected down or up, got '" + c.args[1] + "'";
    if ((c.name == "pause" || c.name == "focus") && !onOff(c.args[0]))
        problem = "expected on or off, got '" + c.args[0] + "'";
    if (c.name == "frames" && (c.numbers[0] < 0 || c.numbers[0] != std::floor(c.numbers[0])))
        problem = "frames needs a whole number >= 0";
    bool timed = c.name == "wait" || c.name == "hold" || c.name == "drag" || c.name == "drag-ground";
    // The duration is the last number of each timed command, so "hold 1 2 -3" fails on the -3.
    if (timed && c.numbers.back() < 0) problem = "seconds must not be negative";
    if (c.name == "stick" && (std::abs(c.numbers[0]) > 1 || std::abs(c.numbers[1]) > 1))
        problem = "stick axes must be within -1..1";
    if (c.name == "pref" && c.numbers[0] != std::floor(c.numbers[0]))
        problem = "preferences hold whole numbers";
    if (c.name == "type" && !IsValidUtf8(c.args[0])) problem = "type needs UTF-8 text";
    return problem.empty();
}

// Parses the arguments at [first, last] as numbers into `c.numbers`.
bool ParseNumbers(ScriptCommand& c, int first, int last, std::string& problem) {
    // A `first` of -1 skips the loop for commands without numbers, as does a `last` of -1 for a
    // game command that takes none.
    for (int i = first; i >= 0 && i <= last; ++i) {
        double value;
        if (!ParseNumber(c.args[static_cast<std::size_t>(i)], value, problem)) return false;
        c.numbers.push_back(value);
    }
    return true;
}

}  // namespace

bool IsRunnerCommand(std::string_view name) { return Shapes().find(name) != Shapes().end(); }

std::string ScriptLineError(int line, const std::string& what) {
    return "script line " + std::to_string(line) + ": " + what;
}

// Each line passes through the same steps: cut the comment, split into words, match the count,
// parse numbers, check values. Commands are appended to `out`, which is not cleared first.
bool ParseScript(std::string_view text, const std::map<std::string, int, std::less<>>& gameCommands,
                 std::vector<ScriptCommand>& out, std::string& error) {
    int number = 0;
    std::size_t start = 0;
    // The <= is safe because the last line sets start to size + 1: for "quit", end is 4 and start
    // becomes 5. Empty text makes one pass and finds no words.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so messages match the line numbers of the script
        // text.
        ++number;
        // The cut comes before splitting and knows no quoting, so "type a#b" types only "a".
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        ScriptCommand c{number, words[0], {words.begin() + 1, words.end()}, {}};
        auto shape = Shapes().find(c.name);
        std::string problem;
        // The game's table counts only when the runner has no command of that name.
        if (auto own = gameCommands.find(c.name); shape == Shapes().end() && own != gameCommands.end()) {
            if (static_cast<int>(c.args.size()) != own->second)
                return error = ScriptLineError(
                           number, c.name + " takes " + std::to_string(own->second) + " argument(s)"),
                       false;
            // Every argument of a game command is a number, so a count of 2 parses indices 0 to 1.
            if (!ParseNumbers(c, 0, own->second - 1, problem))
                return error = ScriptLineError(number, problem), false;
            out.push_back(std::move(c));
            continue;
        }
        if (shape == Shapes().end())
            return error = ScriptLineError(number, "unknown command '" + c.name + "'"), false;
        if (static_cast<int>(c.args.size()) != shape->second.words)
            return error = ScriptLineError(
                       number, c.name + " takes " + std::to_string(shape->second.words) + " argument(s)"),
                   false;
        // The order matters: CheckWords reads the numbers that ParseNumbers stores, and the ||
        // skips it when parsing fails.
        if (!ParseNumbers(c, shape->second.firstNumber, shape->second.lastNumber, problem) ||
            !CheckWords(c, problem))
            return error = ScriptLineError(number, problem), false;
        out.push_back(std::move(c));
    }
    return true;
}

}  // namespace engine
