// Scene builders shared by the five scenes.
#include "scenes/SceneKit.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRect.h"
#include "scenes/SaveSystem.h"
#include "scenes/SceneLayout.h"

namespace ff {

namespace {

constexpr glm::vec4 kButtonColor{0.36f, 0.55f, 0.24f, 1.0f};
constexpr glm::vec4 kCaptionColor{1.0f, 1.0f, 0.95f, 1.0f};
constexpr glm::vec4 kFieldColor{0.96f, 0.95f, 0.9f, 1.0f};
constexpr float kGroundThickness = 1.0f;

engine::RectTransform& PlaceControl(engine::GameObject& control, glm::vec2 center, glm::vec2 size) {
    auto& rect = control.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
    rect.anchoredPosition = {center.x, -center.y};
    rect.sizeDelta = size;
    return rect;
}

engine::Text& AddText(engine::GameObject& object, std::string text, float fontSize) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = kCaptionColor;
    return label;
}

}  // namespace

engine::GameObject& MakeScreenCanvas(engine::World& world, std::string name) {
    engine::GameObject& canvas = world.CreateObject(std::move(name));
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>().Fill();
    return canvas;
}

engine::GameObject& MakeWorldCanvas(engine::World& world, engine::GameObject& holder, std::string name,
                                    glm::vec3 offset, glm::vec2 size, float unitsPerPixel) {
    engine::GameObject& canvas = world.CreateObject(std::move(name), &holder.transform());
    canvas.transform().SetLocalPosition(offset);
    canvas.transform().SetLocalScale(glm::vec3(unitsPerPixel));
    canvas.AddComponent<engine::Canvas>().mode = engine::CanvasMode::WorldSpace;
    canvas.AddComponent<engine::RectTransform>().sizeDelta = size;
    return canvas;
}

engine::GameObject& MakeLabel(engine::World& world, engine::GameObject& canvas, std::string name,
                              std::string text, glm::vec2 center, float fontSize) {
    engine::GameObject& label = world.CreateObject(std::move(name), &canvas.transform());
    PlaceControl(label, center, {900.0f, fontSize * 1.6f});
    AddText(label, std::move(text), fontSize);
    return label;
}

engine::Button& MakeButton(engine::World& world, engine::GameObject& canvas, std::string name,
                           std::string caption, glm::vec2 center, glm::vec2 size,
                           std::function<void()> onClick) {
    engine::GameObject& object = world.CreateObject(std::move(name), &canvas.transform());
    PlaceControl(object, center, size);
    auto& image = object.AddComponent<engine::Image>();
    image.color = kButtonColor;
    image.cornerRadius = 12.0f;
    engine::GameObject& captionObject = world.CreateObject("Caption", &object.transform());
    captionObject.AddComponent<engine::RectTransform>().Fill();
    AddText(captionObject, std::move(caption), 26.0f);
    auto& button = object.AddComponent<engine::Button>();
    button.onClick = std::move(onClick);
    return button;
}

engine::InputField& MakeInputField(engine::World& world, engine::GameObject& canvas, std::string name,
                                   std::string text, glm::vec2 center, glm::vec2 size) {
    engine::GameObject& object = world.CreateObject(std::move(name), &canvas.transform());
    PlaceControl(object, center, size);
    auto& box = object.AddComponent<engine::Image>();
    box.color = kFieldColor;
    box.cornerRadius = 8.0f;
    auto& field = object.AddComponent<engine::InputField>();
    field.text = std::move(text);
    return field;
}

engine::Slider& MakeProgressSlider(engine::World& world, engine::GameObject& canvas, std::string name,
                                   glm::vec2 center, glm::vec2 size) {
    engine::GameObject& object = world.CreateObject(std::move(name), &canvas.transform());
    PlaceControl(object, center, size);
    auto& track = object.AddComponent<engine::Image>();
    track.color = {0.18f, 0.2f, 0.16f, 1.0f};
    track.cornerRadius = size.y * 0.5f;
    engine::GameObject& fillObject = world.CreateObject("Fill", &object.transform());
    fillObject.AddComponent<engine::RectTransform>().Fill();
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.color = {0.55f, 0.8f, 0.3f, 1.0f};
    fill.cornerRadius = track.cornerRadius;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    auto& slider = object.AddComponent<engine::Slider>();
    slider.interactable = false;
    engine::Ref<engine::Image> fillRef(&fill);
    slider.onValueChanged = [fillRef](float value) {
        if (engine::Image* image = fillRef.Get()) image->fillAmount = value;
    };
    return slider;
}

engine::GameObject& MakeMainCamera(engine::World& world, glm::vec3 position, float pitch, float fieldOfView) {
    engine::GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles({pitch, 0.0f, 0.0f});
    object.AddComponent<engine::Camera>().fieldOfView = fieldOfView;
    return object;
}

// Late-afternoon sun from behind the camera's left shoulder, so fronts are lit.
engine::GameObject& MakeSun(engine::World& world) {
    engine::GameObject& object = world.CreateObject("Sun");
    object.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    object.AddComponent<engine::Light>();
    return object;
}

engine::GameObject& MakeGround(engine::World& world, glm::vec2 size, std::string model) {
    engine::GameObject& ground = world.CreateObject("Ground");
    ground.SetTag("Zemin");
    ground.AddComponent<engine::Collider>().shape =
        engine::Collider::Box({size.x, kGroundThickness, size.y}, {0.0f, -kGroundThickness * 0.5f, 0.0f});
    // The ground model is a 1 m tile: its look is scaled on a child, so the collider keeps its own size.
    engine::GameObject& look = world.CreateObject("GroundLook", &ground.transform());
    look.transform().SetLocalScale({size.x, 1.0f, size.y});
    auto& tile = look.AddComponent<engine::MeshRenderer>();
    tile.model = std::move(model);
    tile.castShadow = false;

    engine::NavSettings nav;
    nav.boundsMin = {-size.x * 0.5f, -1.0f, -size.y * 0.5f};
    nav.boundsMax = {size.x * 0.5f, 4.0f, size.y * 0.5f};
    engine::Engine::Get().navigation.Build(nav);
    return ground;
}

void MakeOutdoorPlace(engine::World& world, glm::vec2 groundSize, SceneLayout& layout, glm::vec3 cameraAt) {
    MakeGround(world, groundSize, "ground_farm");
    layout.Build(world);
    MakeMainCamera(world, cameraAt, 45.0f, 40.0f);
    MakeSun(world);
}

engine::GameObject& MakeScripts(engine::World& world) {
    engine::GameObject& scripts = world.CreateObject("Scripts");
    scripts.SetTag("Scripts");
    scripts.AddComponent<SaveSystem>();
    return scripts;
}

}  // namespace ff
