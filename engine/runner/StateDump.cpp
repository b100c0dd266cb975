// State dump registry.
#include "engine/runner/StateDump.h"

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/runner/UiDump.h"

namespace engine {

namespace {
// A static inside the function is built on first use, so Register works even during the start-up
// of other files' globals.
std::vector<std::pair<std::string, StateDump::Writer>>& Writers() {
    static std::vector<std::pair<std::string, StateDump::Writer>> writers;
    return writers;
}
}  // namespace

void StateDump::Register(std::string name, Writer writer) {
    // A replaced writer keeps its original place in the order.
    for (auto& [existing, w] : Writers())
        if (existing == name) {
            w = std::move(writer);
            return;
        }
    Writers().emplace_back(std::move(name), std::move(writer));
}

// The writers run last, in order of registration, on the same root object, so one that reuses a
// key such as "scene" overwrites the engine's value.
nlohmann::json StateDump::Build() {
    nlohmann::json root = nlohmann::json::object();
    Engine& engine = Engine::Get();
    root["scene"] = engine.scenes.ActiveSceneIndex();
    root["frame"] = engine.time.frameCount;
    root["frameRate"] = std::round(engine.pacing.Rate() * 100.0f) / 100.0f;  // 1 / (1 / 60) reads 60
    root["ui"] = DumpControls();
    for (auto& [name, writer] : Writers()) writer(root);
    return root;
}

void StateDump::Clear() { Writers().clear(); }

}  // namespace engine
