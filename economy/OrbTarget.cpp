// Placing an orb target on the camera ray through its bar.
#include "economy/OrbTarget.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace ff {

void OrbTarget::Follow() {
    engine::GameObject* hud = bar.Get();
    engine::Camera* camera = engine::Camera::Main();
    glm::vec2 screen;
    if (!hud || !camera || !engine::EventSystem::ScreenCenterOf(*hud, screen)) return;
    engine::Ray ray = camera->ScreenPointToRay(screen);
    transform().SetPosition(ray.origin + ray.direction * distance);
}

}  // namespace ff
