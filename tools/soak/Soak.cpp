// The soak: plays the game headless for hours of game time with seeded random
// input — taps anywhere and on the ground by the farmer, the joystick, every
// button and slider that shows, keys, pauses, focus changes, and quits followed
// by a new start of the app some time later — and checks the game's rules after
// every frame (SoakChecks.h) and every save file after every quit and pause.
// The first broken rule stops it with exit status 1, naming the rule, the
// frame and the seed; a clean run prints what it played and exits with 0.
//
//   soak [--hours H | --minutes M] [--seed N] [--data-dir DIR] [--fresh] [--frame-dt S] [--verbose] [--rich]
//   [--rich]
#include <sys/resource.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "common/Tags.h"
#include "common/WorldRegistry.h"
#include "common/records/SaveRecords.h"
#include "economy/Inventory.h"
#include "engine/Engine.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/services/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"
#include "player/PlayerController.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/save/SaveFiles.h"
#include "tools/soak/SoakChecks.h"

namespace {

struct Options {
    double gameSeconds = 3600.0;
    std::uint64_t seed = 1;
    std::string dataFolder = "soak-data";
    bool fresh = false;  // empty the data folder first: the first start is a new player's
    float frameSeconds = 1.0f / 60.0f;
    bool verbose = false;  // a line for every start of the app
    bool rich = false;     // with --fresh: a farmer past the tutorial with gold, seeds, saplings and machines
};

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto number = [&](double& out) {
            if (i + 1 >= argc) return error = arg + " needs a value", false;
            const std::string v = argv[++i];
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
            if (ec != std::errc() || end != v.data() + v.size() || !(out > 0.0))
                return error = arg + " needs a number above zero, got '" + v + "'", false;
            return true;
        };
        double value = 0.0;
        if (arg == "--hours" || arg == "--minutes") {
            if (!number(value)) return false;
            o.gameSeconds = value * (arg == "--hours" ? 3600.0 : 60.0);
        } else if (arg == "--seed") {
            if (!number(value)) return false;
            o.seed = static_cast<std::uint64_t>(value);
        } else if (arg == "--frame-dt") {
            if (!number(value) || value > 0.25) return error = "--frame-dt needs seconds in (0, 0.25]", false;
            o.frameSeconds = static_cast<float>(value);
        } else if (arg == "--data-dir" && i + 1 < argc) {
            o.dataFolder = argv[++i];
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--rich") {
            o.rich = true;
        } else if (arg == "--fresh") {
            o.fresh = true;
        } else {
            return error = "unknown argument '" + arg + "'", false;
        }
    }
    return true;
}

