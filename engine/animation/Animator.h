// Animation controllers. A controller is shared data: clips (length, looping,
// named events at set times) and the rules that pick a clip from the animator's
// bool and trigger parameters. Each Animator plays one clip at a time; clip
// events reach every component of its object through OnAnimationEvent — that
// is how a tool strike or a zombie's swing lands at the right moment.
//
// Rules are looked at in order each frame: a trigger rule whose trigger is set
// starts its clip once (the trigger is used up) and plays it to its end; then the
// first bool rule whose parameter is true picks the clip; else the default clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Slots.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimationEventDef {
    float time = 0.0f;  // seconds into the clip
    std::string name;
};

struct AnimationClipDef {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<AnimationEventDef> events;
    // A clip whose pose holds still, or only breathes slowly (standing idle, a
    // shut door): a low frame rate draws it as well as a high one, so it does
    // not keep the window loop at the display's rate.
    bool resting = false;
};

struct AnimatorRule {
    enum class When { BoolTrue, Trigger } when = When::BoolTrue;
    std::string parameter;
    std::string clip;
};

struct AnimatorController {
    std::vector<AnimationClipDef> clips;
    std::vector<AnimatorRule> rules;
    std::string defaultClip;

    const AnimationClipDef* FindClip(std::string_view name) const;
};

class Animator : public Component {
   public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;  // playback multiplier

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    const std::string& CurrentClip() const { return current_ ? current_->name : empty_; }
    float ClipTime() const { return time_; }
    float NormalizedTime() const;  // 0..1 through the current clip

    // True while the pose changes from frame to frame: a clip that is not resting
    // and has not come to its end.
    bool Moving() const;

    void Play(std::string_view clip);  // starts a clip now, outside the rules
    void Advance(float deltaTime);     // the engine calls this once per frame

    void OnEnable() override;
    void OnDisable() override;

   private:
    struct Parameter {
        std::string name;
        bool value = false;
        bool trigger = false;
    };
    Parameter& Param(std::string_view name);
    const Parameter* FindParam(std::string_view name) const;
    const AnimationClipDef* ConsumeTrigger();
    const AnimationClipDef* ChooseByBools() const;
    void Switch(const AnimationClipDef* clip, bool fromTrigger);
    void FireEvents(float from, float to);

    std::vector<Parameter> params_;
    const AnimationClipDef* current_ = nullptr;
    bool playingTrigger_ = false;  // a triggered clip plays to its end before rules apply again
    float time_ = 0.0f;
    std::string empty_;
};

// Advances every enabled animator once per frame.
class AnimationSystem : public RegisteredList<Animator> {
   public:
    void Advance(float deltaTime) {
        ForEach([=](Animator& a) { a.Advance(deltaTime); });
    }
    bool AnyMoving() {
        bool moving = false;
        ForEach([&](Animator& a) { moving = moving || a.Moving(); });
        return moving;
    }
};

}  // namespace engine
