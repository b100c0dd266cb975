// The script's commands, driving the engine (the parsing is ScriptParser's).
#include "engine/runner/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"

namespace engine {

namespace {

// The canvas point where the main camera sees the ground point (X, 0, Z) named by
// the command's numbers `first` and `first + 1`; false with `error` when it is off the screen.
bool GroundOnScreen(const ScriptCommand& c, std::size_t first, glm::vec2& at, std::string& error) {
    Camera* camera = Camera::Main();
    if (!camera) return error = "no camera to look at the ground", false;
    // The ground is the plane y = 0, so the two numbers become x and z. Of the result, x and y are
    // canvas pixels and z is the depth in front of the camera.
    glm::vec3 screen = camera->WorldToScreenPoint(
        {static_cast<float>(c.numbers[first]), 0.0f, static_cast<float>(c.numbers[first + 1])});
    glm::vec2 size = Screen::Size();
    // The depth is tested as well because a point behind the camera can still project to an x and
    // y inside the screen. A point exactly on the border counts as on screen.
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x || screen.y > size.y)
        return error =
                   "the ground point (" + c.args[first] + ", 0, " + c.args[first + 1] + ") is off the screen",
               false;
    at = {screen.x, screen.y};
    return true;
}

}  // namespace

// The engine and both streams are kept by reference, so they must outlive the runner.
ScriptRunner::ScriptRunner(Engine& engine, float frameSeconds, std::ostream& out, std::ostream& err)
    : engine_(engine),
      frameSeconds_(frameSeconds),
      out_(out),
      err_(err),
      log_(std::make_unique<LogCapture>()) {
    // A scripted run's display shows one frame per fixed step.
    engine_.pacing.SetDisplayRate(frameSeconds > 0.0f ? 1.0f / frameSeconds : 0.0f);
}

// Defined here because the header only declares LogCapture, and deleting it through the unique_ptr
// needs the whole type.
ScriptRunner::~ScriptRunner() = default;

// Adding a name again replaces its earlier entry. A name the runner itself uses is stored too, but
// Execute then runs the runner's own command.
void ScriptRunner::AddCommand(std::string name, int numbers, CommandAction action) {
    gameCommands_[std::move(name)] = {numbers, std::move(action)};
}

// The parser gets only each game command's name and number count, not its action. Commands from an
// earlier Load are dropped first, even if the new text turns out to be bad.
bool ScriptRunner::Load(std::string_view text, std::string& error) {
    std::map<std::string, int, std::less<>> arity;
    for (const auto& [name, command] : gameCommands_) arity.emplace(name, command.numbers);
    commands_.clear();
    return ParseScript(text, arity, commands_, error);
}

int ScriptRunner::Run() {
    for (const ScriptCommand& command : commands_) {
        std::string error;
        // The first failing command ends the run at once: its message goes to err_, later commands
        // are skipped and no closing frame is run.
        if (!Execute(command, error)) {
            err_ << ScriptLineError(command.line, error) << "\n";
            return 2;
        }
        // Checked after each command, because the game may ask to quit during any frame a command
        // runs. The rest of the script is then skipped and the run counts as a success.
        if (engine_.QuitRequested()) return 0;
    }
    engine_.RequestQuit();  // the script is over: the player closes the app
    RunFrames(1);
    return 0;
}

// The wall clock moves by the same step after each frame, which keeps it level with game time. A
// quit stops the loop early, and a count of zero or less runs nothing.
void ScriptRunner::RunFrames(long frames) {
    for (long i = 0; i < frames && !engine_.QuitRequested(); ++i) {
        engine_.Frame(frameSeconds_);
        engine_.clock.Advance(frameSeconds_);
    }
}

// x and y are canvas pixels from the top left, as the input takes them.
void ScriptRunner::Tap(float x, float y, float holdSeconds) {
    engine_.input.QueuePointer(true, {x, y});
    // Press and release go into different frames, so the game sees the pointer down for at least
    // one frame.
    RunFrames(1);
    // Part of a frame counts as a whole one: holding 0.05 s at a step of 0.02 s is 2.5 frames, so
    // 3 are run, or 5 with the press and release frames. A plain tap holds 0 s and adds none.
    RunFrames(std::lround(std::ceil(holdSeconds / frameSeconds_ - 1e-6)));
    engine_.input.QueuePointer(false, {x, y});
    RunFrames(1);
}

