// Draws the retained UI with Dear ImGui's draw lists and font atlas: panels
// with rounded corners, images, text in every glyph the three languages use,
// sliders, scrollbars, buttons with pressed and disabled looks, the joystick,
// text fields with a blinking caret while typed into, and world-space panels.
// Also the developer overlay (F3): frames per second, frame time, draw calls
// and triangles.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/platform/GlShaders.h"
#include "engine/platform/UiFonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

struct ImFont;
struct ImFontAtlas;
struct ImDrawList;

namespace engine {

class World;
class GameObject;
class Canvas;
class InputField;

class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    // Starts rasterising the font's masters into the atlas on a background
    // thread, pure CPU work that can overlap opening the window; Init waits for
    // it (and does it itself when it was not started). No ImGui context may be
    // made meanwhile: ImGui counts every allocation in the current one.
    void PrepareFonts(const std::string& fontPath);
    // fontPath: a TTF with Latin, Latin-1 and Latin Extended-A; empty finds DejaVu Sans.
    bool Init(const std::string& fontPath, gl::ShaderDialect dialect, std::string& error);
    RenderStats Draw(World& world, int framebufferWidth, int framebufferHeight);

    bool overlay = false;
    RenderStats lastFrame;  // what the overlay shows
    float frameSeconds = 0.0f;
    float pacedRate = 0.0f;          // the rate the loop is paced to, and what keeps it there
    const char* pacedReason = "";

    // Pictures by sprite name (item pictures), as GL textures.
    void AddSprite(const std::string& name, unsigned texture);

private:
    struct Painter;
    void PaintCanvas(Canvas& canvas, ImDrawList& list, float pixelScale);
    void PaintObject(Canvas& canvas, GameObject& object, ImDrawList& list, float pixelScale, float alpha);
    ImFont* FontFor(float pixels) const;
    RenderStats Submit(int width, int height);

    std::unique_ptr<ImFontAtlas> atlas_;  // built by fontBuilder_, then shared by the context
    std::thread fontBuilder_;
    std::string fontFile_;     // the font PrepareFonts read
    bool fontsRead_ = false;   // the builder read the font and built the atlas
    void* context_ = nullptr;  // ImGuiContext
    UiFonts fonts_{};           // the masters of kUiFontSizes
    unsigned fontTexture_ = 0;
    unsigned program_ = 0;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::unordered_map<std::string, unsigned> sprites_;
    std::vector<EventSystem::CanvasEntry> canvases_;  // reused every frame
    InputField* editingField_ = nullptr;              // the field being typed into, this frame
    bool caretShown_ = false;                         // the blinking caret's phase
};

}  // namespace engine
