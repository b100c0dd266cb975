// The UI font's masters and the one wrapping rule of the painter and the measure.
#include "engine/platform/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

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

float WidestWordWidth(const ImFont& font, float pixels, std::string_view text) {
    float widest = 0.0f;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find_first_of(" \n", start);
        if (stop == std::string_view::npos) stop = text.size();
        if (stop > start) {
            std::string_view word = text.substr(start, stop - start);
            widest = std::max(
                widest, font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, word.data(), word.data() + word.size()).x);
        }
        start = stop + 1;
    }
    return widest;
}

namespace {
constexpr float kRoundingSlack = 0.5f;  // screen pixels
constexpr int kFitSteps = 7;            // halvings between the two heights: well under a pixel
constexpr float kGrowthInset = 0.15f;   // of the label's own size, at either side
}  // namespace

bool TextFits(const UiFonts& fonts, float pixels, glm::vec2 box, std::string_view text) {
    const ImFont& font = *fonts[static_cast<std::size_t>(UiFontFor(pixels))];
    return WrappedTextSize(font, pixels, box.x, text).y <= box.y + kRoundingSlack &&
           WidestWordWidth(font, pixels, text) < box.x;
}

float FittedTextPixels(const UiFonts& fonts, float least, float wanted, glm::vec2 box,
                       std::string_view text) {
    if (wanted <= least || text.empty()) return least;
    // A label that grows keeps a little off its box's sides (a button's rim, a
    // chosen button's ring), which the layout's own size may use to the full.
    const glm::vec2 room = box - glm::vec2(2.0f * kGrowthInset * least, 0.0f);
    if (TextFits(fonts, wanted, room, text)) return wanted;
    if (!TextFits(fonts, least, room, text)) return least;
    float fits = least, fails = wanted;
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (fits + fails) * 0.5f;
        (TextFits(fonts, middle, room, text) ? fits : fails) = middle;
    }
    return fits;
}

}  // namespace engine
