// Scene builders shared by the five scenes.
#include "scenes/SceneKit.h"

#include <map>
#include <utility>

#include "common/Tags.h"
#include "common/Toast.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRect.h"
#include "player/Clamper.h"
#include "scenes/GameContent.h"
#include "scenes/SaveSystem.h"
#include "scenes/SceneLayout.h"

namespace ff {

namespace {

constexpr float kGroundThickness = 1.0f;
// The view reaches the layouts' backdrop: the hills and mountains stand within
// 600 m, and the world has faded into the sky before this distance, so the
// meadow's far edge never shows.
constexpr float kFarView = 1000.0f;  // metres

}  // namespace

engine::GameObject& MakeMainCamera(engine::World& world, glm::vec3 position, float pitch, float fieldOfView) {
    engine::GameObject& object = world.CreateObject("Main Camera");
    object.SetTag(kTagMainCamera);
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles({pitch, 0.0f, 0.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.farClip = kFarView;
    return object;
}

// Late-afternoon sun from behind the camera's left shoulder, so fronts are lit.
engine::GameObject& MakeSun(engine::World& world) {
    engine::GameObject& object = world.CreateObject("Sun");
    object.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    object.AddComponent<engine::Light>();
    return object;
}

engine::GameObject& MakeGround(engine::World& world, glm::vec2 size, std::string model, glm::vec3 centre) {
    engine::GameObject& ground = world.CreateObject("Ground");
    ground.transform().SetPosition({centre.x, 0.0f, centre.z});
    ground.SetTag(kTagZemin);
    ground.AddComponent<engine::Collider>().shape =
        engine::Collider::Box({size.x, kGroundThickness, size.y}, {0.0f, -kGroundThickness * 0.5f, 0.0f});
    // The ground model is a 1 m tile: its look is scaled on a child, so the collider keeps its own size.
    engine::GameObject& look = world.CreateObject("GroundLook", &ground.transform());
    look.transform().SetLocalScale({size.x, 1.0f, size.y});
    auto& tile = look.AddComponent<engine::MeshRenderer>();
    tile.model = std::move(model);
    tile.castShadow = false;

    engine::NavSettings nav;
    nav.boundsMin = {centre.x - size.x * 0.5f, -1.0f, centre.z - size.y * 0.5f};
    nav.boundsMax = {centre.x + size.x * 0.5f, 4.0f, centre.z + size.y * 0.5f};
    engine::Engine::Get().navigation.Build(nav);
    return ground;
}

void MakeOutdoorPlace(engine::World& world, glm::vec2 groundSize, SceneLayout& layout, glm::vec3 cameraAt,
                      glm::vec3 centre) {
    MakeGround(world, groundSize, "ground_farm", centre);
    if (centre == glm::vec3(0.0f)) {
        layout.Build(world);
    } else {
        engine::GameObject& place = world.CreateObject("Scenery");
        place.transform().SetPosition({centre.x, 0.0f, centre.z});
        layout.Build(world, &place.transform());
    }
    MakeMainCamera(world, cameraAt, 45.0f, Clamper::kOpeningFieldOfView);
    MakeSun(world);
}

SceneLayout& Scenery(std::string_view layoutName) {
    static std::map<std::string, SceneLayout, std::less<>> layouts;  // nodes stay put: steps point at them
    auto found = layouts.find(layoutName);
    if (found == layouts.end()) {
        SceneLayout layout(Content().Layout(layoutName), Content().models);
        found = layouts.emplace(std::string(layoutName), std::move(layout)).first;
    }
    return found->second;
}

engine::GameObject& MakeScripts(engine::World& world) {
    engine::GameObject& scripts = world.CreateObject("Scripts");
    scripts.SetTag(kTagScripts);
    scripts.AddComponent<SaveSystem>();
    return scripts;
}

void MakeToastView(engine::World& world, engine::GameObject& canvas) {
    // Light text on near black reads over any scene; the strip never takes a tap.
    // On a landscape screen it hangs under the top tray's tab and the ads'
    // banner, between the currency bars and the right column even at 4:3,
    // three lines deep for a long message (a damaged save names what came
    // back), above the wave's plaque; upright,
    // that gap is too narrow, and it stands over the bottom tray instead.
    const glm::vec2 size{360.0f, 84.0f};
    constexpr float kTop = 140.0f;  // under the banner, over the wave panel's chains
    engine::Image& strip = MakePanel(world, SafeAreaOf(world, canvas), "Toast", Top(0, kTop, size.x, size.y),
                                     UiStyle::kToast, UiStyle::kButtonCorner, false);
    PlaceByShape(strip.gameObject(), Top(0, kTop, size.x, size.y), Bottom(0, 320, size.x, size.y));
    engine::Text& text = MakeLabel(world, strip.gameObject(), "ToastText", "", Fill(12), UiStyle::kLabelFont);
    strip.gameObject().SetActive(false);
    auto& view = canvas.AddComponent<ToastView>();
    view.label = &text;
    view.panel = strip.gameObject().Handle();
}

}  // namespace ff
