// The UI font's masters and the one wrapping rule of the painter and the measure.
#include "engine/platform/UiFonts.h"

#include <imgui.h>

#include "engine/core/FileIO.h"

namespace engine {

namespace {

// Latin, Latin-1 (ü ö ç ñ) and Latin Extended-A (ş ğ ı İ), punctuation and arrows.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2010, 0x2027,
                                0x2030, 0x205E, 0x2190, 0x21FF, 0};

}  // namespace

std::string FindDefaultFont() {
    const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                "/usr/local/share/fonts/DejaVuSans.ttf"};
    for (const char* path : candidates)
        if (FileExists(path)) return path;
    return {};
}

int UiFontFor(float pixels) {
    // Up to a little over a master's size it is drawn from that master, scaled up.
    if (pixels <= kUiFontSizes[0] * 26.0f / 24.0f) return 0;
    if (pixels <= kUiFontSizes[1] * 52.0f / 48.0f) return 1;
    return 2;
}

bool AddUiFonts(ImFontAtlas& atlas, const std::string& fontFile, UiFonts& fonts) {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        fonts[i] = atlas.AddFontFromFileTTF(fontFile.c_str(), kUiFontSizes[i], nullptr, kGlyphRanges);
        if (!fonts[i]) return false;
    }
    return true;
}

glm::vec2 WrappedTextSize(const ImFont& font, float pixels, float wrapWidth, std::string_view text) {
    ImVec2 size = font.CalcTextSizeA(pixels, wrapWidth, wrapWidth, text.data(), text.data() + text.size());
    return {size.x, size.y};
}

}  // namespace engine
