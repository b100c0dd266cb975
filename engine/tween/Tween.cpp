// Tween pool and the per-frame advance.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Slots.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Moves transforms, fields and getter/setter values towards a goal over time. The creating methods
// only take a slot and note the goal; the start value is read by Begin when the delay is over, or
// when a completing Kill needs it. On each pass Advance adds the frame time, has Apply write the
// eased blend and lets Finish free the slot and run the completion action. order_ lists the live
// slots in creation order, which is also the order of updates.
float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both give 0.5, so the value does not jump when the
            // formula changes.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InOutSine:
            return -(std::cos(3.14159265f * t) - 1.0f) / 2.0f;
        case Ease::OutBack: {
            // c3 has to stay c1 + 1 for the curve to start at 0: at t = 0, u is -1 and the sum is
            // 1 - c3 + c1 = 0. A larger c1 overshoots further.
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// --- Handle -----------------------------------------------------------------------
// Every call looks the tween up again in the running engine, so a handle that
// outlived its tween, or its engine, does nothing.

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // The delay is held against all the time the tween has counted so far, not against the time
    // since this call: with 0.3 s elapsed, a delay of 0.5 leaves 0.2 s to wait.
    if (TweenManager* m = TweenManager::Running())
        if (auto* t = m->Find(slot_, generation_)) t->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenManager* m = TweenManager::Running())
        if (auto* t = m->Find(slot_, generation_)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    // There is one action per tween, so a second call replaces the first. It is dropped unrun when
    // the tween is killed without completing.
    if (TweenManager* m = TweenManager::Running())
        if (auto* t = m->Find(slot_, generation_)) t->onComplete = std::move(action);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (TweenManager* m = TweenManager::Running())
        if (auto* t = m->Find(slot_, generation_)) t->unscaled = unscaled;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenManager* m = TweenManager::Running())
        if (m->Find(slot_, generation_)) m->Kill(slot_, complete);
}

bool TweenHandle::IsActive() const {
    // A tween still in its delay counts as active. Inside its own completion action it no longer
    // does, because Finish clears the slot before running the action.
    TweenManager* m = TweenManager::Running();
    return m && m->Find(slot_, generation_) != nullptr;
}

// --- Manager ------------------------------------------------------------------------

TweenHandle TweenManager::Add(Kind kind, ObjectHandle owner, float duration) {
    std::uint32_t slot = TakeSlot(tweens_, freeSlots_);
    Tween& t = tweens_[slot];
    Occupy(t);
    t.live = true;
    t.kind = kind;
    t.owner = owner;
    t.duration = std::max(0.0f, duration);
    // A tween made during Advance lands in the list that loop is still walking. The flag makes the
    // loop pass over it once, so it is not charged for a frame that was already under way.
    t.newThisPass = advancing_;
    // Appending at the end is what lets the creating methods reach their new tween through
    // order_.back() right after this returns.
    order_.push_back(slot);
    return {slot, t.generation};
}

TweenHandle TweenManager::AddTransform(Kind kind, Transform& target, float duration) {
    // The tween keeps the object's handle and no Transform pointer; each use looks the transform
    // up again, so an object destroyed midway is noticed.
    return Add(kind, target.gameObject().Handle(), duration);
}

TweenHandle TweenManager::Move(Transform& target, const glm::vec3& worldTo, float duration) {
    TweenHandle h = AddTransform(Kind::Position, target, duration);
    tweens_[order_.back()].toV = glm::vec4(worldTo, 0.0f);
    return h;
}

TweenHandle TweenManager::LocalMove(Transform& target, const glm::vec3& localTo, float duration) {
    TweenHandle h = AddTransform(Kind::LocalPosition, target, duration);
    tweens_[order_.back()].toV = glm::vec4(localTo, 0.0f);
    return h;
}

TweenHandle TweenManager::Scale(Transform& target, const glm::vec3& to, float duration) {
    TweenHandle h = AddTransform(Kind::Scale, target, duration);
    tweens_[order_.back()].toV = glm::vec4(to, 0.0f);
    return h;
}

// The goal is kept as a quaternion and slerp takes the shorter way round: a goal 350 degrees on
// from the start turns 10 degrees back, and a full turn does not move at all.
TweenHandle TweenManager::Rotate(Transform& target, const glm::vec3& worldEulerTo, float duration) {
    TweenHandle h = AddTransform(Kind::Rotation, target, duration);
    tweens_[order_.back()].toQ = EulerToQuat(worldEulerTo);
    return h;
}

