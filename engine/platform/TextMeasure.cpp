// The CPU-side font atlas and the painter's text layout, for measuring.
#include "engine/platform/TextMeasure.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "engine/core/FileIO.h"
#include "engine/core/Screen.h"
#include "engine/core/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Measures UI text on the CPU with the same masters the painter draws from, so a layout can be
// checked without a window or GL. Load fills the Atlas; until it succeeds no glyph is found and
// sizes come back zero. Lay works out a label's scale on the present screen and hands over to
// LayAt, which settles the drawn height first, because the wrapped size and the widest word are
// both measured at that height.
struct TextMeasure::Atlas {
    ImFontAtlas fonts;
    UiFonts masters{};
};

TextMeasure::TextMeasure() = default;
// Defaulted here, where Atlas is a complete type: unique_ptr cannot delete a type that the header
// only declares.
TextMeasure::~TextMeasure() = default;

bool TextMeasure::Load(const std::string& fontFile, std::string& error) {
    std::string file = fontFile.empty() ? FindDefaultFont() : fontFile;
    if (file.empty() || !FileExists(file)) {
        error = "no UI font found (install fonts-dejavu-core)";
        return false;
    }
    auto atlas = std::make_unique<Atlas>();
    if (!AddUiFonts(atlas->fonts, file, atlas->masters) || !atlas->fonts.Build()) {
        error = "cannot read the UI font " + file;
        return false;
    }
    // Only a finished atlas replaces the held one, so a failed Load leaves the earlier font
    // usable.
    atlas_ = std::move(atlas);
    return true;
}

bool TextMeasure::HasGlyph(char32_t codePoint) const {
    // The range check comes before the cast, since a 16-bit ImWchar would cut a larger code point
    // down to another character's number.
    if (!atlas_ || codePoint > IM_UNICODE_CODEPOINT_MAX) return false;
    for (const ImFont* font : atlas_->masters)
        if (!font->FindGlyphNoFallback(static_cast<ImWchar>(codePoint))) return false;
    return true;
}

char32_t TextMeasure::MissingGlyph(std::string_view text) const {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = Utf8SequenceAt(text, at);
        if (bytes == 0) return 0xFFFD;
        // The code point's bits: those of the lead byte after its length marker, then six per byte.
        const auto lead = static_cast<unsigned char>(text[at]);
        // For two bytes the mask is 0x1F: C5 9F gives 5, then 5 * 64 + 31 = 351, which is U+015F.
        char32_t c = bytes == 1 ? lead : lead & (0x7Fu >> bytes);
        for (std::size_t i = 1; i < bytes; ++i)
            c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
        at += bytes;
        if (c == '\n') continue;  // a line break is layout, not a glyph
        if (!HasGlyph(c)) return c;
    }
    return 0;
}

glm::vec2 TextMeasure::Wrapped(std::string_view text, float pixels, float wrapWidth) const {
    if (!atlas_) return glm::vec2(0.0f);
    return WrappedTextSize(*atlas_->masters[static_cast<std::size_t>(UiFontFor(pixels))], pixels, wrapWidth,
                           text);
}

float TextMeasure::WidestWord(std::string_view text, float pixels) const {
    if (!atlas_) return 0.0f;
    return WidestWordWidth(*atlas_->masters[static_cast<std::size_t>(UiFontFor(pixels))], pixels, text);
}

bool TextMeasure::Lay(const Text& label, Laid& out) const {
    auto* rect = label.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->OwningCanvas() : nullptr;
    if (!canvas) return false;
    const UiRectArea area = rect->CanvasRect();
    glm::vec2 a, b;
    float scale = 1.0f;
    if (!CanvasToScreen(*canvas, area.min, a, scale) || !CanvasToScreen(*canvas, area.max, b, scale))
        return false;
    // The painter draws into the window's own pixels, which the reference screen maps onto.
    return LayAt(label, scale * Screen::PixelSize().y / Screen::Size().y, out);
}

bool TextMeasure::LayAt(const Text& label, float scale, Laid& out) const {
    auto* rect = label.GetComponent<RectTransform>();
    if (!rect || !rect->OwningCanvas()) return false;
    out.box = rect->CanvasRect().Size() * scale;
    out.ownPixels = label.fontSize * scale;
    // A font size of 24 at scale 2 gives 48 pixels of its own; a size share of 1.25 then asks for
    // 60, and the result lies between the two. A share of 1 or less keeps 48.
    out.pixels = atlas_ ? FittedTextPixels(atlas_->masters, out.ownPixels, out.ownPixels * Text::SizeShare(),
                                           out.box, label.text)
                        : out.ownPixels;
    out.wrapped = Wrapped(label.text, out.pixels, out.box.x);
    out.widestWord = WidestWord(label.text, out.pixels);
    return true;
}

}  // namespace engine
