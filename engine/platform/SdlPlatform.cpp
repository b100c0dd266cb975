// SDL2 window, context and event translation.
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
#include <GLES3/gl3.h>  // OpenGL ES 3.0 (in a browser: WebGL 2)
#else
#include <epoxy/gl.h>
#endif
#include <stb_image_write.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

// Opens an SDL window with a GL context, turns SDL events into engine input and app events, and
// times and presents frames. Open has to succeed before events are pumped or frames presented,
// since those use the window it stores here. Pointer positions go through ToReference, which
// relies on the screen size that Open and size events keep current. WaitForFrame and FrameDue just
// peek at the event queue, so whatever ends a wait is still there for PumpEvents to handle.
struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_GameController* controller = nullptr;
    bool fingerDown = false;
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}

// The context goes before the window it was made for. The null checks cover a platform that was
// never opened or whose Open failed part way.
SdlPlatform::~SdlPlatform() {
    if (impl_->controller) SDL_GameControllerClose(impl_->controller);
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool SdlPlatform::Open(const WindowConfig& config, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    // Ties each context version to the GLSL dialect it accepts, so shaders can be built for the
    // context that was really created.
    struct Attempt {
        int profile, major, minor;
        gl::ShaderDialect dialect;
    };
    int width = config.width, height = config.height;
#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
    // Phones and browsers (WebGL 2) have OpenGL ES 3.0 only.
    const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, gl::ShaderDialect::Es300}};
#else
    const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, gl::ShaderDialect::Desktop330},
                                {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, gl::ShaderDialect::Es300}};
#endif
#if defined(__EMSCRIPTEN__)
    // In a browser the window is the page's canvas, at the size its style gives it.
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) == EMSCRIPTEN_RESULT_SUCCESS &&
        cssWidth >= 1 && cssHeight >= 1) {
        width = static_cast<int>(cssWidth);
        height = static_cast<int>(cssHeight);
    }
#endif
    // SDL reads these attributes when it creates the window and context, so they are set first and
    // each attempt makes a new window.
    for (Attempt a : attempts) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        impl_->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         width, height, flags);
        if (!impl_->window) continue;
        impl_->context = SDL_GL_CreateContext(impl_->window);
        if (impl_->context) {
            dialect_ = a.dialect;
            break;
        }
        SDL_DestroyWindow(impl_->window);
        impl_->window = nullptr;
    }
    if (!impl_->context) {
        error = std::string("no OpenGL 3.3 or ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // desktop SDL starts with it on; it follows the edited field instead
    // Takes the first game controller that opens; while one is held, later ones are ignored here
    // and in PumpEvents.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && !impl_->controller) impl_->controller = SDL_GameControllerOpen(i);
    UpdateScreenSize();
    return true;
}

glm::ivec2 SdlPlatform::FramebufferSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {w, h};
}

// The canvas follows the drawable's shape by the screen's one rule (engine/core/Screen.h).
void SdlPlatform::UpdateScreenSize() { Screen::SetPixelSize(FramebufferSize()); }

// Turns window units, as mouse events give them, into screen units by proportion: x 640 in a
// window 1280 wide becomes 960 on a screen 1920 wide.
glm::vec2 SdlPlatform::ToReference(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(impl_->window, &w, &h);
    glm::vec2 screen = Screen::Size();
    return {x / static_cast<float>(w) * screen.x, y / static_cast<float>(h) * screen.y};
}

namespace {
// Keys outside the switch use SDL's own name in lower case: SDLK_a is named A and becomes a, and
// F3 becomes f3. A key without a name gives an empty string.
std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_SPACE: return "space";
        case SDLK_ESCAPE: return "escape";
        case SDLK_RETURN: return "return";
        default: break;
    }
    const char* name = SDL_GetKeyName(key);
    std::string lower = name ? name : "";
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Controller buttons drive the main actions as keys the game already reads.
const char* ButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "space";
        case SDL_CONTROLLER_BUTTON_B: return "escape";
        case SDL_CONTROLLER_BUTTON_X: return "1";
        case SDL_CONTROLLER_BUTTON_Y: return "2";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "q";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "e";
        default: return nullptr;
    }
}
}  // namespace

