// The headless runner's script: drives the game like a player, one command per
// line ('#' starts a comment). The whole script is checked before the first
// frame runs; a bad line stops the run with exit status 2 and names the line
// (engine/runner/ScriptParser.h; no number in a script is beyond 1e9).
//
//   frames N            run N frames
//   wait SECONDS        run frames for that much game time
//   stick H V           on-screen joystick axes, each -1..1 (kept until changed)
//   key NAME down|up    a keyboard key
//   tap X Y             pointer down, one frame, up, one frame (pixels of the screen, engine/core/Screen.h,
//                       from its top left)
//   hold X Y SECONDS    pointer held there for that long
//   drag X1 Y1 X2 Y2 SECONDS
//                       pointer down at the first point (one frame), moved in a straight line to the
//                       second over that long (a step a frame), up there (one frame)
//   drag-ground X1 Z1 X2 Z2 SECONDS
//                       the same between the screen points where the camera sees the ground points
//                       (X1, 0, Z1) and (X2, 0, Z2); each step is looked up as the camera is then, so
//                       the finger stays on the ground it names while the camera follows the farmer
//   tap-object NAME     tap the screen point over the named world object
//   press NAME          click the button of that name, or select the input field of that name
//                       for typing, as a tap would (one frame)
//   type TEXT           text typed on the keyboard (one word, UTF-8), reaching the input field
//                       being edited in the next frame; like `key`, it runs no frame itself
//   slide NAME VALUE    set the slider of that name, or drag the scrollbar of that name there,
//                       as a finger would (one frame)
//   pause on|off        the app goes to the background / comes back (one frame)
//   focus on|off        the app gains / loses focus (one frame)
//   quit                the player closes the app; the run ends
//   clock +SECONDS      move the wall clock (also -SECONDS); otherwise it moves one frame per frame
//   pref KEY VALUE      set an integer preference
//   dump                print the game's state as one JSON line
//   log                 print {"log": [...]}: the diagnostic lines since the last `log`
// and the game's own commands (AddCommand), which run no frame themselves.
// When the script ends, the app is closed as by `quit`.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runner/ScriptParser.h"

namespace engine {

class Engine;
class GameObject;
class LogCapture;

class ScriptRunner {
   public:
    ScriptRunner(Engine& engine, float frameSeconds, std::ostream& out, std::ostream& err);
    ~ScriptRunner();

    // A command the game adds (the engine knows no game): its name and how many numbers follow it. Added
    // before Load, which checks its lines like the others'.
    using CommandAction = std::function<void(const std::vector<double>& numbers)>;
    void AddCommand(std::string name, int numbers, CommandAction action);

    // Parses and checks every line; false with `error` naming the first bad one.
    bool Load(std::string_view scriptText, std::string& error);
    // Runs the loaded script; returns the exit status (0, or 2 on a failing line).
    int Run();

   private:
    bool Execute(const ScriptCommand& command, std::string& error);
    void RunFrames(long frames);
    void Tap(float x, float y, float holdSeconds);
    // `at(t)` is the canvas point the pointer is on at t in 0..1.
    void Drag(float seconds, const std::function<glm::vec2(float)>& at);
    bool Press(GameObject& object);

    Engine& engine_;
    float frameSeconds_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<ScriptCommand> commands_;
    struct GameCommand {
        int numbers;
        CommandAction action;
    };
    std::map<std::string, GameCommand, std::less<>> gameCommands_;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace engine
