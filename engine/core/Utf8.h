// UTF-8 for typed text: text fields count their limit in code points and cut
// text only between whole code points, so a 'ş' or an emoji is never split.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Bytes of the well-formed code point that starts at `at`; 0 when the bytes
// there are no valid UTF-8 (a stray continuation byte, an overlong form, a
// surrogate, a cut-off sequence).
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at);
bool IsValidUtf8(std::string_view text);

// For text that is valid UTF-8:
std::size_t CountCodePoints(std::string_view text);
std::size_t CodePointPrefix(std::string_view text, std::size_t codePoints);  // bytes of the first ones
std::size_t LastCodePointStart(std::string_view text);                       // 0 for empty text

}  // namespace engine
