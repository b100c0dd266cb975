// The wardrobe's button, its turntable and camera, and choosing a look.
#include "guidance/WardrobeScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Sounds.h"
#include "common/Tags.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "player/PlayerController.h"

namespace ff {

namespace {

void Show(engine::ObjectHandle object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

float ValueOf(const engine::Ref<engine::Scrollbar>& scroll) { return scroll ? scroll->Value() : 0.0f; }

}  // namespace

// ---- the button ---------------------------------------------------------------------

// Only the farmer counts, as at the bed.
void WardrobeScript::OnTriggerEnter(engine::GameObject& other) {
    engine::GameObject* button = Buton.Get();
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!other.CompareTag(kTagOyuncu) || !button || !tweens) return;
    button_.Kill();
    button->SetActive(true);
    button_ = tweens->Scale(button->transform(), glm::vec3(1.0f), kButtonSeconds);
}

void WardrobeScript::OnTriggerExit(engine::GameObject& other) {
    engine::GameObject* button = Buton.Get();
    engine::TweenManager* tweens = engine::TweenManager::Running();
    if (!other.CompareTag(kTagOyuncu) || !button || !tweens) return;
    button_.Kill();
    engine::ObjectHandle handle = button->Handle();
    button_ = tweens->Scale(button->transform(), glm::vec3(0.0f), kButtonSeconds).OnComplete([handle] {
        Show(handle, false);
    });
}

// ---- the looks ----------------------------------------------------------------------

bool WardrobeScript::Valid(int skin) const { return skin >= 0 && skin < static_cast<int>(Skinler.size()); }

// A look the wardrobe does not have would dress him in nothing: it is refused.
void WardrobeScript::SkinDegistir(int a) {
    if (!Valid(a)) {
        engine::Log::Error("WardrobeScript: there is no look " + std::to_string(a));
        return;
    }
    SecilenSkin = a;
    engine::Engine::Get().preferences.SetInt(kPrefSkinCode, a);
    if (PlayerController* pc = PlayerController::instance) pc->skinKodu = a;
    const std::string& look = Skinler[static_cast<std::size_t>(a)];
    for (const auto& mesh : renderer)
        if (mesh) mesh->model = look;
    for (const auto& mesh : rendererSkinless)
        if (mesh) mesh->model = look;
}

void WardrobeScript::SkinDegistirAna(int a) {
    if (!Valid(a)) {
        engine::Log::Error("WardrobeScript: there is no look " + std::to_string(a));
        return;
    }
    SecilenSkin = a;
    engine::Engine::Get().preferences.SetInt(kPrefSkinCode, a);
}

// ---- the turntable and the camera ---------------------------------------------------

void WardrobeScript::Dondur() { TurnTo(ValueOf(scroll) * kTurn); }

void WardrobeScript::KameraOynat() {
    engine::GameObject* camera = cam.Get();
    if (!camera) return;
    const float t = std::clamp(ValueOf(scroll), 0.0f, 1.0f);
    camera->transform().SetLocalPosition({kCameraLow.x, kCameraRise * t, kCameraLow.z});
    camera->transform().LookAt(focus);  // the look in front stays in view as the camera rises
}

void WardrobeScript::BeginDrag() { dragging = true; }

// The scrollbar keeps its value; only the turntable settles.
void WardrobeScript::EndDrag() {
    if (!dragging) return;
    dragging = false;
    TurnTo(Snapped(ValueOf(scroll) * kTurn));
}

float WardrobeScript::Snapped(float degrees) { return std::nearbyint(degrees / kStep) * kStep; }

void WardrobeScript::TurnTo(float degrees) {
    if (engine::GameObject* table = Circle.Get())
        table->transform().SetLocalEulerAngles({0.0f, degrees, 0.0f});
}

// The look in front, or the nearest one while the turntable is between two.
int WardrobeScript::FacingSkin() const {
    const int looks = std::max(1, static_cast<int>(Skinler.size()));
    const int step = static_cast<int>(Snapped(ValueOf(scroll) * kTurn) / kStep);
    return ((step % looks) + looks) % looks;
}

// ---- the display --------------------------------------------------------------------

// The display takes the screen: the heads-up display goes (the joystick with
// it, so he stays where he is), and the turntable shows the look he wears.
void WardrobeScript::OpenDisplay() {
    Show(PlayerController::AnaCanvas, false);
    Show(display, true);
    Show(cam, true);
    const int wearing = PlayerController::instance ? PlayerController::instance->skinKodu : SecilenSkin;
    const int looks = std::max(1, static_cast<int>(Skinler.size()) - 1);
    if (engine::Scrollbar* bar = scroll.Get()) {
        bar->SetValue(static_cast<float>(std::clamp(wearing, 0, looks)) / static_cast<float>(looks));
        Dondur();
        KameraOynat();
    }
}

void WardrobeScript::CloseDisplay() {
    dragging = false;
    Show(display, false);
    Show(cam, false);
    Show(PlayerController::AnaCanvas, true);
}

void WardrobeScript::Select() {
    SkinDegistir(FacingSkin());
    Sounds::Buton2();
    if (chosen) chosen();
}

}  // namespace ff
