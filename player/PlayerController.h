// The farmer: steering the body from the joystick (or W/A/S/D in keyboard
// mode) along the isometric view, turning it toward where it goes, keeping it
// inside the farm's bound on the ground plane, and its health, hurt flash,
// death and the shared handles other parts of the game reach it by.
#pragma once

#include <glm/glm.hpp>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiControls.h"

namespace ff {

inline constexpr const char* kSkinModels[] = {"farmer", "farmer_green", "farmer_gold", "farmer_violet"};

class PlayerController : public engine::Component {
   public:
    static PlayerController* instance;
    static engine::ObjectHandle Oyuncu;             // the object tagged "Oyuncu"
    static engine::Ref<engine::Joystick> joysticc;  // polled by timed actions to cancel
    static engine::ObjectHandle ProgressBar;        // the action bar over the farmer
    static engine::Ref<engine::Slider> ProgressBarSlider;
    static engine::ObjectHandle AnaCanvas;  // the main heads-up canvas
    static bool isGrounded;                 // touching ground or a building

    static constexpr float kTurnRate = 500.0f;  // degrees per second

    engine::Ref<engine::Rigidbody> OyuncuRB;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Animator> animator;
    engine::ObjectHandle ProgressB;
    float OyuncuHizi = 2.5f;
    engine::ObjectHandle AnaCanvass;
    float health = 100.0f, maxhealth = 100.0f;
    engine::Ref<engine::Slider> healthbar;
    std::vector<engine::Ref<engine::MeshRenderer>> renderer;
    std::vector<engine::Ref<engine::MeshRenderer>> rendererSkinless;
    bool isDead = false;
    bool HasarCooldownda = false;
    bool isSleeping = false;
    engine::ObjectHandle DeathEkrani;
    int skinKodu = 0;
    // The four farmers a player tells apart at a glance (shirt, trousers, hat),
    // as art-kit models indexed by skinKodu.
    std::vector<std::string> skins{std::begin(kSkinModels), std::end(kSkinModels)};
    int Xmax = 1000, Xmin = -1000, Zmax = 1000, Zmin = -1000;
    bool PC = false;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::InputField> input2;

    void UpdateVariable();   // OyuncuHizi from inputField
    void UpdateVariable2();  // the game speed from input2
    void RotatePlayerTowardsMovement(glm::vec3 direction);
    void ApplySkin();

    void HasarYe(int yenecek);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnAnimationEvent(std::string_view name) override;

   private:
    bool ReadInput(float& h, float& v) const;
    void Clamp();
    void Die();
    engine::Sequence Hurt(float seconds);
    engine::Sequence ColorTransition(glm::vec4 from, glm::vec4 to, float duration);
};

// The walking direction for stick axes h (right) and v (up): the stick's up is
// the camera's forward at yaw 45 degrees.
glm::vec3 IsometricDirection(float h, float v);

// Parses a decimal number as the tuning fields take it; false when it is none.
bool ParseTuningNumber(const std::string& text, float& value);

}  // namespace ff
