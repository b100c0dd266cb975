// Runs the real game headless with a script and hands back the JSON lines it
// printed (each `dump` and `log`), for the end-to-end tests of several areas.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/ScratchFolder.h"

namespace fftest {

// Runs the game on the data folder `dataDir` (which may hold saves made for the
// test). `windowed`: the game opens its window (a display is needed) and the
// script plays there; a run that never ends is stopped after two minutes and fails.
inline std::vector<nlohmann::json> RunGameScriptIn(const std::string& dataDir, const std::string& script,
                                                   const std::string& name, const std::string& arguments,
                                                   bool windowed = false) {
    ScratchFolder scratch;
    const std::string path = scratch.Write(name + "-script.txt", script);
    // The first scene start of a run shows a full-screen ad that waits to be
    // closed: a run plays with ads turned off unless its arguments speak of them.
    const std::string ads = arguments.find("--pref Ad") == std::string::npos ? " --pref AdsOff=1" : "";
    std::string command = std::string(windowed ? "timeout 120 " : "") + FF_BINARY_DIR + "/furrowfield " +
                          (windowed ? "" : "--headless ") + arguments + ads + " --data-dir " + dataDir +
                          " --script " + path;
    FILE* run = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, run)) out.append(buffer, n);
    EXPECT_EQ(::pclose(run), 0) << command;
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        auto line = nlohmann::json::parse(out.substr(start, end - start), nullptr, false);
        if (line.is_object()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

inline std::vector<nlohmann::json> RunGameScript(const std::string& script, const std::string& name,
                                                 const std::string& arguments = "--start-scene 1",
                                                 bool windowed = false) {
    // Every run starts from an empty data folder: the game saves when a script
    // ends, and a later run must not load what an earlier one left behind.
    ScratchFolder scratch;
    return RunGameScriptIn(scratch / (name + "-data"), script, name, arguments,
                           windowed);  // made by the game itself
}

}  // namespace fftest
