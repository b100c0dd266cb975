// The bed: while the farmer stands by it its sleep button is offered; sleeping
// lays him down on it, out of the way of the world (he cannot move, his body
// is still and his collider off), and refills his health at 10 a second until
// it is full; the wake-up button gets him up beside the bed.
//
// The bed's spots are those of the bed's own little scene: lying down at
// (3.2, 0, 3), resting at (4, 0, 3), getting up at (3, 0, 3), measured in
// `frame`, the object that stands where that scene's origin would (the bed
// itself stands at (4, 0, 3) of it, its head toward +z). Its headings are
// measured there too.
//
//   bed.Sleep();   // the sleep button: the lying-down sequence and the refill
//   bed.WakeUp();  // the wake-up button
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ff {

class BedScript : public engine::Component {
   public:
    static constexpr glm::vec3 kLieDownSpot{3.2f, 0.0f, 3.0f};
    static constexpr glm::vec3 kRestSpot{4.0f, 0.0f, 3.0f};
    static constexpr glm::vec3 kWakeUpSpot{3.0f, 0.0f, 3.0f};
    static constexpr float kLieDownHeading = -90.0f;  // degrees about the vertical
    static constexpr float kRestHeading = 180.0f;
    static constexpr float kButtonSeconds = 0.5f;   // the sleep button grows and shrinks over this
    static constexpr float kLieDownSeconds = 1.0f;  // before he settles in
    static constexpr float kSettleSeconds = 2.0f;   // onto the middle of the bed
    static constexpr float kHealPerSecond = 10.0f;

    engine::ObjectHandle Buton1;  // the sleep button
    engine::ObjectHandle Buton2;  // the wake-up button
    engine::ObjectHandle Heal;    // the healing effect
    engine::TweenHandle a, b;     // the settling move and turn
    engine::ObjectHandle frame;   // the bed's own scene's origin; none: the world's

    // The bed the farmer sleeps in now; none while he is up. A place saved while
    // he sleeps is where he gets up, not inside the bed.
    static BedScript* occupied;

    void Sleep();
    void WakeUp();

    // The bed's spots and headings in the world.
    glm::vec3 Spot(glm::vec3 bedSpot) const;
    glm::quat Heading(float degrees) const;
    float HeadingDegrees(float degrees) const;  // about the world's vertical
    bool Sleeping() const { return sleeping_; }

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

   private:
    engine::Sequence LieDown();
    engine::Sequence CanDoldur();
    void SetSleeping(bool sleeping);
    void GrowButton();
    void ShrinkButton();

    bool sleeping_ = false;
    engine::SequenceId lieDown_;
    engine::TweenHandle button_;  // the sleep button growing or shrinking
};

}  // namespace ff
