// The UI's font, shared by the painter and the text measure so that a text is
// measured exactly as it is drawn: one font file, the three master sizes text
// is drawn from, the characters every master holds, which master a text of a
// given size uses, and how a text wraps in its box.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

struct ImFont;
struct ImFontAtlas;

namespace engine {

// The masters, in pixels: a text is drawn from the one its size comes nearest
// from below (UiFontFor), scaled, so it stays sharp from the smallest count to
// the loader's title on a large screen.
inline constexpr std::array<float, 3> kUiFontSizes = {24.0f, 48.0f, 96.0f};
using UiFonts = std::array<ImFont*, kUiFontSizes.size()>;

// DejaVu Sans where the system keeps it; empty when it is nowhere.
std::string FindDefaultFont();
// The master for text drawn `pixels` screen pixels tall.
int UiFontFor(float pixels);
// Adds the masters of `fontFile` to `atlas` with the characters of the three
// languages (Latin, Latin-1 and Latin Extended-A: ç ğ ı İ ö ş ü ñ), punctuation
// and arrows; false when the file cannot be read.
bool AddUiFonts(ImFontAtlas& atlas, const std::string& fontFile, UiFonts& fonts);
// The size, in screen pixels, of `text` drawn `pixels` tall and wrapped at
// `wrapWidth`, as the painter lays it out in its box.
glm::vec2 WrappedTextSize(const ImFont& font, float pixels, float wrapWidth, std::string_view text);
// The width of the widest word of `text` (what stands between spaces and line
// breaks) drawn `pixels` tall: the painter breaks a word as wide as its box in the middle.
float WidestWordWidth(const ImFont& font, float pixels, std::string_view text);

// Whether `text` drawn `pixels` tall reads whole in a box of `box` screen
// pixels: wrapped no taller than the box (give or take half a pixel of the
// painter's rounding) and no word as wide as it.
bool TextFits(const UiFonts& fonts, float pixels, glm::vec2 box, std::string_view text);
// The height a label is drawn at: `wanted` when its box holds it there, and
// otherwise the largest height down to `least` at which it fits; `least` when
// it fits at none (the layout's own size, which the layout answers for). The
// player's larger text grows every label as far as its box allows, a little
// clear of the box's sides, and never cuts one off.
float FittedTextPixels(const UiFonts& fonts, float least, float wanted, glm::vec2 box, std::string_view text);

}  // namespace engine
