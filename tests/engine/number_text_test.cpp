// The C-library stand-ins for <charconv>'s floating-point text (what the browser
// build runs) give <charconv>'s own answers: the same numbers accepted and
// refused, and the same shortest text for floats across their whole range.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/core/NumberText.h"

namespace {

// Compares the portable number functions with the standard library's own answers, obtained through
// two small wrappers. FromChars accepts a text only if it is consumed to its end, so "12abc" is
// refused although from_chars reads 12 from it. One test runs a list of good and bad texts through
// both parsers, and the other writes thousands of floats both ways and compares the text.
bool FromChars(const std::string& text, double& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string ToChars(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is made from the returned end. The
    // shortest text of a float fits easily in 32 characters.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

TEST(NumberText, PortableParsingAcceptsAndRefusesWhatFromCharsDoes) {
    const char* texts[] = {"0",    "-0",     "1",        "-2.5",   "3.25e2",   ".5",    "5.",
                           "1e-3", "1E+3",   "inf",      "-inf",   "nan",      "NaN",   "1e400",
                           "",     " 1",     "1 ",       "+1",     "--1",      "0x10",  "0x1p3",
                           "1e",   "e1",     "-",        ".",      "1.2.3",    "12abc", "1e+",
                           "007",  "-.5e-1", "infinity", "2e-400", "4.9e-324", "1e-310"};
    for (const char* text : texts) {
        // Both start from a value that no text in the list stands for, so a parser that writes
        // before refusing is noticed below.
        double expected = 7.0, got = 7.0;
        const bool wanted = FromChars(text, expected);
        const bool accepted = engine::ParseWholeNumberPortable(text, got);
        EXPECT_EQ(accepted, wanted) << '"' << text << '"';
        // NaN is unequal even to itself, so for "nan" only the acceptance is compared.
        if (wanted && accepted && !std::isnan(expected)) {
            EXPECT_EQ(got, expected) << '"' << text << '"';
        }
        if (!accepted) {
            EXPECT_EQ(got, 7.0) << "a refused text leaves the value alone: \"" << text << '"';
        }
    }
}

TEST(NumberText, PortableShortestTextIsToCharsTextForEveryKindOfFloat) {
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 1.0f,
                                 -1.0f,
                                 0.1f,
                                 2.5f,
                                 3.5f,
                                 100.0f,
                                 1e10f,
                                 123456.0f,
                                 1234567.0f,
                                 1e-7f,
                                 0.000123f,
                                 16777216.0f,
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
    // A fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 random(20);
    std::uniform_int_distribution<std::uint32_t> bits;
    while (values.size() < 20000) {
        // Random bit patterns spread over all exponents, including denormals. Picking evenly
        // between two float values would almost never reach the tiny ones.
        std::uint32_t b = bits(random);
        float f;
        std::memcpy(&f, &b, sizeof f);
        // NaN patterns are skipped without being counted, so the loop goes on until 20000 usable
        // values are there, the listed ones included.
        if (!std::isnan(f)) values.push_back(f);
    }
    for (float v : values)
        ASSERT_EQ(engine::ShortestTextPortable(v), ToChars(v)) << "bits of a float written two ways";
}
