// Component: enable switch and sequence ownership.
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

ObjectHandle Component::Object() const { return owner_ ? owner_->Handle() : ObjectHandle{}; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ && !owner_->inCreation_) owner_->GetWorld().RefreshEnabled(*this);
}

bool Component::IsActiveAndEnabled() const { return enableCalled_; }

SequenceId Component::StartSequence(Sequence sequence) {
    // Like the engine we learn from: a hidden or destroyed component cannot start one.
    if (!owner_ || destroyed_ || !owner_->ActiveInHierarchy()) return {};
    return owner_->GetWorld().Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) {
    if (owner_) owner_->GetWorld().Sequences().Stop(id);
}

void Component::StopAllSequences() {
    if (owner_) owner_->GetWorld().Sequences().StopAllOf(this);
}

}  // namespace engine
