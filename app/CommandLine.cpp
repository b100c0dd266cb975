// Command-line parsing with a clear message for every bad argument.
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/NumberText.h"
#include "engine/services/Services.h"

namespace ff {

namespace {

// Succeeds only when the whole text is one number: "12x" stops at the x and fails, as do empty
// text, a leading + or space, and a value too big for T. An unsigned T also refuses a minus sign.
// A failure may still have changed value: "12x" leaves 12 in it.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// A NaN makes comparisons such as <= 0 false, so it would slip past the callers' range checks;
// only finite values get through.
bool ParseSeconds(std::string_view text, float& value) {
    return engine::ParseWholeNumber(text, value) && std::isfinite(value);
}

}  // namespace

const char* Usage() {
    return "usage: furrowfield [--headless] [--data-dir DIR] [--seed N] [--frame-dt S]\n"
           "                   [--pref KEY=VALUE]... [--script FILE] [--start-scene N] [--verbose]\n"
           "                   [--screenshot FILE.png] [--frames N] [--size WxH] [--font FILE.ttf]\n"
           "                   [--assets DIR] [--overlay] [--cpu-report SECONDS] [--walk] [--unpaced]\n"
           "                   [--time-start]\n";
}

// Reads left to right and stops at the first bad argument, with error set and out keeping whatever
// was read before it. A repeated option overwrites its earlier value, except --pref, whose entries
// pile up in order.
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the option's value, whatever it looks like: in "--font
        // --walk" the font is "--walk". Moving i on here keeps the loop from reading the value as
        // an option.
        auto value = [&](std::string_view& into) {
            if (i + 1 >= argc) return error = std::string(arg) + " needs a value", false;
            into = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless")
            out.headless = true;
        else if (arg == "--help" || arg == "-h")
            out.help = true;
        else if (arg == "--verbose")
            out.verbose = true;
        else if (arg == "--data-dir") {
            if (!value(v)) return false;
            // An empty name would otherwise be replaced by the default folder after the loop,
            // without a word.
            if (v.empty()) return error = "--data-dir needs a folder", false;
            out.dataFolder = v;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!ParseWhole(v, out.seed))
                return error = "--seed needs a whole number, got '" + std::string(v) + "'", false;
        } else if (arg == "--frame-dt") {
            if (!value(v)) return false;
            // Zero must stay out: RunUntilInteractive in main.cpp counts frames times this step up
            // to 60 seconds and would never get there.
            if (!ParseSeconds(v, out.frameSeconds) || out.frameSeconds <= 0.0f || out.frameSeconds > 1.0f)
                return error = "--frame-dt needs seconds in (0, 1], got '" + std::string(v) + "'", false;
        } else if (arg == "--pref") {
            if (!value(v)) return false;
            auto equals = v.find('=');
            int number = 0;
            // The first = splits the text, so "a=b=3" fails on the number "b=3", and "=3" fails
            // for want of a key.
            if (equals == std::string_view::npos || equals == 0 || !ParseWhole(v.substr(equals + 1), number))
                return error = "--pref needs KEY=WHOLE_NUMBER, got '" + std::string(v) + "'", false;
            out.preferences.emplace_back(std::string(v.substr(0, equals)), number);
        } else if (arg == "--script") {
            if (!value(v)) return false;
            out.scriptPath = v;
        } else if (arg == "--start-scene") {
            if (!value(v)) return false;
            // Only the form is checked here; StartScene refuses an index that has no scene.
            if (!ParseWhole(v, out.startScene)) return error = "--start-scene needs a build index", false;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            out.screenshotPath = v;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!ParseWhole(v, out.frames) || out.frames < 1)
                return error = "--frames needs a whole number >= 1", false;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            auto x = v.find('x');
            // For "1280x720" x is 4, giving 1280 and 720; in "800x600x2" the height text is
            // "600x2", which is refused.
            if (x == std::string_view::npos || !ParseWhole(v.substr(0, x), out.windowWidth) ||
                !ParseWhole(v.substr(x + 1), out.windowHeight) || out.windowWidth < 64 ||
                out.windowHeight < 64)
                return error = "--size needs WIDTHxHEIGHT, got '" + std::string(v) + "'", false;
        } else if (arg == "--font") {
            if (!value(v)) return false;
            out.fontPath = v;
        } else if (arg == "--assets") {
            if (!value(v)) return false;
            out.assetFolder = v;
        } else if (arg == "--overlay") {
            out.overlay = true;
        } else if (arg == "--cpu-report") {
            if (!value(v)) return false;
            // 0 is the field's default and means no report, so it is refused as a length.
            if (!ParseSeconds(v, out.cpuReportSeconds) || out.cpuReportSeconds <= 0.0f)
                return error = "--cpu-report needs seconds > 0, got '" + std::string(v) + "'", false;
        } else if (arg == "--walk") {
            out.walk = true;
        } else if (arg == "--unpaced") {
            out.unpaced = true;
        } else if (arg == "--time-start") {
            out.timeStart = true;
        } else {
            return error = "unknown argument '" + std::string(arg) + "'", false;
        }
    }
    if (out.dataFolder.empty()) out.dataFolder = engine::DefaultDataFolder();
    return true;
}

}  // namespace ff
