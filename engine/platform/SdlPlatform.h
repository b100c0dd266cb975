// The desktop and phone platform on SDL2: one window with an OpenGL 3.3 core
// (or ES 3.0) context, the pointer from the mouse or a finger, keys, a game
// controller's left stick and buttons, typed text while an input field is
// edited, and the app events (focus, minimise, background on phones, close)
// turned into the engine's events.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/platform/GlShaders.h"

namespace engine {

class Engine;
class Input;

struct WindowConfig {
    int width = 1280;     // window pixels
    int height = 720;     // window pixels
    bool hidden = false;  // screenshots
    std::string title = "Furrowfield";
};

class SdlPlatform {
public:
    SdlPlatform();
    ~SdlPlatform();

    bool Open(const WindowConfig& config, std::string& error);
    gl::ShaderDialect Dialect() const { return dialect_; }
    // Feeds this frame's events to the engine; false once the window was closed.
    bool PumpEvents(Engine& engine);
    void Present();
    // The refresh rate of the display the window is on; 0 when it does not say.
    float DisplayRate() const;
    // Sleeps until `deadline`, or less when input or a window event arrives once
    // `earliest` has passed: the loop then draws at once instead of finishing a
    // long, still frame's sleep. Sleeps in the system's event wait, not a busy loop.
    using Clock = std::chrono::steady_clock;
    void WaitForFrame(Clock::time_point deadline, Clock::time_point earliest);
    // The same rule without the sleep, for a loop that may not sleep (a page's):
    // true once `deadline` has passed, or input or a window event waits and `earliest` has.
    bool FrameDue(Clock::time_point deadline, Clock::time_point earliest) const;
    glm::ivec2 FramebufferSize() const;
    bool WritePng(const std::string& path, std::string& error) const;  // what the last frame drew
    bool ToggleOverlayPressed() { return std::exchange(overlayToggled_, false); }

private:
    void UpdateScreenSize();
    void FollowTextEditing(const Input& input);
    glm::vec2 ToReference(float windowX, float windowY) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    gl::ShaderDialect dialect_ = gl::ShaderDialect::Desktop330;
    bool overlayToggled_ = false;
};

}  // namespace engine
