// The shared parts of growing things.
#include "farming/Growth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace ff {

// Holds the display and time arithmetic that growing things share. Countdown runs over many frames
// and writes the caller's gosterge by reference, so that integer must outlive the sequence;
// ShowCountdown formats each new second. After a restore, TimeLeftAfterAway gives the time left,
// from which StageDone works out the stage for ShowStage.
void ShowCountdown(engine::Text* text, int seconds) {
    if (!text) return;
    char shown[32];
    int length = std::snprintf(shown, sizeof shown, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60,
                               seconds % 60);
    if (length > 0) text->text.assign(shown, static_cast<std::size_t>(length));
}

engine::Sequence Countdown(int g, int& gosterge, engine::Ref<engine::Text> sure) {
    // 1. The length is fixed as the countdown starts.
    gosterge = g;
    // 2. Each frame, the seconds to go; the text only changes with the second it shows.
    if (g > 0) {
        // No countdown value is negative, so -1 makes the first frame write the text.
        int shown = -1;
        // Elapsed time is rounded up: with g = 10, 0.2 seconds in shows 9.
        co_await engine::Over(static_cast<float>(g), [&](float elapsed, float) {
            // The last frame may pass the end; the countdown stops at 0.
            gosterge = std::max(0, g - static_cast<int>(std::ceil(elapsed)));
            engine::Engine::Get().CountdownRuns(sure.Get());
            if (gosterge == shown) return;
            shown = gosterge;
            ShowCountdown(sure.Get(), gosterge);
        });
    }
    // 3. Done.
    if (engine::Text* text = sure.Get()) text->text = kCountdownDone;
}

void ShowGrowth(engine::Slider* slider, float fraction, int stage, int steps) {
    if (slider && steps > 0)
        slider->SetValue((fraction + static_cast<float>(stage)) / static_cast<float>(steps));
}

void ShowStage(const std::vector<engine::ObjectHandle>& models, int shown) {
    for (std::size_t i = 0; i < models.size(); ++i)
        if (engine::GameObject* model = models[i].Get()) model->SetActive(static_cast<int>(i) == shown);
}

int StageDone(int steps, int growTimeBetween, int timeLeft) {
    if (growTimeBetween == 0) return 0;
    // Division drops the unfinished step: with 2 steps of 60 seconds, 70 left gives 50 / 60 = 0,
    // and 60 left gives 1.
    return (steps * growTimeBetween - timeLeft) / growTimeBetween;
}

int TimeLeftAfterAway(int saved, int away, int wholeGrowth) {
    // Widened so the subtraction cannot overflow an int; 100 saved less 160 away is -60, which
    // ends as 0.
    long long left = static_cast<long long>(saved) - away;
    if (wholeGrowth > 0) left = std::min<long long>(left, wholeGrowth);
    return static_cast<int>(std::max<long long>(left, 0));
}

void JoinRegistry(std::vector<engine::ObjectHandle>& list, engine::ObjectHandle object) {
    if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

void LeaveRegistry(std::vector<engine::ObjectHandle>& list, engine::ObjectHandle object) {
    std::erase(list, object);
}

}  // namespace ff