TweenHandle TweenManager::LocalRotate(Transform& target, const glm::vec3& localEulerTo, float duration) {
    TweenHandle h = AddTransform(Kind::LocalRotation, target, duration);
    tweens_[order_.back()].toQ = EulerToQuat(localEulerTo);
    return h;
}

// Only the point is stored here. Begin turns it into a rotation from where the target stands at
// that moment, so movement during the delay counts and later movement does not.
TweenHandle TweenManager::LookAt(Transform& target, const glm::vec3& worldPoint, float duration) {
    TweenHandle h = AddTransform(Kind::LookAt, target, duration);
    tweens_[order_.back()].toV = glm::vec4(worldPoint, 0.0f);
    return h;
}

TweenHandle TweenManager::AddField(ObjectHandle owner, const FieldAccess& access, const glm::vec4& to,
                                   float duration) {
    TweenHandle h = Add(Kind::Field, owner, duration);
    // access.read and access.write are called without a check, so both must be set, unlike the
    // functions given to Float and Vector2.
    Tween& t = tweens_[order_.back()];
    t.field = access;
    t.toV = to;
    return h;
}

// get is called once, when the tween begins, and an empty one starts it from 0. With an empty set
// the tween writes nothing but still runs its time and completes.
TweenHandle TweenManager::Float(ObjectHandle owner, std::function<float()> get,
                                std::function<void(float)> set, float to, float duration) {
    TweenHandle h = Add(Kind::Float, owner, duration);
    Tween& t = tweens_[order_.back()];
    t.getF = std::move(get);
    t.setF = std::move(set);
    t.toV.x = to;
    return h;
}

TweenHandle TweenManager::Vector2(ObjectHandle owner, std::function<glm::vec2()> get,
                                  std::function<void(glm::vec2)> set, glm::vec2 to, float duration) {
    TweenHandle h = Add(Kind::Vector2, owner, duration);
    Tween& t = tweens_[order_.back()];
    t.get2 = std::move(get);
    t.set2 = std::move(set);
    t.toV = glm::vec4(to, 0.0f, 0.0f);
    return h;
}

void TweenManager::Kill(std::uint32_t slot, bool complete) {
    if (complete) {
        Tween& t = tweens_[slot];
        // A tween killed during its delay must begin first even though it goes straight to the
        // end, because a LookAt gets its goal rotation there. If the owner is gone, the slot is
        // freed without the completion action.
        if (!t.began && !Begin(t)) return Finish(slot, false);
        Apply(t, 1.0f);
    }
    Finish(slot, complete);
}

TweenManager::Tween* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) {
    // The generation has to match as well as the slot, since Finish hands slots back for reuse and
    // an old handle may name one that now holds another tween.
    if (generation == 0 || slot >= tweens_.size()) return nullptr;
    Tween& t = tweens_[slot];
    return (t.live && t.generation == generation) ? &t : nullptr;
}

Transform* TweenManager::TargetTransform(const Tween& tween) const {
    GameObject* object = tween.owner.Get();
    return object ? &object->transform() : nullptr;
}

// Reads the start value as late as possible, so a tween with a delay sets out from where its
// target is by then, not from where it was at creation.
bool TweenManager::Begin(Tween& t) {
    t.began = true;
    // This check has to come before the switch, which uses the transform without testing it for
    // null.
    if (!t.owner.Alive()) return false;
    Transform* transform = TargetTransform(t);
    switch (t.kind) {
        case Kind::Position:
            t.fromV = glm::vec4(transform->Position(), 0.0f);
            break;
        case Kind::LocalPosition:
            t.fromV = glm::vec4(transform->LocalPosition(), 0.0f);
            break;
        case Kind::Scale:
            t.fromV = glm::vec4(transform->LocalScale(), 0.0f);
            break;
        case Kind::Rotation:
            t.fromQ = transform->Rotation();
            break;
        case Kind::LocalRotation:
            t.fromQ = transform->LocalRotation();
            break;
        case Kind::LookAt:
            t.fromQ = transform->Rotation();
            t.toQ = LookRotation(glm::vec3(t.toV) - transform->Position());
            break;
        case Kind::Float:
            t.fromV.x = t.getF ? t.getF() : 0.0f;
            break;
        case Kind::Vector2:
            t.fromV = glm::vec4(t.get2 ? t.get2() : glm::vec2(0.0f), 0.0f, 0.0f);
            break;
        case Kind::Field:
            t.fromV = t.field.read(t.field);
            break;
    }
    return true;
}

