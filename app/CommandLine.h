// The game's command line.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ff {

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool verbose = false;    // echo diagnostic lines to stderr
    std::string dataFolder;  // empty: the user's data folder
    std::uint64_t seed = 1;
    float frameSeconds = 1.0f / 60.0f;
    std::vector<std::pair<std::string, int>> preferences;
    std::string scriptPath;  // empty: read the script from standard input
    int startScene = 0;
    std::string screenshotPath;  // render, write this PNG after `frames` frames, quit
    int frames = 60;
    std::string fontPath;        // UI font; empty finds DejaVu Sans
    std::string assetFolder;     // empty: the game's own assets
    bool overlay = false;        // developer overlay from the start (F3 toggles it)
    bool timeStart = false;      // report the first interactive frame's moment, then quit (app/FirstFrame.h)
    int windowWidth = 1280, windowHeight = 720;  // the window, or the headless runner's screen (pixels)
    // Measuring the window loop's use of the machine:
    float cpuReportSeconds = 0.0f;  // > 0: run the window this long, print CPU seconds per wall second, quit
    bool walk = false;              // the farmer walks in circles, as a held stick would drive him
    bool unpaced = false;           // draw as fast as the loop goes, with no sleep between frames
};

bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
const char* Usage();

}  // namespace ff
