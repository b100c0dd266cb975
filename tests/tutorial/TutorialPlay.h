// Writing a player's way through the tutorial scene as a runner script: walks
// with the stick (the farm's fence corner nearest the camera is the one place
// every walk can start from, whatever came before), conversations with the old
// farmer, and the dumps the tests read.
#pragma once

#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace ff::test {

class TutorialPlay {
   public:
    static constexpr float kSpeed = 5.0f;  // metres a second the farmer runs at full stick
    static constexpr glm::vec2 kCorner{34.5f, 34.5f};
    static constexpr glm::vec2 kBeforeTheFarmer{46.0f, 46.0f};  // in his talk zone, facing him
    static constexpr glm::vec2 kBesideTheFarmer{49.5f, 44.5f};  // a way round him

    std::string script = "frames 5\n";
    glm::vec2 at{44.0f, 44.0f};  // where the farmer starts

    TutorialPlay& Add(const std::string& lines) {
        script += lines;
        if (!lines.empty() && lines.back() != '\n') script += '\n';
        return *this;
    }
    TutorialPlay& Dump() { return Add("dump"); }

    // A straight run along the ground at full stick (the stick's up is the camera's
    // forward, turned 45 degrees from the world's axes).
    TutorialPlay& Walk(glm::vec2 to) {
        const glm::vec2 way = to - at;
        const float length = std::sqrt(way.x * way.x + way.y * way.y);
        if (length < 0.05f) return *this;
        const glm::vec2 d = way / length;
        const float h = (d.x - d.y) / std::sqrt(2.0f), v = (d.x + d.y) / std::sqrt(2.0f);
        char line[128];
        std::snprintf(line, sizeof line, "stick %.4f %.4f\nwait %.3f\nstick 0 0\nwait 0.3\n", h, v,
                      length / kSpeed);
        at = to;
        return Add(line);
    }
    // Along -z to the near fence, along it to the corner: nothing the quests put up is in the way.
    TutorialPlay& ToTheCorner() {
        at = kCorner;
        return Add(
            "stick 0.7071 -0.7071\nwait 6.5\nstick -0.7071 -0.7071\nwait 6.5\nstick 0.7071 -0.7071\nwait 3\n"
            "stick 0 0\nwait 0.3");
    }
    TutorialPlay& ToTheFarmer() { return ToTheCorner().Walk(kBeforeTheFarmer); }
    // From before the farmer, round him, to `to`.
    TutorialPlay& AwayTo(glm::vec2 to) { return Walk(kBesideTheFarmer).Walk(to); }
    // The talk button, then the next button for every line and once more to end it.
    TutorialPlay& Talk(int lines) {
        Add("press Talk\nwait 3");
        for (int i = 1; i < lines; ++i) Add("press Continue\nwait 3");
        return Add("press Continue\nframes 2");
    }
};

inline int CountOf(const nlohmann::json& dump, int code) {
    int n = 0;
    for (const nlohmann::json& slot : dump["Envanter"]["slots"])
        if (slot["code"] == code) n += slot["ItemCount"].get<int>();
    return n;
}

}  // namespace ff::test