bool TweenManager::Apply(Tween& t, float progress) {
    Transform* transform = TargetTransform(t);
    if (!t.owner.Alive()) return false;
    float e = EaseValue(t.ease, progress);
    // With OutBack e passes 1 on the way: at progress 0.5 it is about 1.09, so a move from 0 to 10
    // stands near 10.9 before it settles back. The rotation kinds leave v unused.
    glm::vec4 v = t.fromV + (t.toV - t.fromV) * e;
    switch (t.kind) {
        case Kind::Position:
            transform->SetPosition(glm::vec3(v));
            break;
        case Kind::LocalPosition:
            transform->SetLocalPosition(glm::vec3(v));
            break;
        case Kind::Scale:
            transform->SetLocalScale(glm::vec3(v));
            break;
        case Kind::Rotation:
        case Kind::LookAt:
            transform->SetRotation(glm::slerp(t.fromQ, t.toQ, e));
            break;
        case Kind::LocalRotation:
            transform->SetLocalRotation(glm::slerp(t.fromQ, t.toQ, e));
            break;
        case Kind::Float:
            if (t.setF) t.setF(v.x);
            break;
        case Kind::Vector2:
            if (t.set2) t.set2(glm::vec2(v));
            break;
        case Kind::Field:
            t.field.write(t.field, v);
            break;
    }
    return true;
}

void TweenManager::Finish(std::uint32_t slot, bool runCompletion) {
    // The action is moved out before the slot is wiped and runs last, when the slot is already
    // free and off the list, so it can create or kill tweens itself.
    std::function<void()> action = runCompletion ? std::move(tweens_[slot].onComplete) : nullptr;
    tweens_[slot] = Tween{};
    freeSlots_.push_back(slot);
    order_.erase(std::find(order_.begin(), order_.end(), slot));
    if (action) action();
}

void TweenManager::KillAllOf(ObjectHandle owner, bool complete) {
    for (std::size_t i = 0; i < order_.size();) {
        std::uint32_t slot = order_[i];
        if (tweens_[slot].owner == owner) {
            // i stays put after a kill: Finish erases the entry and the next one slides into its
            // place.
            Kill(slot, complete);
        } else {
            ++i;
        }
    }
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    advancing_ = true;
    // Walks by index because a completion action may add to order_ while the loop runs, which
    // could invalidate iterators.
    for (std::size_t i = 0; i < order_.size();) {
        std::uint32_t slot = order_[i];
        Tween& t = tweens_[slot];
        if (t.newThisPass) {  // made by a completion action this pass: starts next frame
            t.newThisPass = false;
            ++i;
            continue;
        }
        t.elapsed += t.unscaled ? unscaledDeltaTime : deltaTime;
        if (t.elapsed < t.delay) {
            ++i;
            continue;
        }
        if (!t.began && !Begin(t)) {
            Finish(slot, false);
            continue;
        }
        // elapsed includes the delay, so time past its end is not lost: delay 0.5, duration 0.2
        // and elapsed 0.6 give 0.1 / 0.2 = 0.5. A zero duration goes straight to the end and
        // avoids the division.
        float progress = t.duration > 0.0f ? (t.elapsed - t.delay) / t.duration : 1.0f;
        if (!Apply(t, std::min(progress, 1.0f))) {
            Finish(slot, false);  // target gone: end without completing
            continue;
        }
        // The goal has been written by now, so the completion action finds the target at its end
        // value.
        if (progress >= 1.0f) {
            Finish(slot, true);
            continue;
        }
        ++i;
    }
    advancing_ = false;
}

int TweenManager::ActiveCount() const { return static_cast<int>(order_.size()); }

bool TweenManager::AnyMovingWithin(float seconds) const {
    return std::any_of(order_.begin(), order_.end(), [&](std::uint32_t slot) {
        const Tween& t = tweens_[slot];
        // The difference is the delay still left, zero or less once the tween runs. With delay 2
        // and elapsed 1.5 it is 0.5, which counts for seconds = 1 but not for seconds = 0.5.
        return t.delay - t.elapsed < seconds;
    });
}

}  // namespace engine
