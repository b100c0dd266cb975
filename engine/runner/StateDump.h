// The state dump of the headless runner: one JSON object per `dump`. The engine
// writes "scene" and "frame"; each game subsystem registers a writer for its
// own part under its own names.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class StateDump {
   public:
    using Writer = std::function<void(nlohmann::json& root)>;
    static void Register(std::string name,
                         Writer writer);  // a second writer of the same name replaces the first
    static nlohmann::json Build();
    static void Clear();
};

}  // namespace engine
