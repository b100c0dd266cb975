// The windowed main loop: events, one engine frame, present; or a fixed number
// of frames at a fixed step (or a script) and a screenshot (also under Xvfb with Mesa).
#include "app/WindowedGame.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/FirstFrame.h"
#include "engine/Engine.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SdlAudioOutput.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/UiPainter.h"
#include "engine/platform/WebPage.h"
#include "engine/render/ModelData.h"
#include "engine/runner/ScriptRunner.h"
#include "scenes/AdsScene.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/ScriptCommands.h"
#include "services/LocalAdsSdk.h"

namespace ff {

namespace {

// Every item's picture, the HUD's own pictures and the help pages' pictures, drawn from the models of
// the same names.
void RenderItemPictures(engine::GlRenderer& renderer, engine::UiPainter& ui) {
    std::set<std::string> drawn;  // a picture both an item and a help page show is drawn once
    auto render = [&](const std::string& name) {
        if (!drawn.insert(name).second) return;
        if (unsigned texture = renderer.RenderIcon(name)) ui.AddSprite(name, texture);
    };
    for (const char* hud :
         {"hud_gold", "hud_cash", "hud_backpack", "hud_close", "hud_lock", "hud_sound_on", "hud_sound_off",
          "hud_bars_on", "hud_bars_off", "hud_battery_on", "hud_battery_off"})
        render(hud);
    for (const Item* item : Content().items.items)
        if (item && !item->Icon.empty()) render(item->Icon);
    for (const HelpPage& page : Content().help.pages)
        if (!page.picture.sprite.empty()) render(page.picture.sprite);
}

}  // namespace

bool StartGame(const CommandLine& options, engine::Engine& engine) {
    for (const auto& [key, value] : options.preferences) engine.preferences.SetInt(key, value);
    std::string fault;
    LocalAdBehaviourOf(engine.preferences, fault);
    if (!fault.empty()) {
        std::cerr << "furrowfield: " << fault << "\n";
        return false;
    }
    // The ads and app services of this build: the local ones (a real SDK's adapter would go here).
    InstallLocalSdks(options.seed);
    RegisterGame(engine);
    return StartScene(engine, options.startScene);
}

bool StartScene(engine::Engine& engine, int index) {
    if (engine.Start(index)) return true;
    std::cerr << "furrowfield: there is no scene with build index " << index
              << " (the scenes are 0 loader, 1 farm, 2 town, 4 tutorial, 5 first run)\n";
    return false;
}

std::string SoundFolder(const CommandLine& options) {
    return options.assetFolder.empty() ? std::string(FF_BUILT_ASSET_DIR) + "/sounds"
                                       : options.assetFolder + "/sounds";
}

void LoadSounds(const CommandLine& options, engine::AudioSystem& audio) {
    std::vector<std::string> errors;
    int loaded = engine::LoadClipFolder(SoundFolder(options), audio, errors);
    for (const std::string& e : errors) engine::Log::Error(e);
    if (loaded == 0)
        engine::Log::Warning("No sounds in " + SoundFolder(options) + "; the game plays silently");
}

namespace {

// Runs the script with the window drawing every frame, then writes the
// screenshot when one was asked for; the script's dumps go to standard output.
int RunScriptInWindow(const CommandLine& options, engine::Engine& engine, engine::ScriptRunner& runner,
                      engine::SdlPlatform& platform, engine::GlRenderer& renderer, engine::UiPainter& ui) {
    glm::ivec2 size = platform.FramebufferSize();
    renderer.SetViewport(size.x, size.y);
    ui.frameSeconds = options.frameSeconds;
    int status = runner.Run();
    std::string error;
    if (status == 0 && !options.screenshotPath.empty() && !platform.WritePng(options.screenshotPath, error)) {
        std::cerr << "furrowfield: " << error << "\n";
        status = 1;
    }
    engine.SetRenderer(nullptr);
    return status;
}

}  // namespace

namespace {

// When the next frame begins. Deadlines follow one another a period apart, so
// the rate holds without drifting by the few microseconds each wake-up is late;
// a frame that ran long starts the count again rather than hurrying to catch up.
// Each sleep ends a little early: where the display's vsync is honoured the swap
// then waits out the rest, and a sleep that ran past the refresh it was meant
// for would make the swap wait a whole refresh more (halving the rate).
class FrameDeadlines {
   public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kEarly = 0.97;  // share of a period slept
    struct Wait {
        Clock::time_point until, earliest;
    };

