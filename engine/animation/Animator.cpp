// Animator: parameter store, clip choice and clip events.
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

const AnimationClipDef* AnimatorController::FindClip(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

// Setters go through here, so a name is added with both values false the first time it is set. The
// reference points into params_ and holds only until the next new name, as push_back may move the
// elements.
Animator::Parameter& Animator::Param(std::string_view name) {
    for (auto& p : params_)
        if (p.name == name) return p;
    params_.push_back({std::string(name)});
    return params_.back();
}

// Getters use this instead of Param, so asking for an unknown name adds nothing and reads as
// false.
const Animator::Parameter* Animator::FindParam(std::string_view name) const {
    for (const auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) { Param(name).value = value; }

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p && p->value;
}

void Animator::SetTrigger(std::string_view name) { Param(name).trigger = true; }

void Animator::ResetTrigger(std::string_view name) { Param(name).trigger = false; }

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p && p->trigger;
}

float Animator::NormalizedTime() const {
    if (!current_ || current_->length <= 0.0f) return 0.0f;
    return std::clamp(time_ / current_->length, 0.0f, 1.0f);
}

void Animator::OnEnable() { Engine::Get().animation.Register(this); }

void Animator::OnDisable() { Engine::Get().animation.Unregister(this); }

// Passes the clip as if a trigger had chosen it, so the bool rules can't replace it on the next
// Advance. An unknown name leaves the current clip running.
void Animator::Play(std::string_view clip) {
    if (!controller) return;
    if (const AnimationClipDef* def = controller->FindClip(clip)) Switch(def, true);
}

// Rule order decides, not the order in which triggers were set. One trigger is used up per call;
// others stay set for later frames. If the rule names a missing clip, the trigger is still spent
// and Advance falls through to the bool rules.
const AnimationClipDef* Animator::ConsumeTrigger() {
    for (const AnimatorRule& rule : controller->rules) {
        if (rule.when != AnimatorRule::When::Trigger) continue;
        for (auto& p : params_)
            if (p.name == rule.parameter && p.trigger) {
                p.trigger = false;
                return controller->FindClip(rule.clip);
            }
    }
    return nullptr;
}

const AnimationClipDef* Animator::ChooseByBools() const {
    for (const AnimatorRule& rule : controller->rules)
        if (rule.when == AnimatorRule::When::BoolTrue && GetBool(rule.parameter))
            return controller->FindClip(rule.clip);
    return controller->FindClip(controller->defaultClip);
}

void Animator::Switch(const AnimationClipDef* clip, bool fromTrigger) {
    current_ = clip;
    time_ = 0.0f;
    playingTrigger_ = fromTrigger && clip;
    // The start of the range is excluded, so it must lie below 0 for an event at time 0 to pass.
    FireEvents(-1.0f, 0.0f);  // events at time 0 fire as the clip starts
}

void Animator::FireEvents(float from, float to) {
    if (!current_) return;
    for (const auto& e : current_->events) {
        // The range is open at the start and closed at the end: steps 0.1 to 0.2 and 0.2 to 0.3
        // fire an event at 0.2 once, in the first.
        if (e.time <= from || e.time > to) continue;
        const auto& components = gameObject().Components();
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i]->IsActiveAndEnabled()) components[i]->OnAnimationEvent(e.name);
    }
}

bool Animator::Moving() const {
    if (!current_ || current_->resting || speed == 0.0f) return false;
    return current_->loop || time_ < current_->length;
}

void Animator::Advance(float deltaTime) {
    if (!controller) return;
    if (const AnimationClipDef* triggered = ConsumeTrigger()) {
        Switch(triggered, true);
    } else if (!playingTrigger_) {
        const AnimationClipDef* chosen = ChooseByBools();
        // Switching only on a change lets a clip that the rules keep choosing play on instead of
        // restarting each frame.
        if (chosen != current_) Switch(chosen, false);
    }
    if (!current_) return;
    float before = time_;
    time_ += deltaTime * speed;
    FireEvents(before, time_);
    if (time_ < current_->length) return;
    // Tested before looping, so a triggered clip plays through once even if it is marked as
    // looping.
    if (playingTrigger_) {
        playingTrigger_ = false;  // the triggered clip is over; the rules choose again next frame
        time_ = current_->length;
    } else if (current_->loop && current_->length > 0.0f) {
        // With length 1.0, a step from 0.9 to 1.2 has already fired the events after 0.9; the wrap
        // to 0.2 then fires those from 0 to 0.2. A step longer than the clip repeats this for each
        // pass. The length check above keeps the loop finite.
        while (time_ >= current_->length) {
            time_ -= current_->length;
            FireEvents(-1.0f, time_);
        }
    } else {
        time_ = current_->length;
    }
}

}  // namespace engine
