// UI drawing: the retained controls become ImGui draw commands, which are
// then submitted with our own small GL pass.
#include "engine/platform/UiPainter.h"

#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
#include <GLES3/gl3.h>  // OpenGL ES 3.0 (in a browser: WebGL 2)
#else
#include <epoxy/gl.h>
#endif
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/UiFonts.h"
#include "engine/scene/World.h"
#include "engine/ui/UiControls.h"

namespace engine {

namespace {

// Paints the scene's UI canvases into an ImGui draw list and renders that list with its own GL
// program. PrepareFonts rasterises the font atlas, on a worker thread where the platform has them;
// Init joins that thread, uploads the atlas and makes the ImGui context and GL objects that Draw
// relies on. Each frame Draw collects the canvases, walks their object trees through PaintObject,
// adds the developer window if wanted, and ends in Submit, which issues the GL calls and counts
// them. Positions are in framebuffer pixels with y pointing down.
constexpr float kFieldInset = 10.0f;        // canvas pixels between a text field's border and its text
constexpr double kCaretBlinkSeconds = 1.0;  // one on-and-off cycle of the caret
constexpr glm::vec4 kSelectionColor{0.55f, 0.75f, 1.0f, 0.8f};  // behind selected text

// Clamps first because IM_COL32 packs the channels side by side, and a value above 255 would spill
// into its neighbour. Fractions are cut off: 0.5 becomes 127.
ImU32 ToColor(glm::vec4 c) {
    c = glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
    return IM_COL32(static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255),
                    static_cast<int>(c.a * 255));
}

// A rectangle in framebuffer pixels. ToScreen fills it so that min is the top left corner,
// whichever way the canvas axes run.
struct ScreenRect {
    ImVec2 min, max;
    float scale;  // screen pixels per canvas pixel
};

// False when either corner has no place on the screen, and then out is left untouched. The
// pixelScale factor takes reference screen units to framebuffer pixels, so lengths multiplied by
// out.scale need no further conversion.
bool ToScreen(const Canvas& canvas, const UiRectArea& area, float pixelScale, ScreenRect& out) {
    glm::vec2 a, b;
    float scale;
    if (!CanvasToScreen(canvas, area.min, a, scale) || !CanvasToScreen(canvas, area.max, b, scale))
        return false;
    out.min = {std::min(a.x, b.x) * pixelScale, std::min(a.y, b.y) * pixelScale};
    out.max = {std::max(a.x, b.x) * pixelScale, std::max(a.y, b.y) * pixelScale};
    out.scale = scale * pixelScale;
    return true;
}

// An image turned about its centre: a sprite or panel as a quad, or the arrowhead.
void PaintTurnedImage(const Image& image, const ScreenRect& r, float degrees, ImU32 color, ImDrawList& list,
                      const std::unordered_map<std::string, unsigned>& sprites) {
    ImVec2 c{(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f};
    float a = glm::radians(degrees), cs = std::cos(a), sn = std::sin(a);
    // Counter-clockwise on screen, where y points down.
    auto turned = [&](float x, float y) { return ImVec2{c.x + x * cs + y * sn, c.y - x * sn + y * cs}; };
    // Half extents, because turned takes offsets from the centre. At 90 degrees the middle of the
    // right edge, (hx, 0), lands at (c.x, c.y - hx), straight above the centre.
    float hx = (r.max.x - r.min.x) * 0.5f, hy = (r.max.y - r.min.y) * 0.5f;
    // Unturned, the arrowhead points up, with its tip in the middle of the top edge. An arrow
    // ignores the sprite.
    if (image.arrow) {
        list.AddTriangleFilled(turned(0.0f, -hy), turned(hx, hy), turned(-hx, hy), color);
        return;
    }
    ImVec2 tl = turned(-hx, -hy), tr = turned(hx, -hy), br = turned(hx, hy), bl = turned(-hx, hy);
    auto sprite = image.sprite.empty() ? sprites.end() : sprites.find(image.sprite);
    if (sprite == sprites.end()) {
        list.AddQuadFilled(tl, tr, br, bl, color);
        return;
    }
    // The GL texture name travels inside the ImTextureID, and Submit casts it back when it binds
    // the texture.
    list.AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(sprite->second)), tl, tr, br,
                      bl, {0, 1}, {1, 1}, {1, 0}, {0, 0}, color);  // render targets are stored bottom up
}

}  // namespace

