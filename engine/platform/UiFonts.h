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

}  // namespace engine
