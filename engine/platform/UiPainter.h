// Draws the retained UI with Dear ImGui's draw lists and font atlas: panels
// with rounded corners, images, text in every glyph the three languages use,
// sliders, scrollbars, buttons with pressed and disabled looks, the joystick,
// text fields with a blinking caret while typed into, and world-space panels.
// Also the developer overlay (F3): frames per second, frame time, draw calls
// and triangles.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/GlShaders.h"
#include "engine/platform/UiFonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

struct ImFont;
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
