// The farmer's controller: movement every physics step, turning, the bound,
// the skin, the tuning fields, and its health, hurt and death.
#include "player/PlayerController.h"

#include <algorithm>
#include <string_view>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "common/AnimatorParams.h"
#include "common/SceneIds.h"
#include "common/SettingsFace.h"
#include "common/Sounds.h"
#include "common/Tags.h"
#include "common/WorldEvents.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "player/ButtonController.h"
#include "player/HealthScript.h"
#include "player/Navigation.h"

namespace ff {

// Drives the farmer from input and keeps his health, publishing his handles as statics for other
// code. Awake fills those statics from the instance's fields, so they are usable only after it has
// run. Each FixedUpdate reads input, sets velocity and heading, then clamps the position; death or
// sleep skips all of it. Damage enters through HasarYe, which either starts the hurt sequences or
// hands over to Die. Navigation shares the running animation, so its isWalking flag decides
// whether an idle step may switch that off.
PlayerController* PlayerController::instance = nullptr;
engine::ObjectHandle PlayerController::Oyuncu;
engine::Ref<engine::Joystick> PlayerController::joysticc;
engine::ObjectHandle PlayerController::ProgressBar;
engine::Ref<engine::Slider> PlayerController::ProgressBarSlider;
engine::ObjectHandle PlayerController::AnaCanvas;
bool PlayerController::isGrounded = false;

namespace {
// Statics outlive the controller, so this puts them back to their initial values; a new static
// needs a line here as well as its definition.
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    PlayerController::instance = nullptr;
    PlayerController::Oyuncu = {};
    PlayerController::joysticc = nullptr;
    PlayerController::ProgressBar = {};
    PlayerController::ProgressBarSlider = nullptr;
    PlayerController::AnaCanvas = {};
    PlayerController::isGrounded = false;
});
}  // namespace

