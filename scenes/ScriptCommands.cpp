// The game's script commands.
#include "scenes/ScriptCommands.h"

#include <vector>

#include "common/Diller.h"
#include "engine/runner/ScriptRunner.h"

namespace ff {

void AddScriptCommands(engine::ScriptRunner& runner) {
    runner.AddCommand("language", 1, [](const std::vector<double>& numbers) {
        // Script numbers arrive as doubles and the cast drops any fraction, so 1.9 picks language
        // 1.
        Diller::ChangeLanguage(static_cast<int>(numbers[0]));
    });
}

}  // namespace ff
