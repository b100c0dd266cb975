/*
 * Times the start as a chain of laps: MainBegins sets both clocks, Done adds the time since the
 * previous lap to a shared text, and Shown prints that text once. BeforeFrame must run ahead of
 * the frame that Shown then judges.
 */
#include "app/FirstFrame.h"

#include <cstdio>
#include <string>

#include "engine/Engine.h"

namespace ff {

namespace {

std::chrono::steady_clock::time_point mainBegan, lastStep;
std::string steps;  // "content 0.031 s, sounds 0.090 s, ..."

double SecondsSince(std::chrono::steady_clock::time_point then) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - then).count();
}
constexpr int kLoaderScene = 0;

}  // namespace

void FirstFrame::MainBegins() { mainBegan = lastStep = std::chrono::steady_clock::now(); }

void FirstFrame::Done(const char* step) {
    char took[64];
    std::snprintf(took, sizeof took, "%s%s %.3f s", steps.empty() ? "" : ", ", step, SecondsSince(lastStep));
    steps += took;
    lastStep = std::chrono::steady_clock::now();
}

void FirstFrame::BeforeFrame(const engine::Engine& engine) {
    // Noted before the frame runs, so a scene change during it counts only from the next frame.
    const int scene = engine.scenes.ActiveSceneIndex();
    playing_ = scene >= 0 && scene != kLoaderScene;
}

bool FirstFrame::Shown(const engine::Engine& engine) {
    if (!playing_ || reported_) return false;
    reported_ = true;
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    // Closes the last lap before steps is printed, so the line covers the time up to this frame.
    Done("to the first frame shown");
    std::printf("first interactive frame: scene %d (%s) at wall clock %.6f s, %.3f s after main began (%s)\n",
                engine.scenes.ActiveSceneIndex(), engine.scenes.ActiveSceneName().c_str(),
                std::chrono::duration<double>(wall).count(), SecondsSince(mainBegan), steps.c_str());
    std::fflush(stdout);
    return true;
}

}  // namespace ff
