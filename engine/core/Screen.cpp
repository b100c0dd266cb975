// The screen size, shared by cameras, UI layout, the window layer and the headless runner.
#include "engine/core/Screen.h"

namespace engine {

namespace {
glm::vec2 g_size = Screen::kReferenceSize;
glm::vec2 g_pixels = Screen::kReferenceSize;
}  // namespace

glm::vec2 Screen::CanvasSizeFor(glm::ivec2 pixels) {
    // Raised to at least 1 x 1, so the divisions below never meet a zero side.
    glm::vec2 p = glm::max(glm::vec2(pixels), glm::vec2(1.0f));
    if (p.x < p.y) return {kReferenceSide, kReferenceSide * p.y / p.x};
    return {kReferenceSide * p.x / p.y, kReferenceSide};
}

glm::vec2 Screen::Size() { return g_size; }
glm::vec2 Screen::PixelSize() { return g_pixels; }
bool Screen::IsPortrait() { return g_size.x < g_size.y; }

void Screen::SetPixelSize(glm::ivec2 pixels) {
    // A size with an empty side is ignored and the last one stays, since the conversions below
    // divide by these values.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    g_pixels = glm::vec2(pixels);
    g_size = CanvasSizeFor(pixels);
}

void Screen::SetSize(glm::vec2 size) {
    g_size = size;
    g_pixels = size;
}

// On a 2400 x 1080 screen the canvas is 1600 x 720, so the factor is 1.5 and canvas point (100,
// 40) is pixel (150, 60).
glm::vec2 Screen::ToPixels(glm::vec2 canvasPoint) { return canvasPoint * (g_pixels / g_size); }
glm::vec2 Screen::FromPixels(glm::vec2 pixelPoint) { return pixelPoint * (g_size / g_pixels); }

}  // namespace engine