// A farmer who has finished the tutorial, at level 10 with gold to spend and a backpack of
// seeds, saplings, fruit and two machines: random play then reaches the buildings and the
// machines as well as the fields.
bool StartRich(const std::string& folder) {
    ff::OyuncuData r;
    r.envanterKodları.fill(ff::kEmptySlotCode);
    const int backpack[][2] = {{0, 20}, {1, 20},  {2, 20},  {9, 20}, {49, 3},
                               {50, 3}, {35, 10}, {19, 10}, {44, 1}, {43, 1}};
    for (std::size_t slot = 0; slot < std::size(backpack); ++slot) {
        r.envanterKodları[slot] = backpack[slot][0];
        r.envanterMiktarlari[slot] = backpack[slot][1];
        r.envanterDoluMu[slot] = true;
    }
    r.Level = 10;
    r.XP = 0;
    r.MaxXP = 137;
    r.GOLD = 3000;
    r.MaxGOLD = 6000;
    r.Health = 100.0f;
    engine::Preferences preferences;
    preferences.Open(folder);
    preferences.SetInt(ff::kPrefTutorBitti, 1);
    return ff::SaveSingle<ff::OyuncuData>(folder, r);
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A random player: one action at a time, each a few steps apart in frames.
class RandomPlayer {
   public:
    RandomPlayer(engine::Engine& engine, std::mt19937_64& random) : engine_(engine), random_(random) {}

    // Called before every frame; true when the player quits the app.
    bool BeforeFrame() {
        if (wait_ > 0) {
            --wait_;
            return false;
        }
        if (!steps_.empty()) {
            auto step = std::move(steps_.front());
            steps_.erase(steps_.begin());
            step();
            return quit_;
        }
        Choose();
        return quit_;
    }

    int buttonsPressed = 0, pauses = 0;

   private:
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    int Frames(float seconds) const { return std::max(1, static_cast<int>(seconds * 60.0f)); }
    void Then(int framesLater, std::function<void()> step) {
        steps_.push_back([this, framesLater, step = std::move(step)] {
            step();
            wait_ = framesLater;
        });
    }

    void Tap(glm::vec2 at) {
        Then(1, [this, at] { engine_.input.QueuePointer(true, at); });
        Then(1, [this, at] { engine_.input.QueuePointer(false, at); });
    }

    // Every control a finger could reach now: shown, interactable, with a place on the screen.
    template <class Control>
    std::vector<engine::GameObject*> Shown() const {
        std::vector<engine::GameObject*> found;
        engine_.world.ForEachObject([&](engine::GameObject& object) {
            const Control* control = object.GetComponent<Control>();
            glm::vec2 centre;
            if (control && !object.IsDestroyed() && object.ActiveInHierarchy() && control->IsInteractable() &&
                engine::EventSystem::ScreenCenterOf(object, centre))
                found.push_back(&object);
        });
        return found;
    }

    // A press of the named control, if it shows when the step comes (a player's plan can fail).
    void Press(std::string name) {
        Then(1, [this, name] {
            engine::GameObject* object = engine_.world.Find(name);
            glm::vec2 centre;
            const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
            if (!button || !button->IsInteractable() || !engine::EventSystem::ScreenCenterOf(*object, centre))
                return;
            ++buttonsPressed;
            engine_.input.QueuePointer(true, centre);
            steps_.insert(steps_.begin(), [this, centre] {
                engine_.input.QueuePointer(false, centre);
                wait_ = 1;
            });
        });
    }
    void Rest(float seconds) {
        Then(Frames(seconds), [] {});
    }
    std::string Slot() { return "Slot" + std::to_string(random_() % 10); }

    // What a player sets out to do on the farm, step by step: build, plant, till, feed a machine, go home.
    void RunAnErrand() {
        switch (random_() % 6) {
            case 0:  // a building or a sapling from the backpack
                for (const char* name : {"ToolsAc", "Mallet", "ToolsKapa", "InventoryButton"}) Press(name);
                Press(Slot());
                Press("Place");
                TapTheGroundNearby();
                Press("Place");
                Rest(12.0f);
                break;
            case 1:  // a seed onto a tile
                TapTheGroundNearby();
                Press("Plant");
                Press(Slot());
                Press("Use");
                Rest(4.0f);
                break;
            case 2:  // tilling
                Press("ToolsAc");
                Press("Hoe");
                TapTheGroundNearby();
                Press("Place");
                Rest(9.0f);
                Press("Place");
                Rest(9.0f);
                break;
            case 3:  // the machine of a building
                if (!ff::WorldRegistry::binalar.empty()) {
                    engine::ObjectHandle building =
                        ff::WorldRegistry::binalar[random_() % ff::WorldRegistry::binalar.size()];
                    Then(1, [this, building] { TapObject(building); });
                }
                Press("Open");
                Press("PSlot" + std::to_string(random_() % 10));
                Press("PutIn");
                Press(random_() % 2 ? "processBaslat" : "Collect");
                Press("ProcessorClose");
                break;
            case 4:  // harvest with the sickle
                Press("ToolsAc");
                Press("Orak");
                TapTheGroundNearby();
                Rest(6.0f);
                break;
            default:  // home from the town
                Press("ShopClose");
                Press("ToFarm");
                break;
        }
    }

    void TapObject(engine::ObjectHandle handle) {
        engine::GameObject* object = handle.Get();
        engine::Camera* camera = engine::Camera::Main();
        if (!object || !camera) return;
        glm::vec3 screen = camera->WorldToScreenPoint(object->transform().Position());
        const glm::vec2 size = engine::Screen::Size();
        if (screen.z <= 0.0f || screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y)
            return;
        engine_.input.QueuePointer(true, {screen.x, screen.y});
        const glm::vec2 at{screen.x, screen.y};
        steps_.insert(steps_.begin(), [this, at] {
            engine_.input.QueuePointer(false, at);
            wait_ = 1;
        });
    }

    void PressAButton() {
        std::vector<engine::GameObject*> buttons = Shown<engine::Button>();
        if (buttons.empty()) return;
        engine::GameObject* chosen = buttons[random_() % buttons.size()];
        glm::vec2 centre;
        if (!engine::EventSystem::ScreenCenterOf(*chosen, centre)) return;
        ++buttonsPressed;
        Tap(centre);
    }

    void MoveASlider() {
        std::vector<engine::GameObject*> sliders = Shown<engine::Slider>();
        if (sliders.empty()) return;
        engine::ObjectHandle chosen = sliders[random_() % sliders.size()]->Handle();
        const float to = Uniform(0.0f, 1.0f);
        Then(1, [chosen, to] {
            if (engine::GameObject* o = chosen.Get())
                if (auto* slider = o->GetComponent<engine::Slider>(); slider && slider->IsInteractable())
                    slider->SetValue(slider->minValue + to * (slider->maxValue - slider->minValue));
        });
    }

    void TapTheGroundNearby() {
        engine::GameObject* farmer = ff::PlayerController::Oyuncu.Get();
        engine::Camera* camera = engine::Camera::Main();
        if (!farmer || !camera) return;
        glm::vec3 at = farmer->transform().Position() + glm::vec3(Uniform(-7, 7), 0.0f, Uniform(-7, 7));
        at.y = 0.0f;
        glm::vec3 screen = camera->WorldToScreenPoint(at);
        const glm::vec2 size = engine::Screen::Size();
        if (screen.z <= 0.0f || screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y)
            return;
        Tap({screen.x, screen.y});
    }

    void Walk() {
        const float angle = Uniform(0.0f, 6.2831853f), strength = Uniform(0.3f, 1.0f);
        const glm::vec2 axes{std::cos(angle) * strength, std::sin(angle) * strength};
        Then(Frames(Uniform(0.2f, 4.0f)), [this, axes] { engine_.input.SetVirtualStick(axes); });
        Then(1, [this] { engine_.input.SetVirtualStick({0.0f, 0.0f}); });
    }

    void PressAKey() {
        static const char* keys[] = {"w", "a", "s", "d", "f2", "return", "escape", "space", "backspace"};
        const char* key = keys[random_() % std::size(keys)];
        Then(Frames(Uniform(0.05f, 1.5f)), [this, key] { engine_.input.QueueKey(key, true); });
        Then(1, [this, key] { engine_.input.QueueKey(key, false); });
    }

    void PauseAWhile() {
        ++pauses;
        Then(Frames(Uniform(0.1f, 3.0f)), [this] { engine_.QueueAppEvent(engine::AppEvent::Pause); });
        Then(1, [this] {
            // A pause saves: what it wrote must read back, as the next start will read it.
            if (std::string bad = soak::UnreadableSave(folder); !bad.empty()) unreadable = bad;
            engine_.QueueAppEvent(engine::AppEvent::Resume);
        });
    }

    void LoseFocus() {
        Then(Frames(Uniform(0.1f, 2.0f)), [this] { engine_.QueueAppEvent(engine::AppEvent::FocusLost); });
        Then(1, [this] { engine_.QueueAppEvent(engine::AppEvent::FocusGained); });
    }

    void Choose() {
        const int roll = static_cast<int>(random_() % 1000);
        if (roll < 120)
            RunAnErrand();
        else if (roll < 330)
            PressAButton();
        else if (roll < 530)
            TapTheGroundNearby();
        else if (roll < 700)
            Walk();
        else if (roll < 800) {
            const glm::vec2 size = engine::Screen::Size();
            Tap({Uniform(0.0f, size.x), Uniform(0.0f, size.y)});
        } else if (roll < 850)
            MoveASlider();
        else if (roll < 890)
            PressAKey();
        else if (roll < 910)
            PauseAWhile();
        else if (roll < 925)
            LoseFocus();
        else if (roll < 928)
            quit_ = true;
        else
            wait_ = Frames(Uniform(0.5f, 20.0f));  // stands and lets things grow
    }

    engine::Engine& engine_;
    std::mt19937_64& random_;
    std::vector<std::function<void()>> steps_;
    int wait_ = 0;
    bool quit_ = false;

   public:
    std::string folder;
    std::string unreadable;
};

struct Totals {
    double played = 0.0;  // game seconds
    long frames = 0;
    int starts = 0, sceneChanges = 0, buttons = 0, pauses = 0;
    long framesIn[6] = {};                                                         // by scene
    std::size_t mostCrops = 0, mostTiles = 0, mostBuildings = 0, mostZombies = 0;  // at any one time

    void See(int scene) {
        if (scene >= 0 && scene < 6) ++framesIn[scene];
        mostCrops = std::max(mostCrops, ff::WorldRegistry::crops.size());
        mostTiles = std::max(mostTiles, ff::WorldRegistry::tiles.size());
        mostBuildings = std::max(mostBuildings, ff::WorldRegistry::binalar.size());
        mostZombies = std::max(mostZombies, ff::WorldRegistry::zombiler.size());
    }
};

// One start of the app, played until the player quits or `seconds` of game time pass.
// Empty, or what went wrong.
std::string PlayOneStart(const Options& o, std::mt19937_64& random, double clockAhead, double seconds,
                         Totals& totals) {
    engine::EngineConfig config;
    config.dataFolder = o.dataFolder;
    config.seed = random();
    engine::Engine engine(config);
    engine.clock.Advance(clockAhead);
    static const glm::ivec2 screens[] = {{1280, 720}, {960, 720}, {2400, 1080}, {720, 1280}};
    const glm::ivec2 screen = screens[random() % std::size(screens)];
    engine::Screen::SetPixelSize({screen.x, screen.y});
    std::vector<std::string> soundErrors;
    engine::LoadClipFolder(std::string(FF_BUILT_ASSET_DIR) + "/sounds", engine.audio, soundErrors);
    ff::RegisterGame(engine);
    if (!engine.Start(0)) return "the loader scene did not start";
    RandomPlayer player(engine, random);
    player.folder = o.dataFolder;
    const long frames = std::max(1L, std::lround(seconds / o.frameSeconds));
    int scene = engine.scenes.ActiveSceneIndex();
    std::string broken;
    long f = 0;
    for (; f < frames && broken.empty(); ++f) {
        if (player.BeforeFrame()) break;
        engine.Frame(o.frameSeconds);
        engine.clock.Advance(o.frameSeconds);
        if (engine.QuitRequested()) break;  // "Save and quit"
        broken = soak::BrokenRule();
        totals.See(engine.scenes.ActiveSceneIndex());
        if (broken.empty() && !player.unreadable.empty()) broken = "after a pause, " + player.unreadable;
        if (engine.scenes.ActiveSceneIndex() != scene) {
            scene = engine.scenes.ActiveSceneIndex();
            ++totals.sceneChanges;
        }
        if (!broken.empty())
            broken = "frame " + std::to_string(engine.time.frameCount) + " of start " +
                     std::to_string(totals.starts + 1) + " (scene " + std::to_string(scene) + "): " + broken;
    }
    if (broken.empty() && !engine.QuitRequested()) {
        engine.RequestQuit();
        engine.Frame(o.frameSeconds);
    }
    if (o.verbose)
        std::fprintf(stderr, "start %d: %ld frames, ended in scene %d%s\n", totals.starts + 1, f, scene,
                     engine.QuitRequested() ? "" : " (still running)");
    totals.played += static_cast<double>(f) * o.frameSeconds;
    totals.frames += f;
    totals.buttons += player.buttonsPressed;
    totals.pauses += player.pauses;
    ++totals.starts;
    return broken;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, o, error)) {
        std::cerr << "soak: " << error
                  << "\nusage: soak [--hours H | --minutes M] [--seed N] [--data-dir DIR] [--fresh] "
                     "[--frame-dt S] [--verbose] [--rich]\n";
        return 2;
    }
    engine::Log::SetConsoleEcho(false);
    if (!ff::LoadGameContent(ff::DefaultAssetFolder(), error)) {
        std::cerr << "soak: bad game content: " << error << "\n";
        return 2;
    }
    if (o.fresh) std::filesystem::remove_all(o.dataFolder);
    std::filesystem::create_directories(o.dataFolder);
    if (o.rich && o.fresh && !StartRich(o.dataFolder)) {
        std::cerr << "soak: cannot write the rich farmer into " << o.dataFolder << "\n";
        return 2;
    }
    std::mt19937_64 random(o.seed);
    Totals totals;
    double clockAhead = 0.0;  // how far the game's clock has been moved beyond the real one
    long nextReport = 1;
    while (totals.played < o.gameSeconds) {
        // Most starts last minutes; some, hours: the wave clock and the growth timers run out.
        const double minutes = (random() % 8 == 0) ? 30.0 + static_cast<double>(random() % 90)
                                                   : 1.0 + static_cast<double>(random() % 15);
        const double before = totals.played;
        std::string broken = PlayOneStart(o, random, clockAhead,
                                          std::min(minutes * 60.0, o.gameSeconds - totals.played), totals);
        if (broken.empty())
            broken = soak::UnreadableSave(o.dataFolder).empty()
                         ? std::string()
                         : "after quitting, " + soak::UnreadableSave(o.dataFolder);
        if (!broken.empty()) {
            std::cerr << "soak: seed " << o.seed << ", " << broken << "\n";
            return 1;
        }
        // Away for a while before the next start: nothing, a few minutes, or hours.
        const double away = static_cast<double>(random() % 3) * static_cast<double>(random() % 7200);
        clockAhead += (totals.played - before) + away;
        if (totals.played / 3600.0 >= static_cast<double>(nextReport) || totals.played >= o.gameSeconds) {
            std::printf(
                "soak: %.2f game hours, %ld frames, %d starts, %d scene changes, %d buttons, %d pauses, "
                "peak %ld MB\n",
                totals.played / 3600.0, totals.frames, totals.starts, totals.sceneChanges, totals.buttons,
                totals.pauses, PeakMegabytes());
            std::printf(
                "      frames by scene: loader %ld, farm %ld, town %ld, tutorial %ld, first run %ld; at most "
                "%zu "
                "tiles, %zu crops, %zu buildings, %zu zombies\n",
                totals.framesIn[0], totals.framesIn[1], totals.framesIn[2], totals.framesIn[4],
                totals.framesIn[5], totals.mostTiles, totals.mostCrops, totals.mostBuildings,
                totals.mostZombies);
            std::fflush(stdout);
            nextReport = static_cast<long>(totals.played / 3600.0) + 1;
        }
    }
    return 0;
}
