// Easing the gate's leaf toward open or shut.
#include "farming/GateSwing.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace ff {

void GateSwing::Update() {
    const engine::Animator* animator = GetComponent<engine::Animator>();
    bool open = animator && animator->CurrentClip() == kSwingClip && animator->NormalizedTime() < kShutFrom;
    float target = open ? kOpenDegrees : 0.0f;
    float most = kDegreesPerSecond * engine::Time::DeltaTime();
    angle_ += std::clamp(target - angle_, -most, most);
    // The leaf runs along +X from its hinge; a positive turn about +Y takes it to -Z, into the yard.
    if (engine::GameObject* l = leaf.Get()) l->transform().SetLocalEulerAngles({0.0f, angle_, 0.0f});
}

}  // namespace ff
