// Furrowfield entry point: reads the command line, builds the engine and the
// game, and runs either the headless runner or the windowed game.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FirstFrame.h"
#include "app/WindowedGame.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/runner/ScriptRunner.h"
#include "engine/runner/StateDump.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/ScriptCommands.h"

namespace {

// The script from its file, or from standard input when none is named.
bool ReadScript(const ff::CommandLine& options, std::string& script) {
    std::ostringstream all;
    if (options.scriptPath.empty()) {
        all << std::cin.rdbuf();
    } else {
        std::ifstream file(options.scriptPath, std::ios::binary);
        if (!file) {
            std::cerr << "furrowfield: cannot read script " << options.scriptPath << "\n";
            return false;
        }
        all << file.rdbuf();
    }
    script = all.str();
    return true;
}

// Frames at the runner's fixed step until one has run in a scene the player
// can act in; a loader that never gets there is given up after a minute of game time.
int RunUntilInteractive(engine::Engine& engine, const ff::CommandLine& options) {
    ff::FirstFrame first;
    for (long frame = 0; frame * options.frameSeconds < 60.0f; ++frame) {
        first.BeforeFrame(engine);
        engine.Frame(options.frameSeconds);
        engine.clock.Advance(options.frameSeconds);
        if (first.Shown(engine)) return 0;
    }
    std::cerr << "furrowfield: no scene to play came up within a minute\n";
    return 1;
}

int RunHeadless(const ff::CommandLine& options) {
    std::string script;
    if (!ReadScript(options, script)) return 2;
    engine::Log::SetConsoleEcho(options.verbose);
    engine::EngineConfig config;
    config.dataFolder = options.dataFolder;
    config.seed = options.seed;
    engine::Engine engine(config);
    // Laid out as a window of that size would be; script pointers and the dump's rects are its pixels.
    engine::Screen::SetPixelSize({options.windowWidth, options.windowHeight});
    ff::LoadSounds(options, engine.audio);  // the null output records what plays
    ff::FirstFrame::Done("sounds");
    engine::ScriptRunner runner(engine, options.frameSeconds, std::cout, std::cerr);
    ff::AddScriptCommands(runner);
    std::string error;
    if (!runner.Load(script, error)) {
        std::cerr << "furrowfield: " << error << "\n";
        return 2;
    }
    if (!ff::StartGame(options, engine)) return 2;
    ff::FirstFrame::Done("scene built");
    if (options.timeStart) return RunUntilInteractive(engine, options);
    return runner.Run();
}

}  // namespace

#if defined(__EMSCRIPTEN__)
// The browser build's read-only look at the game, for tests that play it in a
// page (Module.dump() in app/web/index.html): what the headless runner's `dump` prints.
extern "C" __attribute__((used)) const char* ff_web_dump() {
    static std::string text;
    text = engine::Engine::Exists() ? engine::StateDump::Build().dump() : "null";
    return text.c_str();
}
#endif

// A bad model or catalogue entry stops the start, naming the file and the entry.
bool LoadContentOrSay(const ff::CommandLine& options) {
    std::string error;
    std::string folder = options.assetFolder.empty() ? ff::DefaultAssetFolder() : options.assetFolder;
    if (ff::LoadGameContent(folder, error)) return true;
    std::cerr << "furrowfield: bad game content: " << error << "\n";
    return false;
}

int main(int argc, char** argv) {
    ff::FirstFrame::MainBegins();
    ff::CommandLine options;
    std::string error;
    if (!ff::ParseCommandLine(argc, argv, options, error)) {
        std::cerr << "furrowfield: " << error << "\n" << ff::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << ff::Usage();
        return 0;
    }
    if (!LoadContentOrSay(options)) return 2;
    ff::FirstFrame::Done("content");
    if (options.headless) return RunHeadless(options);
    // A script plays in the window too; a screenshot after it shows the frame it ended on.
    std::string script;
    bool scripted = !options.scriptPath.empty();
    if (scripted && !ReadScript(options, script)) return 2;
    return ff::RunWindowed(options, scripted ? &script : nullptr);
}
