// UTF-8 decoding rules (RFC 3629) for the few places that handle typed text.
#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine {

namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t LengthFromLead(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;  // a continuation byte cannot start a code point
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 0;
}

}  // namespace

// Takes the length from the lead byte, gathers the payload bits, then checks the decoded value,
// because well-shaped bytes can still spell a forbidden code point.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = LengthFromLead(lead);
    if (length == 0 || at + length > text.size()) return 0;
    if (length == 1) return 1;
    // The mask keeps the lead's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four. For C5
    // 9F that is 5, and the next byte makes it (5 << 6) | 0x1F = 0x15F.
    std::uint32_t codePoint = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuation(text[at + k])) return 0;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3Fu);
    }
    // The shortest form only, nothing past U+10FFFF, no UTF-16 surrogate halves.
    static constexpr std::uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80, for example, decodes to 0, below the 0x80 that two bytes must reach, and is refused.
    const bool valid =
        codePoint >= kSmallest[length] && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
    return valid ? length : 0;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceAt(text, at);
        // Must stop here: a length of 0 would leave `at` in place and the loop would never end.
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) count += IsContinuation(byte) ? 0 : 1;
    return count;
}

// Finds where the code point after the wanted ones starts. In "aşb" the starts are bytes 0, 1 and
// 3, so a prefix of 2 is 3 bytes; a text with no more than that many is kept whole.
std::size_t CodePointPrefix(std::string_view text, std::size_t codePoints) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (!IsContinuation(text[at]) && seen++ == codePoints) return at;
    return text.size();
}

std::size_t LastCodePointStart(std::string_view text) {
    std::size_t at = text.size();
    while (at > 0) {
        --at;
        if (!IsContinuation(text[at])) break;
    }
    return at;
}

}  // namespace engine