    // After a frame was shown at `now`: how long to sleep before the next.
    Wait Next(Clock::time_point now, const engine::FramePacer& pacer) {
        next_ = std::max(start_ + Period(kEarly / pacer.Rate()), now);
        // Input may end a long sleep early, but no sooner than a full-rate frame after the last.
        return {next_, start_ + Period(kEarly / pacer.FullRate())};
    }
    // The sleep is over at `now`: the frame begins (on its deadline, or sooner for input).
    void Began(Clock::time_point now) { start_ = std::min(next_, now); }

   private:
    static Clock::duration Period(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    Clock::time_point start_ = Clock::now(), next_ = Clock::now();
};

// --cpu-report: the machine time the window loop takes, as CPU seconds (of every
// thread of the process, the software renderer's too) per wall second, measured
// after a settling time in which the first frames build their buffers; --walk
// keeps the farmer walking in circles meanwhile, as a player's held stick would.
class CpuReport {
   public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kSettleSeconds = 2.0;
    static constexpr float kTurnPerSecond = 0.6f;  // radians: a wide circle on the farm

    explicit CpuReport(const CommandLine& options)
        : seconds_(options.cpuReportSeconds), walk_(options.walk), paced_(!options.unpaced) {}

    void Walk(engine::Engine& engine, Clock::time_point now) const {
        float turn = kTurnPerSecond * std::chrono::duration<float>(now - begin_).count();
        engine.input.SetVirtualStick({std::cos(turn), std::sin(turn)});
    }

    // True once the report is written.
    bool Done(Clock::time_point now) {
        if (seconds_ <= 0.0f) return false;
        double since = std::chrono::duration<double>(now - begin_).count();
        if (since < kSettleSeconds) return false;
        if (frames_++ == 0) {
            measuredFrom_ = now;
            cpuFrom_ = ProcessCpuSeconds();
            return false;
        }
        double wall = std::chrono::duration<double>(now - measuredFrom_).count();
        if (wall < seconds_) return false;
        double cpu = ProcessCpuSeconds() - cpuFrom_;
        std::cout << nlohmann::json{{"cpuSecondsPerSecond", cpu / wall},
                                    {"cpuSeconds", cpu},
                                    {"wallSeconds", wall},
                                    {"framesPerSecond", (frames_ - 1) / wall},
                                    {"walking", walk_},
                                    {"paced", paced_}}
                         .dump()
                  << std::endl;
        return true;
    }

   private:
    static double ProcessCpuSeconds() {
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
        return seconds(use.ru_utime) + seconds(use.ru_stime);
    }