// Text input is on only while a field is edited: on a phone this shows the
// on-screen keyboard, on a desktop it keeps W/A/S/D from also typing.
void SdlPlatform::FollowTextEditing(const Input& input) {
    bool wanted = input.TextEditing();
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Drains the queue even after a quit event, so events behind it still reach the engine, and then
// returns false for that call. Text input is switched before the polling, by the editing state at
// the start of the call.
bool SdlPlatform::PumpEvents(Engine& engine) {
    FollowTextEditing(engine.input);
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: engine.RequestQuit(); open = false; break;
            case SDL_APP_WILLENTERBACKGROUND: engine.QueueAppEvent(AppEvent::Pause); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.QueueAppEvent(AppEvent::Resume); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: engine.QueueAppEvent(AppEvent::FocusLost); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.QueueAppEvent(AppEvent::FocusGained); break;
                    case SDL_WINDOWEVENT_MINIMIZED: engine.QueueAppEvent(AppEvent::Pause); break;
                    case SDL_WINDOWEVENT_RESTORED: engine.QueueAppEvent(AppEvent::Resume); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // another monitor may refresh at another rate
                    case SDL_WINDOWEVENT_MOVED: engine.pacing.SetDisplayRate(DisplayRate()); break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    engine.input.QueuePointer(e.type == SDL_MOUSEBUTTONDOWN, ToReference(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: engine.input.QueuePointerMove(ToReference(e.motion.x, e.motion.y)); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int w = 1, h = 1;
                SDL_GetWindowSize(impl_->window, &w, &h);
                // SDL gives finger positions as fractions of the window, and ToReference wants
                // window units: 0.25 in a window 1280 wide is 320.
                glm::vec2 p = ToReference(e.tfinger.x * w, e.tfinger.y * h);
                if (e.type == SDL_FINGERMOTION) engine.input.QueuePointerMove(p);
                else engine.input.QueuePointer(e.type == SDL_FINGERDOWN, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The system's repeats of a held key stop here, so a hold reaches the game as one
                // press.
                if (e.key.repeat) {
                    // Held backspace keeps deleting while a field is typed into.
                    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE && engine.input.TextEditing())
                        engine.input.QueueKeyRepeat("backspace");
                    break;
                }
                // Stays set until ToggleOverlayPressed reads and clears it, so two presses before
                // a read count as one. The key is still queued, as f3.
                if (e.key.keysym.sym == SDLK_F3 && e.type == SDL_KEYDOWN) overlayToggled_ = true;
                engine.input.QueueKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: engine.input.QueueText(e.text.text); break;
            case SDL_CONTROLLERDEVICEADDED:
                if (!impl_->controller) impl_->controller = SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const char* key = ButtonKey(e.cbutton.button)) engine.input.QueueKey(key, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            default: break;
        }
    }
    if (impl_->controller) {
        auto axis = [&](SDL_GameControllerAxis a) {
            float v = SDL_GameControllerGetAxis(impl_->controller, a) / 32767.0f;
            // A reading of 4000 gives 0.12 and counts as 0; 8000 gives 0.24 and passes on
            // unscaled.
            return std::abs(v) < 0.15f ? 0.0f : v;  // dead zone
        };
        // SDL's y axis grows downward; the sign is turned so that pushing the stick up is
        // positive.
        engine.input.SetVirtualStick({axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
    }
    return open;
}

void SdlPlatform::Present() { SDL_GL_SwapWindow(impl_->window); }

float SdlPlatform::DisplayRate() const {
    int display = impl_->window ? SDL_GetWindowDisplayIndex(impl_->window) : 0;
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0f;
    return static_cast<float>(mode.refresh_rate);
}

void SdlPlatform::WaitForFrame(Clock::time_point deadline, Clock::time_point earliest) {
    using std::chrono::milliseconds;
    // The system's event wait counts in whole milliseconds; the last one is slept precisely.
    constexpr milliseconds kPrecise{2};
    for (;;) {
        Clock::time_point now = Clock::now();
        if (now >= deadline) return;
        // Until earliest, events are not looked at, so none can cut this sleep short. The min
        // keeps an earliest that lies after the deadline from oversleeping it.
        if (now < earliest) {
            std::this_thread::sleep_until(std::min(earliest, deadline));
            continue;
        }
        if (deadline - now <= kPrecise) {
            // Given a null pointer, SDL reports whether an event waits and leaves it in the queue.
            if (SDL_PollEvent(nullptr)) return;  // an event is waiting: no need to sleep on
            std::this_thread::sleep_until(deadline);
            return;
        }
        // With 16.7 ms to go this waits 14. With about 2.7 left the cast gives 0, which max raises
        // to 1, since a wait of zero would spin. The last 1.7 ms or so are slept straight to the
        // deadline.
        int wait = static_cast<int>(std::chrono::duration_cast<milliseconds>(deadline - now - kPrecise).count());
        if (SDL_WaitEventTimeout(nullptr, std::max(1, wait)) == 1) return;  // left in the queue for PumpEvents
    }
}

bool SdlPlatform::FrameDue(Clock::time_point deadline, Clock::time_point earliest) const {
    Clock::time_point now = Clock::now();
    // Before earliest a waiting event does not count; past the deadline the queue is not even
    // asked.
    return now >= deadline || (now >= earliest && SDL_PollEvent(nullptr) == 1);
}

bool SdlPlatform::WritePng(const std::string& path, std::string& error) const {
    glm::ivec2 size = FramebufferSize();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The pixels come from the back buffer, whose contents are undefined after a swap, so this
    // belongs between drawing and Present.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL returns rows from the bottom up and PNG stores them from the top down. The setting is
    // global in stb and stays on for later writes.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
