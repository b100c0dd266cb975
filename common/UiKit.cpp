// The UI kit: every screen builds its canvases and controls from these, so
// that buttons, labels, fields and bars look and behave the same everywhere.
#include "common/UiKit.h"

#include "engine/ui/UiRect.h"

namespace ff {

namespace {

constexpr glm::vec4 kButtonColor{0.36f, 0.55f, 0.24f, 1.0f};
constexpr glm::vec4 kCaptionColor{1.0f, 1.0f, 0.95f, 1.0f};
constexpr glm::vec4 kFieldColor{0.96f, 0.95f, 0.9f, 1.0f};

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
}  // namespace ff