    double seconds_;
    bool walk_, paced_;
    Clock::time_point begin_ = Clock::now(), measuredFrom_;
    double cpuFrom_ = 0.0;
    long frames_ = 0;
};

}  // namespace

int RunWindowed(const CommandLine& options, const std::string* script) {
    engine::Log::SetConsoleEcho(options.verbose);
    bool screenshot = !options.screenshotPath.empty();
    // The window goes last: the painter's textures and buffers go while its context is still there.
    engine::SdlPlatform platform;
    engine::UiPainter ui;
    ui.PrepareFonts(options.fontPath);  // while the speakers and the window open
    engine::EngineConfig config;
    config.dataFolder = options.dataFolder;
    config.seed = options.seed;
    // Outlives the engine: sources stop on it as the world goes. Screenshots stay silent.
    std::optional<engine::SdlAudioOutput> speakers;
    if (!screenshot) speakers.emplace();
    FirstFrame::Done("speakers");
    engine::Engine engine(config);
    if (speakers) engine.audio.SetOutput(&*speakers);
    LoadSounds(options, engine.audio);
    FirstFrame::Done("sounds");
    std::string error;
    if (!platform.Open({options.windowWidth, options.windowHeight, screenshot, "Furrowfield"}, error)) {
        std::cerr << "furrowfield: " << error << "\n";
        return 1;
    }
    FirstFrame::Done("window");
    const engine::ModelLibrary& models = Content().models;
    engine::GlRenderer renderer;
    if (!ui.Init(options.fontPath, platform.Dialect(), error) ||
        !renderer.Init(models, &ui, platform.Dialect(), error)) {
        std::cerr << "furrowfield: " << error << "\n";
        return 1;
    }
    ui.overlay = options.overlay;
    FirstFrame::Done("renderer");
    RenderItemPictures(renderer, ui);
    FirstFrame::Done("item pictures");
    engine.SetRenderer(&renderer);
    std::optional<engine::ScriptRunner> runner;
    if (script) {
        runner.emplace(engine, options.frameSeconds, std::cout, std::cerr);
        AddScriptCommands(*runner);
        if (!runner->Load(*script, error)) {
            std::cerr << "furrowfield: " << error << "\n";
            return 2;
        }
    }
    if (!StartGame(options, engine)) return 2;
    FirstFrame::Done("scene built");
    if (runner) return RunScriptInWindow(options, engine, *runner, platform, renderer, ui);

    // A page that is hidden or left gets no more frames: its pause (and the save
    // that comes with it) is played in a frame of its own there and then.
    engine::OnPageVisibility([&engine](bool hidden) {
        engine.QueueAppEvent(hidden ? engine::AppEvent::Pause : engine::AppEvent::Resume);
        if (!hidden) return;
        engine.Frame(0.0f);
        engine::KeepDataFolder();
    });

    engine.pacing.SetDisplayRate(platform.DisplayRate());
    FrameDeadlines deadlines;
    FrameDeadlines::Wait wait{};
    bool waiting = false;  // a paced frame's deadline is ahead
    CpuReport report(options);
    auto last = std::chrono::steady_clock::now();
    FirstFrame first;
    int frame = 0;
    int status = 0;
    // Closes the game after the last frame; false, for the main loop.
    auto close = [&]() {
        if (!options.timeStart) {  // a timing run leaves the save as it found it
            engine.RequestQuit();
            engine.Frame(0.0f);  // deliver the quit event: the game saves
            engine::KeepDataFolder();
        }
        engine.SetRenderer(nullptr);  // the renderer and painter go before the engine's world
        return false;
    };
    // One turn of the loop; false once the game is closed.
    auto step = [&]() -> bool {
        if (waiting) {
            // The page calls this at the display's rate and cannot be made to sleep:
            // the calls before a paced frame's deadline pass, the canvas keeping its picture.
            if (!platform.FrameDue(wait.until, wait.earliest)) return true;
            deadlines.Began(std::chrono::steady_clock::now());
            waiting = false;
        }
        if (engine.QuitRequested() || (!platform.PumpEvents(engine) && !screenshot)) return close();
        if (platform.ToggleOverlayPressed()) ui.overlay = !ui.overlay;
        auto now = std::chrono::steady_clock::now();
        float seconds = screenshot ? options.frameSeconds : std::chrono::duration<float>(now - last).count();
        last = now;
        if (options.walk) report.Walk(engine, now);
        glm::ivec2 size = platform.FramebufferSize();
        renderer.SetViewport(size.x, size.y);
        ui.frameSeconds = seconds;
        ui.pacedRate = engine.pacing.Rate();
        ui.pacedReason = engine.LastLivelinessReason();
        first.BeforeFrame(engine);
        engine.Frame(seconds);
        ui.lastFrame = engine.LastRenderStats();
        engine::KeepDataFolder();  // in a browser, what this frame saved goes to the page's storage
        if (screenshot && ++frame >= options.frames) {
            if (!platform.WritePng(options.screenshotPath, error)) {
                std::cerr << "furrowfield: " << error << "\n";
                status = 1;
            }
            return close();
        }
        platform.Present();
        if (options.timeStart && first.Shown(engine)) return close();
        if (report.Done(now)) return close();
        if (screenshot || options.unpaced) return true;  // as fast as the frames go
        wait = deadlines.Next(std::chrono::steady_clock::now(), engine.pacing);
        if (engine::kMainLoopSleeps) {
            platform.WaitForFrame(wait.until, wait.earliest);
            deadlines.Began(std::chrono::steady_clock::now());
        } else {
            waiting = true;
        }
        return true;
    };
    engine::RunMainLoop(step);          // in a browser this never returns: the page calls `step`
    engine::OnPageVisibility(nullptr);  // it held this engine, which goes now
    return status;
}

}  // namespace ff