namespace {

constexpr glm::vec4 kHurtRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr char kBadNumber[] = "Input alanına geçerli bir sayı giriniz!";

void SetWalkingSound(bool on) {
    if (Sounds::instance)
        if (engine::AudioSource* walking = Sounds::instance->Walking.Get()) walking->SetEnabled(on);
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps rounding from making acos return NaN. A dot of 0.7071 gives 45 degrees, doubled to 90.
    float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace

glm::vec3 IsometricDirection(float h, float v) {
    // The factor keeps the input's length: up (0, 1) becomes about (0.71, 0, 0.71), right (1, 0)
    // becomes (0.71, 0, -0.71). A full diagonal (1, 1) becomes (1.41, 0, 0), so it is longer than
    // either axis alone.
    const float k = 1.0f / std::sqrt(2.0f);
    return {(v + h) * k, 0.0f, (v - h) * k};
}

bool ParseTuningNumber(const std::string& text, float& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    // Empty or all-space text fails here; on every failure `value` keeps what the caller had.
    if (first == last) return false;
    float parsed = 0.0f;
    // "inf" and "nan" parse too, but would drive the body's velocity or the game speed wild.
    if (!engine::ParseWholeNumber(std::string_view(first, static_cast<std::size_t>(last - first)), parsed) ||
        !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

void PlayerController::Awake() {
    skinKodu = engine::Engine::Get().preferences.GetInt(kPrefSkinCode, 0);
    AnaCanvas = AnaCanvass;
    instance = this;
    // The controller may sit on an object without the tag; the handle then goes to the tagged
    // object, or stays as it was if there is none.
    if (gameObject().CompareTag(kTagOyuncu))
        Oyuncu = gameObject().Handle();
    else if (engine::GameObject* tagged = gameObject().GetWorld().FindWithTag(kTagOyuncu))
        Oyuncu = tagged->Handle();
    joysticc = joystick;
    ProgressBar = ProgressB;
    engine::GameObject* bar = ProgressB.Get();
    ProgressBarSlider = bar ? bar->GetComponent<engine::Slider>() : nullptr;
}

void PlayerController::Start() {
    if (gameObject().SceneIndex() == kTutorialScene) ApplySkin();
    if (engine::Slider* bar = healthbar.Get()) {
        SettingsFace::ListBar(healthbar);  // the settings block may have listed it already
        bar->SetValue(health / maxhealth);
    }
    // A farmer already dead when the scene starts gets the screen and pose at once, without going
    // through Die.
    if (isDead) {
        if (engine::GameObject* screen = DeathEkrani.Get()) screen->SetActive(true);
        if (animator) animator->SetBool(kAnimIsDead, true);
    }
}

void PlayerController::OnDestroy() {
    // The bar registry is static and outlives this object, so the farmer's bar must be taken out
    // of it.
    std::erase(HealthScript::healthBars, healthbar);
    if (instance == this) instance = nullptr;
}

void PlayerController::ApplySkin() {
    // An unknown code keeps the current models; with the four default skins, 0 to 3 are valid. The
    // negative test must come before the cast to an unsigned index.
    if (skinKodu < 0 || skinKodu >= static_cast<int>(skins.size())) return;
    // Only the skinned parts change their look; the tint stays free for the hurt flash.
    const std::string& skin = skins[static_cast<std::size_t>(skinKodu)];
    for (const auto& mesh : renderer)
        if (mesh) mesh->model = skin;
}

bool PlayerController::ReadInput(float& h, float& v) const {
    // Joystick mode always writes both axes, while keyboard mode leaves them untouched when no key
    // is held. A held key counts as input whatever the axes read.
    if (!PC) {
        engine::Joystick* stick = joystick.Get();
        h = stick ? stick->Horizontal() : 0.0f;
        v = stick ? stick->Vertical() : 0.0f;
        return h != 0.0f || v != 0.0f;
    }
    const engine::Input& input = engine::Engine::Get().input;
    if (!input.GetKey("a") && !input.GetKey("w") && !input.GetKey("s") && !input.GetKey("d")) return false;
    h = input.GetAxis("Horizontal");
    v = input.GetAxis("Vertical");
    return true;
}

void PlayerController::FixedUpdate() {
    if (isDead || isSleeping) return;
    float h = 0.0f, v = 0.0f;
    if (ReadInput(h, v)) {
        SetWalkingSound(true);
        if (animator) animator->SetBool(kAnimIsRunning, true);
        glm::vec3 d = IsometricDirection(h, v);
        // Only a grounded farmer is driven; off the ground he keeps his velocity but still turns.
        // With a fixed step of 0.02 s, a full push at speed 2.5 gives 2.5 * 0.02 * 100 = 5 units
        // per second.
        if (isGrounded && OyuncuRB)
            OyuncuRB->SetVelocity(d * OyuncuHizi * engine::Time::FixedDeltaTime() * 100.0f);
        RotatePlayerTowardsMovement(d);
    } else if (!Navigation::isWalking) {
        // Reached only when no navigation walk is running; otherwise this would cancel the running
        // animation that Navigation switched on.
        SetWalkingSound(false);
        if (animator) animator->SetBool(kAnimIsRunning, false);
    }
    // Runs without input too, so a navigation walk or a push from another body is held to the
    // bound as well.
    Clamp();
}

void PlayerController::Clamp() {
    engine::Transform& t = transform();
    glm::vec3 p = t.Position();
    // Height is forced to 0 on each step. std::clamp requires each minimum to be no greater than
    // its maximum.
    t.SetPosition({std::clamp(p.x, static_cast<float>(Xmin), static_cast<float>(Xmax)), 0.0f,
                   std::clamp(p.z, static_cast<float>(Zmin), static_cast<float>(Zmax))});
}

void PlayerController::RotatePlayerTowardsMovement(glm::vec3 direction) {
    // A near-zero direction has no heading, and normalizing it would divide by almost zero.
    if (isDead || glm::dot(direction, direction) < 1e-10f) return;
    glm::vec3 d = glm::normalize(direction);
    // Yaw 0 faces +z, so x comes first in atan2: direction (1, 0, 0) gives 90 degrees.
    glm::quat wanted = glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::quat current = transform().Rotation();
    float remaining = AngleBetween(current, wanted);
    float step = kTurnRate * engine::Time::FixedDeltaTime();
    // Snapping on the last step avoids overshoot and a division by a zero angle. With a 0.02 s
    // step the limit is 10 degrees, so a 90-degree turn starts with a slerp fraction of 1/9.
    if (remaining < step)
        transform().SetRotation(wanted);
    else
        transform().SetRotation(glm::slerp(current, wanted, step / remaining));
}

void PlayerController::UpdateVariable() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    float value = 0.0f;
    if (!ParseTuningNumber(field->text, value)) {
        engine::Log::Error(kBadNumber);
        return;
    }
    OyuncuHizi = value;
}

void PlayerController::UpdateVariable2() {
    engine::InputField* field = input2.Get();
    if (!field) return;
    float value = 0.0f;
    if (!ParseTuningNumber(field->text, value)) {
        engine::Log::Error(kBadNumber);
        return;
    }
    engine::Time::SetTimeScale(value);
}

// ---- health -----------------------------------------------------------------------

void PlayerController::HasarYe(int yenecek) {
    if (HasarCooldownda) {
        HasarCooldownda = false;
        return;
    }
    health -= static_cast<float>(yenecek);
    // A fatal hit goes to Die alone, so the hurt animation and its cooldown do not start.
    if (health <= 0.0f) {
        Die();
        return;
    }
    if (healthbar) TweenBar(healthbar, health / maxhealth, 0.4f);
    StartSequence(Hurt(1.3f));
    StartSequence(ColorTransition(kHurtRed, kWhite, 1.0f));
}

void PlayerController::Die() {
    isDead = true;
    if (animator) animator->SetBool(kAnimIsDead, true);
    StartSequence(ColorTransition(kHurtRed, kWhite, 1.0f));
    if (OyuncuRB) OyuncuRB->SetKinematic(true);
    // The callback captures a copy of the handle rather than `this`, so it does not depend on the
    // controller still existing when the tween ends.
    engine::ObjectHandle screen = DeathEkrani;
    auto showScreen = [screen] {
        if (engine::GameObject* s = screen.Get()) s->SetActive(true);
    };
    // The death screen waits for the bar to finish draining; without a bar it shows immediately.
    if (healthbar)
        TweenBar(healthbar, health / maxhealth, 0.4f).OnComplete(showScreen);
    else
        showScreen();
    WorldEvents::farmerDied.Emit();
}

engine::Sequence PlayerController::Hurt(float seconds) {
    if (animator) animator->SetBool(kAnimIsHurt, true);
    // Set before the first wait, so the flag is up before the sequence suspends.
    HasarCooldownda = true;
    co_await engine::Over(seconds, [](float, float) {});  // immune from the hit's own frame on
    if (animator) animator->SetBool(kAnimIsHurt, false);
    HasarCooldownda = false;
}

// The colours are taken by value so that they live in the sequence itself, which outlasts the
// call. Halfway from red to white the tint is (1, 0.5, 0.5, 1).
engine::Sequence PlayerController::ColorTransition(glm::vec4 from, glm::vec4 to, float duration) {
    co_await engine::Over(duration, [&](float, float fraction) {
        engine::Engine::Get().SomethingMoves();  // the flash no tween runs
        for (const auto& mesh : renderer)
            if (mesh) mesh->tint = glm::mix(from, to, fraction);  // exactly `to` at the end
    });
}

void PlayerController::OnAnimationEvent(std::string_view name) {
    // The sword clips are a zombie being hurt; a swing that hits nothing only cuts the air.
    if (name == "Swing") Sounds::Play(&Sounds::Swing);
}

}  // namespace ff