void ScriptRunner::Drag(float seconds, const std::function<glm::vec2(float)>& at) {
    engine_.input.QueuePointer(true, at(0.0f));
    RunFrames(1);
    // At least one move is made, even for 0 seconds, so the pointer reaches the end before it is
    // released.
    long steps = std::max(1L, std::lround(std::ceil(seconds / frameSeconds_ - 1e-6)));
    // The count starts at 1 because t = 0 was the press, and the last step gives exactly t = 1.
    // With 5 steps, t goes 0.2, 0.4, 0.6, 0.8, 1.
    for (long i = 1; i <= steps && !engine_.QuitRequested(); ++i) {
        engine_.input.QueuePointerMove(at(static_cast<float>(i) / static_cast<float>(steps)));
        RunFrames(1);
    }
    // The end point is asked for again, since the frame just run may have moved the camera that
    // `at` looks through.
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
    // Both refusals come before anything is queued, so a failed press leaves no pointer held down.
    if (!EventSystem::ScreenCenterOf(object, centre)) return false;
    engine_.input.QueuePointer(true, centre);
    RunFrames(1);
    // The release is only queued here; the frame that Execute runs after Press delivers it. The
    // object is not touched after the first frame, which may have destroyed it.
    engine_.input.QueuePointer(false, centre);
    return true;
}

// Reads c.args and c.numbers without checking their sizes, so commands must have passed Load's
// parsing. Returns false, with `error` set, when the command cannot be carried out on the current
// scene.
bool ScriptRunner::Execute(const ScriptCommand& c, std::string& error) {
    const std::string& name = c.name;
    if (auto own = gameCommands_.find(name); own != gameCommands_.end() && !IsRunnerCommand(name)) {
        own->second.action(c.numbers);
        return true;
    }
    // The small subtraction absorbs rounding. As a float, 0.02 is slightly too small, so 0.1 /
    // 0.02 comes out just above 5 and would otherwise round up to 6 frames.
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
        // The tap aims at the object's own position. The result is already in canvas pixels, so it
        // goes to Tap without Screen::FromPixels.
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
        // Both ends must be on screen before the pointer goes down. The points found are dropped,
        // because the drag looks each one up again as it goes.
        if (!GroundOnScreen(c, 0, unused, error) || !GroundOnScreen(c, 2, unused, error)) return false;
        glm::vec3 from{c.numbers[0], 0.0, c.numbers[1]}, to{c.numbers[2], 0.0, c.numbers[3]};
        // Holds the latest usable point, so the pointer stays put when the camera is gone or the
        // ground point falls behind it.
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
            // The job holds a handle, not the pointer, because the object may be gone when it
            // runs. In that case the slide does nothing and the command still succeeds.
            engine_.mainThread.Post([handle, value] {
                GameObject* o = handle.Get();
                if (!o) return;
                if (Slider* slider = o->GetComponent<Slider>()) {
                    // A control that is not interactable ignores the value without an error.
                    if (slider->IsInteractable()) slider->SetValue(value);
                    return;
                }
                // A scrollbar is dragged there: the drag begins, moves it and ends, as a finger's would.
                Scrollbar* bar = o->GetComponent<Scrollbar>();
                if (!bar->IsInteractable()) return;
                // Either callback may be unset, so each is tested before the call.
                if (bar->onBeginDrag) bar->onBeginDrag();
                bar->SetValue(value);
                if (bar->onEndDrag) bar->onEndDrag();
            });
        }
        RunFrames(1);
    } else if (name == "pause") {
        // Here "on" means the app leaves the foreground, while for `focus` it means the app gains
        // focus.
        engine_.QueueAppEvent(c.args[0] == "on" ? AppEvent::Pause : AppEvent::Resume);
        RunFrames(1);
    } else if (name == "focus") {
        engine_.QueueAppEvent(c.args[0] == "on" ? AppEvent::FocusGained : AppEvent::FocusLost);
        RunFrames(1);
    } else if (name == "quit") {
        engine_.RequestQuit();
        // Calls the engine directly because RunFrames runs no frame once a quit has been
        // requested.
        engine_.Frame(frameSeconds_);
    } else if (name == "clock")
        engine_.clock.Advance(c.numbers[0]);
    else if (name == "pref")
        engine_.preferences.SetInt(c.args[0], static_cast<int>(c.numbers[0]));
    else if (name == "dump")
        out_ << StateDump::Build().dump() << "\n" << std::flush;
    else if (name == "log") {
        // Made an array from the start, so that having no new lines prints [] and not null.
        nlohmann::json lines = nlohmann::json::array();
        for (const LogLine& line : log_->TakeLines()) lines.push_back(line.text);
        out_ << nlohmann::json{{"log", lines}}.dump() << "\n" << std::flush;
    }
    return true;
}

}  // namespace engine
