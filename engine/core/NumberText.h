// Numbers read from and written as text the way <charconv> does it: a whole
// string that is one plain decimal number (no spaces, no '+', no hex), and the
// shortest text that reads back as the same float. The browser build's C++
// library (libc++ 13) has <charconv> for integers only; there the C library
// does the same work (the Portable functions, which the tests hold to
// <charconv>'s answers on the desktop).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// True when all of `text` is one number (std::from_chars' general format:
// "-2.5", "1e3", ".5", "inf", "nan"); `value` is untouched otherwise.
bool ParseWholeNumber(std::string_view text, double& value);
bool ParseWholeNumber(std::string_view text, float& value);

// The shortest text that reads back as `value`, as std::to_chars(value) writes it.
std::string ShortestText(float value);

bool ParseWholeNumberPortable(std::string_view text, double& value);
std::string ShortestTextPortable(float value);

}  // namespace engine
