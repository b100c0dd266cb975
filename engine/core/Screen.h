// The screen that cameras and screen-space UI measure in, and the screen's own
// pixels. Layout works in canvas pixels: the screen's shorter side is always
// 720 of them and the longer side follows the screen's shape, so a 1280 x 720
// window is a 1280 x 720 canvas, a 2400 x 1080 one is 1600 x 720 and a
// 720 x 1280 phone held upright is 720 x 1280. One canvas pixel covers the same
// number of screen pixels both ways. The window layer sets the size whenever
// the window changes; the headless runner sets it once for its --size.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Screen {
   public:
    static constexpr float kReferenceSide = 720.0f;              // the shorter side, canvas pixels
    static constexpr glm::vec2 kReferenceSize{1280.0f, 720.0f};  // canvas pixels

    // The canvas of a screen of `pixels`: the shorter side 720, the other by the shape.
    static glm::vec2 CanvasSizeFor(glm::ivec2 pixels);

    static glm::vec2 Size();       // canvas pixels
    static glm::vec2 PixelSize();  // screen pixels
    static bool IsPortrait();      // taller than wide
    // A screen of `pixels` (the window's drawable, or the runner's); its canvas follows the rule above.
    static void SetPixelSize(glm::ivec2 pixels);
    // The canvas alone, with one screen pixel per canvas pixel (tests of layout).
    static void SetSize(glm::vec2 size);

    // Points from the top-left corner, between canvas pixels and screen pixels.
    static glm::vec2 ToPixels(glm::vec2 canvasPoint);
    static glm::vec2 FromPixels(glm::vec2 pixelPoint);
};

}  // namespace engine
