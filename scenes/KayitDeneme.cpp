// The diagnostic block: its object's name and place in the log.
#include "scenes/KayitDeneme.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace ff {

void KayitDeneme::Start() {
    Bu = gameObject().Handle();
    engine::Log::Info(gameObject().Name());
    Kaydet();
}

void KayitDeneme::Kaydet() {
    glm::vec3 place = gameObject().transform().Position();
    engine::Log::Info(nlohmann::json{{"x", place.x}, {"y", place.y}, {"z", place.z}}.dump());
}

void KayitDeneme::Yukle() {}

}  // namespace ff