UiPainter::UiPainter() = default;

// The join comes first: the builder writes to members of this object, and destroying a joinable
// std::thread ends the program. The context goes before the atlas it borrows, which is freed with
// the members afterwards. Names still at zero were never created and are skipped, so a painter
// that never reached Init's GL part makes no GL calls here.
UiPainter::~UiPainter() {
    if (fontBuilder_.joinable()) fontBuilder_.join();
    if (context_) ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
    if (program_) glDeleteProgram(program_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void UiPainter::PrepareFonts(const std::string& fontPath) {
    // The first call wins: once an atlas exists, later calls, Init's own among them, keep the font
    // file chosen then.
    if (fontBuilder_.joinable() || atlas_) return;
    fontFile_ = fontPath.empty() ? FindDefaultFont() : fontPath;
    atlas_ = std::make_unique<ImFontAtlas>();
    auto build = [this] {
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Other code may read fontsRead_ and fonts_ only after the join, since nothing else guards
        // them.
        fontsRead_ = !fontFile_.empty() && FileExists(fontFile_) && AddUiFonts(*atlas_, fontFile_, fonts_);
        if (fontsRead_) atlas_->GetTexDataAsRGBA32(&pixels, &w, &h);  // rasterised here, uploaded by Init
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    build();  // a page without threads builds them here and now
#else
    fontBuilder_ = std::thread(build);
#endif
}

bool UiPainter::Init(const std::string& fontPath, gl::ShaderDialect dialect, std::string& error) {
    PrepareFonts(fontPath);
    // The join makes the builder's results visible to this thread and ensures that it has finished
    // before a context is created below.
    if (fontBuilder_.joinable()) fontBuilder_.join();
    if (fontFile_.empty() || !FileExists(fontFile_)) {
        error = "no UI font found (install fonts-dejavu-core or pass --font FILE)";
        return false;
    }
    if (!fontsRead_) {
        error = "cannot read the UI font " + fontFile_;
        return false;
    }
    // Handing over the atlas makes the context share it, so ImGui does not delete it and atlas_
    // stays the owner.
    context_ = ImGui::CreateContext(atlas_.get());
    ImGuiIO& io = ImGui::GetIO();
    // A null name stops ImGui from reading and writing its window settings file.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // The atlas keeps the pixels the builder rasterised, so this call only fetches them.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Solid shapes sample a white pixel in the atlas, so they share this texture with the text.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture_)));
    program_ = gl::BuildProgram(gl::kUiVertex, gl::kUiFragment, dialect, error);
    // The context and the font texture already exist at this point; the destructor frees them.
    if (!program_) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array must be bound before the calls below, because it records the index buffer
    // and the attribute layout. Each attribute also remembers the array buffer bound when it is
    // set, so vbo_ is bound before them.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the colour bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return true;
}

// A second call with the same name replaces the texture. The painter never deletes sprite
// textures, so they remain the caller's to free.
void UiPainter::AddSprite(const std::string& name, unsigned texture) { sprites_[name] = texture; }

ImFont* UiPainter::FontFor(float pixels) const { return fonts_[static_cast<std::size_t>(UiFontFor(pixels))]; }

namespace {

// A tick or a cross in strokes a seventh of the box wide, kept inside the box.
void PaintMark(Image::Mark mark, const ScreenRect& r, ImU32 colour, ImDrawList& list) {
    const float w = r.max.x - r.min.x, h = r.max.y - r.min.y;
    // Takes fractions of the box, so the mark stretches with it. In a box of 100 by 100 the tick's
    // low corner is at (41, 76) and the stroke is about 14 wide.
    auto at = [&](float x, float y) { return ImVec2{r.min.x + w * x, r.min.y + h * y}; };
    const float stroke = std::min(w, h) / 7.0f;
    if (mark == Image::Mark::Tick) {
        const ImVec2 points[] = {at(0.18f, 0.52f), at(0.41f, 0.76f), at(0.83f, 0.26f)};
        list.AddPolyline(points, 3, colour, 0, stroke);
    } else {
        list.AddLine(at(0.24f, 0.24f), at(0.76f, 0.76f), colour, stroke);
        list.AddLine(at(0.76f, 0.24f), at(0.24f, 0.76f), colour, stroke);
    }
}

}  // namespace

// Draws one object and then its children, so children lie on top of their parent. An inactive
// object hides its whole subtree, whereas one without a rectangle, or with no place on the screen,
// only skips its own drawing.
void UiPainter::PaintObject(Canvas& canvas, GameObject& object, ImDrawList& list, float pixelScale,
                            float alpha) {
    if (!object.ActiveInHierarchy()) return;
    // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25.
    if (auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha;
    auto* rect = object.GetComponent<RectTransform>();
    ScreenRect r;
    if (rect && alpha > 0.0f && ToScreen(canvas, rect->CanvasRect(), pixelScale, r)) {
        auto* selectable = object.GetComponent<Selectable>();
        float shade = 1.0f;
        float fade = 1.0f;
        // A switched-off button looks disabled, its own caption too; a
        // switched-off slider is a display bar and looks normal.
        auto switchedOff = [](GameObject& o) {
            auto* s = o.GetComponent<Selectable>();
            return s && !o.GetComponent<Slider>() && !s->IsInteractable();
        };
        Transform* parent = object.transform().Parent();
        // Only the direct parent is asked, so a text nested deeper inside a disabled button keeps
        // its normal look.
        bool captionOfOff =
            !selectable && object.GetComponent<Text>() && parent && switchedOff(parent->gameObject());
        if (switchedOff(object) || captionOfOff) {
            shade = 0.7f;
            fade = 0.6f;
        } else if (selectable && selectable->pressed) {
            shade = 0.8f;
        }
        // Shade darkens the colour, while fade and the inherited alpha act on opacity alone. White
        // on a disabled button in a half transparent group comes out as grey 0.7 with alpha 0.3.
        auto tone = [&](glm::vec4 c) {
            return ToColor({c.r * shade, c.g * shade, c.b * shade, c.a * alpha * fade});
        };
        if (auto* image = object.GetComponent<Image>(); image && image->IsActiveAndEnabled()) {
            float turn = image->TurnDegrees();
            // An arrow takes this path even when unturned. Corner radius, fill amount and outline
            // apply only to the upright path below.
            if (image->arrow || std::fabs(turn) > 0.01f) {
                PaintTurnedImage(*image, r, turn, tone(image->color), list, sprites_);
            } else {
                float rounding = image->cornerRadius * r.scale;
                ImVec2 max = r.max;
                // A fill amount of 0.25 on a width of 200 leaves the left 50 pixels, and a
                // negative one leaves none. The outline below still follows the full rectangle.
                if (image->fillAmount < 1.0f)
                    max.x = r.min.x + (r.max.x - r.min.x) * std::max(0.0f, image->fillAmount);
                auto sprite = image->sprite.empty() ? sprites_.end() : sprites_.find(image->sprite);
                if (sprite != sprites_.end())
                    list.AddImageRounded(
                        reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(sprite->second)), r.min,
                        max, {0, 1}, {1, 0}, tone(image->color),
                        rounding);                                  // render targets are stored bottom up
                else if (image->sprite.empty() && max.x > r.min.x)  // a picture not drawn yet shows nothing
                    list.AddRectFilled(r.min, max, tone(image->color), rounding);
                if (image->outlineWidth > 0.0f) {
                    // ImGui centres a stroke on its path, so the path moves in by half the width
                    // to keep the outline inside the rectangle. A width of 4 and a radius of 12
                    // give a path 2 pixels in with radius 10.
                    float w = image->outlineWidth * r.scale, half = w * 0.5f;
                    list.AddRect({r.min.x + half, r.min.y + half}, {r.max.x - half, r.max.y - half},
                                 tone(image->outlineColor), std::max(0.0f, rounding - half), 0, w);
                }
            }
        }
        if (auto* slider = object.GetComponent<Slider>()) {
            float t = std::clamp(slider->NormalizedValue(), 0.0f, 1.0f);
            float h = r.max.y - r.min.y;
            ImVec2 fill{r.min.x + (r.max.x - r.min.x) * t, r.max.y};
            list.AddRectFilled(r.min, fill, tone({0.45f, 0.78f, 0.35f, 1.0f}), h * 0.5f);
            // Only a slider the player can drag shows a handle; bars (health, progress) do not.
            if (slider->interactable)
                list.AddCircleFilled({fill.x, (r.min.y + r.max.y) * 0.5f}, h * 0.6f, tone({1, 1, 1, 1}));
        }
        if (auto* bar = object.GetComponent<Scrollbar>()) {
            float h = r.max.y - r.min.y;
            // Value 1 puts the handle at the top and 0 at the bottom. With a height of 200 and a
            // size of 0.25 the handle is 50 tall and its top moves between 0 and 150.
            float top = r.min.y + (1.0f - bar->Value()) * h * (1.0f - bar->size);
            list.AddRectFilled({r.min.x, top}, {r.max.x, top + h * bar->size}, tone({0.9f, 0.9f, 0.9f, 0.9f}),
                               6.0f * r.scale);
        }
        if (auto* image = object.GetComponent<Image>();
            image && image->IsActiveAndEnabled() && image->mark != Image::Mark::None)
            PaintMark(image->mark, r, tone(image->markColor), list);
        auto* text = object.GetComponent<Text>();
        auto* input = object.GetComponent<InputField>();
        // A Text wins over an InputField on the same object.
        const std::string* shown = text ? &text->text : (input ? &input->text : nullptr);
        bool editing = input && input == editingField_;
        // An empty field still passes while it is being edited, so that its caret is drawn.
        if (shown && (!shown->empty() || editing) && (!text || text->IsActiveAndEnabled())) {
            float inset = text ? 0.0f : kFieldInset * r.scale;  // a field's own text keeps off its border
            float width = r.max.x - r.min.x - 2.0f * inset;
            float pixels = (text ? text->fontSize : 24.0f) * r.scale;
            if (text && Text::SizeShare() != 1.0f)
                pixels = FittedTextPixels(fonts_, pixels, pixels * Text::SizeShare(),
                                          {width, r.max.y - r.min.y}, *shown);
            // The master is picked after fitting, because the final height decides which one
            // serves.
            ImFont* font = FontFor(pixels);
            glm::vec2 size = WrappedTextSize(*font, pixels, width, *shown);
            TextAlign align = text ? text->align : TextAlign::Left;
            // The block is placed as a whole by its widest line. In a box from 100 to 300, centred
            // text 80 wide starts at 160.
            float x =
                align == TextAlign::Left
                    ? r.min.x + inset
                    : (align == TextAlign::Right ? r.max.x - size.x : (r.min.x + r.max.x - size.x) * 0.5f);
            float y = (r.min.y + r.max.y - size.y) * 0.5f;
            glm::vec4 color = text ? text->color : input->textColor;
            float mid = (r.min.y + r.max.y) * 0.5f, half = pixels * 0.5f;
            // Drawn before the text so that the highlight lies behind it.
            if (editing && input->WholeTextSelected())
                list.AddRectFilled({x, mid - half}, {x + size.x, mid + half}, tone(kSelectionColor));
            // The wrap width must be the one used for measuring, or the lines would break
            // elsewhere than the computed size assumes.
            list.AddText(font, pixels, {x, y}, tone(color), shown->c_str(), nullptr, width);
            if (editing && caretShown_ && !input->WholeTextSelected()) {
                // The caret stands one canvas pixel after the measured width, which for an empty
                // field is at the left inset.
                float left = x + size.x + r.scale;
                list.AddRectFilled({left, mid - half}, {left + 2.0f * r.scale, mid + half}, tone(color));
            }
        }
    }
    // Children inherit the group alpha but not the shade or fade, which each object works out for
    // itself.
    for (Transform* child : object.transform().Children())
        PaintObject(canvas, child->gameObject(), list, pixelScale, alpha);
}

void UiPainter::PaintCanvas(Canvas& canvas, ImDrawList& list, float pixelScale) {
    PaintObject(canvas, canvas.gameObject(), list, pixelScale, 1.0f);
}

RenderStats UiPainter::Draw(World& world, int width, int height) {
    // ImGui's current context is global, so it is set again before any other ImGui call of the
    // frame.
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
    // ImGui requires a positive time step, so a frame with no measured time counts as a sixtieth
    // of a second.
    io.DeltaTime = frameSeconds > 0.0f ? frameSeconds : 1.0f / 60.0f;
    ImGui::NewFrame();
    // Only the height sets the scale: a framebuffer 1440 high over a reference height of 720 gives
    // 2.
    float pixelScale = static_cast<float>(height) / Screen::Size().y;
    CollectCanvases(canvases_);
    // The background list lies beneath ImGui's windows, so the developer window stays on top of
    // the UI.
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    editingField_ = Engine::Exists() ? Engine::Get().events.EditingField() : nullptr;
    if (editingField_) {
        // The caret blinks in real time, also while the game is slowed or stopped.
        double phase = std::fmod(Engine::Get().time.unscaledTime, kCaretBlinkSeconds);
        // Shown in the first half of each cycle: at 12.3 seconds the phase is 0.3 and the caret
        // shows, at 12.7 it is hidden.
        caretShown_ = phase < kCaretBlinkSeconds * 0.5;
    }
    // Walked backwards, so the first canvas collected is painted last and ends up on top.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        PaintCanvas(*it->canvas, *list, pixelScale);
    if (overlay) {
        ImGui::SetNextWindowPos({10, 10});
        ImGui::Begin("Developer", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove);
        ImGui::Text("%.0f fps  %.2f ms", frameSeconds > 0 ? 1.0f / frameSeconds : 0.0f,
                    frameSeconds * 1000.0f);
        ImGui::Text("paced to %.0f fps %s", pacedRate, pacedReason);
        ImGui::Text("draw calls %lld", static_cast<long long>(lastFrame.drawCalls));
        ImGui::Text("triangles %lld", static_cast<long long>(lastFrame.triangles));
        ImGui::Text("objects %zu", world.ObjectCount());
        ImGui::End();
    }
    // Render closes the frame and produces the draw data that Submit reads, so it has to come
    // first.
    ImGui::Render();
    return Submit(width, height);
}

// Leaves blending on, and depth testing and face culling off; only the scissor test and the vertex
// array binding are reset at the end. A later pass has to set the state it needs.
RenderStats UiPainter::Submit(int width, int height) {
    RenderStats stats;
    ImDrawData* data = ImGui::GetDrawData();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_);
    // Top is 0 and bottom is the height, matching ImGui's downward y.
    glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f);
    glUniformMatrix4fv(glGetUniformLocation(program_, "uProjection"), 1, GL_FALSE,
                       glm::value_ptr(projection));
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* cmds = data->CmdLists[n];
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, cmds->VtxBuffer.Size * static_cast<int>(sizeof(ImDrawVert)),
                     cmds->VtxBuffer.Data, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, cmds->IdxBuffer.Size * static_cast<int>(sizeof(ImDrawIdx)),
                     cmds->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : cmds->CmdBuffer) {
            if (cmd.UserCallback) continue;
            // ClipRect holds left, top, right and bottom measured from the top, while GL counts
            // from the bottom. At a height of 720, a clip from 100 to 300 gives a scissor box at
            // 420, 200 high.
            glScissor(static_cast<int>(cmd.ClipRect.x), height - static_cast<int>(cmd.ClipRect.w),
                      static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                      static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y));
            glBindTexture(GL_TEXTURE_2D,
                          static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID())));
            // IdxOffset counts indices and GL wants bytes: offset 300 with two-byte indices
            // becomes 600.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.IdxOffset * sizeof(ImDrawIdx))));
            ++stats.drawCalls;
            stats.triangles += cmd.ElemCount / 3;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return stats;
}

}  // namespace engine
