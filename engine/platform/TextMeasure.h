// Text measured without a window: the painter's font atlas built on the CPU
// alone (the same file, masters and characters, engine/platform/UiFonts.h), so
// that a test can ask whether every character of a text is drawn and how tall
// a text wraps in its box, at the size the painter would draw it on this screen (the player's text size
// where the box holds it: engine/ui/UiControls.h, Text::SizeShare).
//
//   engine::TextMeasure measure;
//   if (!measure.Load("", error)) ...              // DejaVu Sans, as the painter finds it
//   engine::TextMeasure::Laid laid;
//   if (measure.Lay(label, laid) && laid.wrapped.y > laid.box.y) ...  // it runs out of its box
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/UiFonts.h"

namespace engine {

class Text;

class TextMeasure {
   public:
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Builds the atlas of `fontFile` (empty: the painter's default); false with a message when it cannot.
    bool Load(const std::string& fontFile, std::string& error);

    // Whether every master has a glyph of its own for `codePoint` (not the stand-in box).
    bool HasGlyph(char32_t codePoint) const;
    // The first character of `text` that some master cannot draw, or 0 when it draws whole; U+FFFD for
    // bytes that are no UTF-8.
    char32_t MissingGlyph(std::string_view text) const;

    // The size in screen pixels of `text` drawn `pixels` tall and wrapped at `wrapWidth`, as painted.
    glm::vec2 Wrapped(std::string_view text, float pixels, float wrapWidth) const;
    // The width of its widest word (what is between spaces and line breaks): the painter breaks a word
    // wider than its box in the middle.
    float WidestWord(std::string_view text, float pixels) const;

    // A label as the painter lays it out on the screen now: its box and text size in screen pixels.
    struct Laid {
        glm::vec2 box{0.0f};      // the label's rectangle
        float pixels = 0.0f;      // the text's height of one line, as drawn at the player's text size
        float ownPixels = 0.0f;   // the same at the label's own size
        glm::vec2 wrapped{0.0f};  // the text wrapped at the box's width
        float widestWord = 0.0f;
    };
    // False for a label not on a canvas, or on a world panel off the camera's view.
    bool Lay(const Text& label, Laid& out) const;
    // The same at `scale` screen pixels per canvas pixel (a world panel wherever it may come into view).
    bool LayAt(const Text& label, float scale, Laid& out) const;

   private:
    struct Atlas;
    std::unique_ptr<Atlas> atlas_;
};

}  // namespace engine
