// Script parsing and the commands that drive the engine.
#include "engine/runner/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"

namespace engine {

namespace {

struct Shape {
    int words;        // arguments after the command name
    int firstNumber;  // index of the first numeric argument, -1 for none
    int lastNumber;   // index of the last numeric argument
};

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

bool ParseNumber(const std::string& text, double& value) {
    std::string_view s = text;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return ParseWholeNumber(s, value) && std::isfinite(value);
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    for (std::string w; stream >> w;) words.push_back(w);
    return words;
}

std::string LineError(int line, const std::string& what) {
    return "script line " + std::to_string(line) + ": " + what;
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
    if (timed && c.numbers.back() < 0) problem = "seconds must not be negative";
    if (c.name == "stick" && (std::abs(c.numbers[0]) > 1 || std::abs(c.numbers[1]) > 1))
        problem = "stick axes must be within -1..1";
    if (c.name == "pref" && c.numbers[0] != std::floor(c.numbers[0]))
        problem = "preferences hold whole numbers";
    if (c.name == "type" && !IsValidUtf8(c.args[0])) problem = "type needs UTF-8 text";
    return problem.empty();
}

// The canvas point where the main camera sees the ground point (X, 0, Z) named by
// the command's numbers `first` and `first + 1`; false with `error` when it is off the screen.
bool GroundOnScreen(const ScriptCommand& c, std::size_t first, glm::vec2& at, std::string& error) {
    Camera* camera = Camera::Main();
    if (!camera) return error = "no camera to look at the ground", false;
    glm::vec3 screen = camera->WorldToScreenPoint(
        {static_cast<float>(c.numbers[first]), 0.0f, static_cast<float>(c.numbers[first + 1])});
    glm::vec2 size = Screen::Size();
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x || screen.y > size.y)
        return error =
                   "the ground point (" + c.args[first] + ", 0, " + c.args[first + 1] + ") is off the screen",
               false;
    at = {screen.x, screen.y};
    return true;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, float frameSeconds, std::ostream& out, std::ostream& err)
    : engine_(engine),
      frameSeconds_(frameSeconds),
      out_(out),
      err_(err),
      log_(std::make_unique<LogCapture>()) {
    // A scripted run's display shows one frame per fixed step.
    engine_.pacing.SetDisplayRate(frameSeconds > 0.0f ? 1.0f / frameSeconds : 0.0f);
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::AddCommand(std::string name, int numbers, CommandAction action) {
    gameCommands_[std::move(name)] = {numbers, std::move(action)};
}

bool ScriptRunner::Load(std::string_view text, std::string& error) {
    commands_.clear();
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        ScriptCommand c{number, words[0], {words.begin() + 1, words.end()}, {}};
        auto shape = Shapes().find(c.name);
        if (auto own = gameCommands_.find(c.name); shape == Shapes().end() && own != gameCommands_.end()) {
            if (static_cast<int>(c.args.size()) != own->second.numbers)
                return error = LineError(
                           number, c.name + " takes " + std::to_string(own->second.numbers) + " argument(s)"),
                       false;
            for (const std::string& arg : c.args) {
                double value;
                if (!ParseNumber(arg, value))
                    return error = LineError(number, "'" + arg + "' is not a number"), false;
                c.numbers.push_back(value);
            }
            commands_.push_back(std::move(c));
            if (end == text.size()) break;
            continue;
        }
        if (shape == Shapes().end())
            return error = LineError(number, "unknown command '" + c.name + "'"), false;
        if (static_cast<int>(c.args.size()) != shape->second.words)
            return error = LineError(
                       number, c.name + " takes " + std::to_string(shape->second.words) + " argument(s)"),
                   false;
        for (int i = shape->second.firstNumber; i >= 0 && i <= shape->second.lastNumber; ++i) {
            double value;
            if (!ParseNumber(c.args[static_cast<std::size_t>(i)], value))
                return error =
                           LineError(number, "'" + c.args[static_cast<std::size_t>(i)] + "' is not a number"),
                       false;
            c.numbers.push_back(value);
        }
        std::string problem;
        if (!CheckWords(c, problem)) return error = LineError(number, problem), false;
        commands_.push_back(std::move(c));
        if (end == text.size()) break;
    }
    return true;
}

int ScriptRunner::Run() {
    for (const ScriptCommand& command : commands_) {
        std::string error;
        if (!Execute(command, error)) {
            err_ << LineError(command.line, error) << "\n";
            return 2;
        }
        if (engine_.QuitRequested()) return 0;
    }
    engine_.RequestQuit();  // the script is over: the player closes the app
    RunFrames(1);
    return 0;
}

void ScriptRunner::RunFrames(long frames) {
    for (long i = 0; i < frames && !engine_.QuitRequested(); ++i) {
        engine_.Frame(frameSeconds_);
        engine_.clock.Advance(frameSeconds_);
    }
}

// x and y are canvas pixels from the top left, as the input takes them.
void ScriptRunner::Tap(float x, float y, float holdSeconds) {
    engine_.input.QueuePointer(true, {x, y});
    RunFrames(1);
    RunFrames(std::lround(std::ceil(holdSeconds / frameSeconds_ - 1e-6)));
    engine_.input.QueuePointer(false, {x, y});
    RunFrames(1);
}

void ScriptRunner::Drag(float seconds, const std::function<glm::vec2(float)>& at) {
    engine_.input.QueuePointer(true, at(0.0f));
    RunFrames(1);
    long steps = std::max(1L, std::lround(std::ceil(seconds / frameSeconds_ - 1e-6)));
    for (long i = 1; i <= steps && !engine_.QuitRequested(); ++i) {
        engine_.input.QueuePointerMove(at(static_cast<float>(i) / static_cast<float>(steps)));
        RunFrames(1);
    }
    engine_.input.QueuePointer(false, at(1.0f));
    RunFrames(1);
}

// A tap at the control's centre, as a player's finger would: a button clicks,
// an input field takes the selection for typing, and a control that is
// covered (a lock over a skill, a panel over a button) refuses, as it does for
// the player.
bool ScriptRunner::Press(GameObject& object) {
    if (!object.GetComponent<Button>() && !object.GetComponent<InputField>()) return false;
    glm::vec2 centre;
    if (!EventSystem::ScreenCenterOf(object, centre)) return false;
    engine_.input.QueuePointer(true, centre);
    RunFrames(1);
    engine_.input.QueuePointer(false, centre);
    return true;
}

bool ScriptRunner::Execute(const ScriptCommand& c, std::string& error) {
    const std::string& name = c.name;
    if (auto own = gameCommands_.find(name); own != gameCommands_.end() && !Shapes().count(name)) {
        own->second.action(c.numbers);
        return true;
    }
    auto secondsToFrames = [&](double s) { return std::lround(std::ceil(s / frameSeconds_ - 1e-6)); };
    if (name == "frames")
        RunFrames(std::lround(c.numbers[0]));
    else if (name == "wait")
        RunFrames(secondsToFrames(c.numbers[0]));
    else if (name == "stick")
        engine_.input.SetVirtualStick({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
    else if (name == "key")
        engine_.input.QueueKey(c.args[0], c.args[1] == "down");
    else if (name == "type")
        engine_.input.QueueText(c.args[0]);
    else if (name == "tap" || name == "hold") {
        // The script names pixels of the screen; the pointer reaches the game in canvas pixels.
        glm::vec2 at =
            Screen::FromPixels({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
        Tap(at.x, at.y, name == "hold" ? static_cast<float>(c.numbers[2]) : 0.0f);
    } else if (name == "tap-object") {
        GameObject* object = engine_.world.Find(c.args[0]);
        if (!object) return error = "no active object named '" + c.args[0] + "'", false;
        Camera* camera = Camera::Main();
        if (!camera) return error = "no camera to look at '" + c.args[0] + "'", false;
        glm::vec3 screen = camera->WorldToScreenPoint(object->transform().Position());
        if (screen.z <= 0.0f) return error = "'" + c.args[0] + "' is behind the camera", false;
        Tap(screen.x, screen.y, 0.0f);
    } else if (name == "tap-ground") {
        glm::vec2 at;
        if (!GroundOnScreen(c, 0, at, error)) return false;
        Tap(at.x, at.y, 0.0f);
    } else if (name == "drag") {
        glm::vec2 from =
            Screen::FromPixels({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
        glm::vec2 to =
            Screen::FromPixels({static_cast<float>(c.numbers[2]), static_cast<float>(c.numbers[3])});
        Drag(static_cast<float>(c.numbers[4]), [&](float t) { return glm::mix(from, to, t); });
    } else if (name == "drag-ground") {
        glm::vec2 unused;
        if (!GroundOnScreen(c, 0, unused, error) || !GroundOnScreen(c, 2, unused, error)) return false;
        glm::vec3 from{c.numbers[0], 0.0, c.numbers[1]}, to{c.numbers[2], 0.0, c.numbers[3]};
        glm::vec2 last{0.0f};
        Drag(static_cast<float>(c.numbers[4]), [&](float t) {
            // The camera may have moved since the last step: look the ground point up again.
            if (Camera* camera = Camera::Main()) {
                glm::vec3 screen = camera->WorldToScreenPoint(glm::mix(from, to, t));
                if (screen.z > 0.0f) last = {screen.x, screen.y};
            }
            return last;
        });
    } else if (name == "press" || name == "slide") {
        GameObject* object = engine_.world.Find(c.args[0]);
        if (!object) return error = "no active control named '" + c.args[0] + "'", false;
        ObjectHandle handle = object->Handle();
        if (name == "press") {
            if (!Press(*object))
                return error = "'" + c.args[0] + "' is not a button or an input field", false;
        } else {
            if (!object->GetComponent<Slider>() && !object->GetComponent<Scrollbar>())
                return error = "'" + c.args[0] + "' is not a slider or a scrollbar", false;
            float value = static_cast<float>(c.numbers[0]);
            engine_.mainThread.Post([handle, value] {
                GameObject* o = handle.Get();
                if (!o) return;
                if (Slider* slider = o->GetComponent<Slider>()) {
                    if (slider->IsInteractable()) slider->SetValue(value);
                    return;
                }
                // A scrollbar is dragged there: the drag begins, moves it and ends, as a finger's would.
                Scrollbar* bar = o->GetComponent<Scrollbar>();
                if (!bar->IsInteractable()) return;
                if (bar->onBeginDrag) bar->onBeginDrag();
                bar->SetValue(value);
                if (bar->onEndDrag) bar->onEndDrag();
            });
        }
        RunFrames(1);
    } else if (name == "pause") {
        engine_.QueueAppEvent(c.args[0] == "on" ? AppEvent::Pause : AppEvent::Resume);
        RunFrames(1);
    } else if (name == "focus") {
        engine_.QueueAppEvent(c.args[0] == "on" ? AppEvent::FocusGained : AppEvent::FocusLost);
        RunFrames(1);
    } else if (name == "quit") {
        engine_.RequestQuit();
        engine_.Frame(frameSeconds_);
    } else if (name == "clock")
        engine_.clock.Advance(c.numbers[0]);
    else if (name == "pref")
        engine_.preferences.SetInt(c.args[0], static_cast<int>(c.numbers[0]));
    else if (name == "dump")
        out_ << StateDump::Build().dump() << "\n" << std::flush;
    else if (name == "log") {
        nlohmann::json lines = nlohmann::json::array();
        for (const LogLine& line : log_->TakeLines()) lines.push_back(line.text);
        out_ << nlohmann::json{{"log", lines}}.dump() << "\n" << std::flush;
    }
    return true;
}

}  // namespace engine
