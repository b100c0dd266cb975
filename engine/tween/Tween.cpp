// Tween pool and the per-frame advance.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Slots.h"
#include "engine/scene/GameObject.h"

namespace engine {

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
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// --- Handle -----------------------------------------------------------------------

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (manager_)
        if (auto* t = manager_->Find(slot_, generation_)) t->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (manager_)
        if (auto* t = manager_->Find(slot_, generation_)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (manager_)
        if (auto* t = manager_->Find(slot_, generation_)) t->onComplete = std::move(action);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (manager_)
        if (auto* t = manager_->Find(slot_, generation_)) t->unscaled = unscaled;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (!manager_ || !manager_->Find(slot_, generation_)) return;
    if (complete) {
        auto* t = manager_->Find(slot_, generation_);
        if (!t->began && !manager_->Begin(*t)) return manager_->Finish(slot_, false);
        manager_->Apply(*t, 1.0f);
    }
    manager_->Finish(slot_, complete);
}

bool TweenHandle::IsActive() const { return manager_ && manager_->Find(slot_, generation_) != nullptr; }

// --- Manager ------------------------------------------------------------------------

TweenHandle TweenManager::Add(Kind kind, ObjectHandle owner, float duration) {
    std::uint32_t slot = TakeSlot(tweens_, freeSlots_);
    Tween& t = tweens_[slot];
    ResetKeepingGeneration(t);
    t.live = true;
    t.kind = kind;
    t.owner = owner;
    t.duration = std::max(0.0f, duration);
    t.newThisPass = advancing_;
    order_.push_back(slot);
    return {this, slot, t.generation};
}

TweenHandle TweenManager::AddTransform(Kind kind, Transform& target, float duration) {
    return Add(kind, target.gameObject().Handle(), duration);
}

TweenHandle TweenManager::Move(Transform& target, const glm::vec3& worldTo, float duration) {
    TweenHandle h = AddTransform(Kind::Position, target, duration);
    tweens_[order_.back()].toV = worldTo;
    return h;
}

TweenHandle TweenManager::LocalMove(Transform& target, const glm::vec3& localTo, float duration) {
    TweenHandle h = AddTransform(Kind::LocalPosition, target, duration);
    tweens_[order_.back()].toV = localTo;
    return h;
}

TweenHandle TweenManager::Scale(Transform& target, const glm::vec3& to, float duration) {
    TweenHandle h = AddTransform(Kind::Scale, target, duration);
    tweens_[order_.back()].toV = to;
    return h;
}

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

TweenHandle TweenManager::LookAt(Transform& target, const glm::vec3& worldPoint, float duration) {
    TweenHandle h = AddTransform(Kind::LookAt, target, duration);
    tweens_[order_.back()].toV = worldPoint;
    return h;
}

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
    t.toV = glm::vec3(to, 0.0f);
    return h;
}

TweenManager::Tween* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= tweens_.size()) return nullptr;
    Tween& t = tweens_[slot];
    return (t.live && t.generation == generation) ? &t : nullptr;
}

Transform* TweenManager::TargetTransform(const Tween& tween) const {
    GameObject* object = tween.owner.Get();
    return object ? &object->transform() : nullptr;
}

bool TweenManager::Begin(Tween& t) {
    t.began = true;
    if (!t.owner.Alive()) return false;
    Transform* transform = TargetTransform(t);
    switch (t.kind) {
        case Kind::Position:
            t.fromV = transform->Position();
            break;
        case Kind::LocalPosition:
            t.fromV = transform->LocalPosition();
            break;
        case Kind::Scale:
            t.fromV = transform->LocalScale();
            break;
        case Kind::Rotation:
            t.fromQ = transform->Rotation();
            break;
        case Kind::LocalRotation:
            t.fromQ = transform->LocalRotation();
            break;
        case Kind::LookAt:
            t.fromQ = transform->Rotation();
            t.toQ = LookRotation(t.toV - transform->Position());
            break;
        case Kind::Float:
            t.fromV.x = t.getF ? t.getF() : 0.0f;
            break;
        case Kind::Vector2:
            t.fromV = glm::vec3(t.get2 ? t.get2() : glm::vec2(0.0f), 0.0f);
            break;
    }
    return true;
}

bool TweenManager::Apply(Tween& t, float progress) {
    Transform* transform = TargetTransform(t);
    if (!t.owner.Alive()) return false;
    float e = EaseValue(t.ease, progress);
    glm::vec3 v = t.fromV + (t.toV - t.fromV) * e;
    switch (t.kind) {
        case Kind::Position:
            transform->SetPosition(v);
            break;
        case Kind::LocalPosition:
            transform->SetLocalPosition(v);
            break;
        case Kind::Scale:
            transform->SetLocalScale(v);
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
    }
    return true;
}

void TweenManager::Finish(std::uint32_t slot, bool runCompletion) {
    std::function<void()> action = runCompletion ? std::move(tweens_[slot].onComplete) : nullptr;
    Tween& t = tweens_[slot];
    ResetKeepingGeneration(t);
    ++t.generation;
    freeSlots_.push_back(slot);
    order_.erase(std::find(order_.begin(), order_.end(), slot));
    if (action) action();
}

void TweenManager::KillAllOf(ObjectHandle owner, bool complete) {
    for (std::size_t i = 0; i < order_.size();) {
        std::uint32_t slot = order_[i];
        if (tweens_[slot].owner == owner) {
            TweenHandle(this, slot, tweens_[slot].generation).Kill(complete);
        } else {
            ++i;
        }
    }
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    advancing_ = true;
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
        float progress = t.duration > 0.0f ? (t.elapsed - t.delay) / t.duration : 1.0f;
        if (!Apply(t, std::min(progress, 1.0f))) {
            Finish(slot, false);  // target gone: end without completing
            continue;
        }
        if (progress >= 1.0f) {
            Finish(slot, true);
            continue;
        }
        ++i;
    }
    advancing_ = false;
}

int TweenManager::ActiveCount() const { return static_cast<int>(order_.size()); }

}  // namespace engine
