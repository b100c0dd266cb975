// libFuzzer entry for the headless runner's script parser: any text comes back
// as commands the runner can carry out as they stand (the right number of
// arguments, finite numbers small enough for the counts and indexes they
// become) or as a message naming the bad line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/runner/ScriptParser.h"

namespace {
void Check(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const std::map<std::string, int, std::less<>> game = {{"language", 1}};
    std::vector<engine::ScriptCommand> commands;
    std::string error;
    if (engine::ParseScript(text, game, commands, error)) {
        int previous = 0;
        for (const engine::ScriptCommand& c : commands) {
            Check(c.line > previous && !c.name.empty());
            previous = c.line;
            Check(engine::IsRunnerCommand(c.name) || game.count(c.name) == 1);
            for (double n : c.numbers) Check(std::isfinite(n) && std::abs(n) <= engine::kLargestScriptNumber);
            if (c.name == "frames" || c.name == "pref")
                Check(c.numbers.size() == 1 && c.numbers[0] == std::floor(c.numbers[0]));
            if (c.name == "stick") Check(std::abs(c.numbers[0]) <= 1 && std::abs(c.numbers[1]) <= 1);
        }
    } else {
        Check(error.rfind("script line ", 0) == 0);
    }
    return 0;
}
